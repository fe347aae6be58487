// The shaft along +x from x = 0 to x = L, its form chosen by ad_righttype:
// 1, plain, diameter D, tapped M in both end faces (the GOSKEM variant only
// at x = 0, the GOSKAR variant nowhere); 2, three stages, diameter V for Y,
// D, then P for the last F, tapped M at x = 0, with chamfered and rounded
// shoulders. Ends are chamfered C, the ordered alterations are cut and the
// part number is marked on the -y side of the diameter D.
#include "SkellanSeries.h"

#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

const wchar_t kUntappedType[] = L"TIWU-MWF-908186-GOSKAR";
const wchar_t kNearTapOnlyType[] = L"TIWU-MWF-908186-GOSKEM";

}  // namespace

CString CSCU_ModelFERLUV::Fault() const {
    const ModelParam& p = m_ModelParam;
    const int form = p.ad_righttype;
    CString why;
    if (!AllFinite({p.D, p.L, p.F, p.P, p.C, p.V, p.Y, p.B, p.D1, p.M, p.H_alt, p.K_alt,
                    p.SCB_alt, p.SSC, p.WSC, p.X}))
        return L"A dimension of the shaft is not a finite number";
    if (form != 1 && form != 2) {
        why.Format(L"The shaft form ad_righttype=%d is not 1 (plain) or 2 (three stages): no "
                   L"shaft",
                   form);
        return why;
    }
    if (p.D <= 0 || p.L <= 0) return L"The shaft needs a diameter D and a length L";
    const bool nearTap = !TypeIsOneOf({kUntappedType});
    const bool farTap = form == 1 && nearTap && !TypeIsOneOf({kNearTapOnlyType});
    if (form == 1) {
        if (p.C < 0 || p.C >= p.D / 2) return L"The end chamfer C does not fit the shaft's ends";
        const double taps = (nearTap ? 1 : 0) + (farTap ? 1 : 0);
        if (p.M > 0 && taps > 0 && (p.M >= p.D || taps * 2.75 * p.M >= p.L))
            return L"The end taps M do not fit the shaft";
    } else {
        if (p.V <= 0 || p.V >= p.D || p.P <= 0 || p.P >= p.D || p.Y <= 0 || p.F <= 0 ||
            p.Y + p.F >= p.L)
            return L"The three-stage shaft needs end diameters V and P below D and stage lengths "
                   L"Y and F that leave room for the middle stage";
        if (p.C < 0 || p.C >= p.V / 2 || p.C >= p.P / 2)
            return L"The end chamfer C does not fit the shaft's ends";
        if (p.M > 0 && nearTap && (p.M >= p.V || 2.75 * p.M >= p.L - p.F))
            return L"The end tap M does not fit the shaft";
    }
    return OrderedAlterationsFault();
}

void CSCU_ModelFERLUV::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
    const CString why = Fault();
    if (!why.IsEmpty()) return Refuse(out, why);
    const double D = p.D, L = p.L, F = p.F, P = p.P, C = p.C, V = p.V, Y = p.Y;
    const bool nearTap = !TypeIsOneOf({kUntappedType});
    const SPAposition origin(0, 0, 0), farEnd(L, 0, 0);

    ENTITY_LIST bodies;
    BODY* shaft = nullptr;
    API_BEGIN
        if (p.ad_righttype == 1) {
            api_kvz_solid_cylinder(shaft, origin, farEnd, D / 2);
            ChamferByRay(shaft, origin, SPAvector(L, D / 2, 0), C, 0);
            ChamferByRay(shaft, farEnd, SPAvector(-L, -D / 2, 0), C, 0);
            if (nearTap && !TypeIsOneOf({kNearTapOnlyType})) CutEndTap(shaft, p.M, true);
        } else {
            api_kvz_solid_step_cylinder(shaft, origin, Y, V / 2, L - Y - F, D / 2, F, P / 2);
            ChamferByRay(shaft, origin, SPAvector(L, P / 2, 0), C, 0);
            ChamferByRay(shaft, farEnd, SPAvector(-L, -V / 2, 0), C, 0);
            ChamferByRay(shaft, farEnd, SPAvector(-F, D / 2, 0), 0.3, 0);
            RoundByRay(shaft, farEnd, SPAvector(-F, P / 2, 0), 0.3);
            ChamferByRay(shaft, origin, SPAvector(Y, D / 2, 0), 0.3, 0);
            RoundByRay(shaft, origin, SPAvector(Y, V / 2, 0), 0.3);
        }

        CutOrderedAlterations(shaft);
        if (nearTap) CutEndTap(shaft, p.M, false);

        if (shaft && IsPartNumberOn() == 1) {
            // Marked midway along the diameter D.
            double x0 = L / 2, width = 0.8 * L;
            if (p.ad_righttype == 2) {
                const double s = L - F - Y;
                x0 = Y + s / 2;
                width = 0.8 * s;
            }
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, D, x0, width, D / 2, 0.1, 0.7, 0);
            Subtract(text, shaft);
        }
        AddSolid(bodies, shaft);
    API_END
    FinishCheckedBuild(out, bodies, L"shaft");
}
