// The shaft along +x from its end face x = 0: diameter D up to x = L - F,
// then the end form F long chosen by ad_righttype (1: a pin of diameter P,
// 2: the full diameter with two flats W apart, 3: a pin of diameter P behind
// a relief groove 1 long and 0.5 deep). A standard flat D1 above the
// underside runs B from x = 0. The ordered alterations are cut, the end face
// x = 0 is tapped M (the GOSKIN variant also the end face x = L, size Q), and
// the part number is marked on the -y side of the shaft.
#include "SkellanSeries.h"

#include <algorithm>

#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

const wchar_t kFarTapType[] = L"TIWU-MWF-908186-GOSKIN";

}  // namespace

CString CSCU_ModelFERLAQ::Fault() const {
    const ModelParam& p = m_ModelParam;
    const int form = p.ad_righttype;
    CString why;
    if (!AllFinite({p.D, p.L, p.F, p.P, p.C, p.W, p.B, p.D1, p.M, p.Q, p.V, p.H_alt, p.K_alt,
                    p.SCB_alt, p.SSC, p.WSC, p.X, p.T}))
        return L"A dimension of the shaft is not a finite number";
    if (form < 1 || form > 3) {
        why.Format(L"The end form ad_righttype=%d is not 1 (pin), 2 (flatted end) or 3 (pin with "
                   L"groove): no shaft",
                   form);
        return why;
    }
    if (p.D <= 0 || p.L <= 0 || p.F <= 0 || p.F >= p.L)
        return L"The shaft needs a diameter D and a length L longer than its end form F";
    if (form != 2 && p.Order.Find(L"-PMC") >= 0 && p.PMC <= 0)
        return L"The part number orders a changed pin diameter (-PMC) but PMC is not given";
    if (form == 1 && (p.P <= 0 || p.P >= p.D))
        return L"The end pin needs a diameter P above 0 and below D";
    if (form == 3 && (p.P <= 1 || p.P >= p.D || p.F <= 1))
        return L"The grooved end pin needs a diameter P above 1 and below D and a length F above 1";
    if (form == 2 && (p.W <= 0 || p.W >= p.D))
        return L"The flatted end needs its width across flats W above 0 and below D";
    const double tip = form == 2 ? p.D : p.P;
    if (p.C < 0 || p.C >= tip / 2) return L"The end chamfer C does not fit the shaft's ends";
    if (p.B > 0 && (p.D1 <= 0 || p.D1 >= p.D || p.B >= p.L - p.F))
        return L"The standard flat needs a height D1 below D and a length B within the shaft";
    if (p.M > 0 && (p.M >= p.D || 2.75 * p.M >= p.L - p.F))
        return L"The end tap M does not fit the shaft";
    if (TypeIsOneOf({kFarTapType}) &&
        (p.Q <= 0 || p.Q >= (form == 2 ? p.W : p.P) || 2.75 * p.Q >= p.L))
        return L"The tap Q in the end form does not fit it";
    return OrderedAlterationsFault();
}

void CSCU_ModelFERLAQ::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    // An Order for a changed pin diameter carries it as PMC.
    if (p.Order.Find(L"-PMC") >= 0) p.P = p.PMC;
    p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;

    const CString why = Fault();
    if (!why.IsEmpty()) return Refuse(out, why);
    const double D = p.D, L = p.L, F = p.F, P = p.P, C = p.C, W = p.W;
    const double s = L - F;  // where the end form starts
    const SPAposition origin(0, 0, 0), farEnd(L, 0, 0);

    ENTITY_LIST bodies;
    BODY* shaft = nullptr;
    API_BEGIN
        api_kvz_solid_cylinder(shaft, origin, SPAposition(s, 0, 0), D / 2);
        if (p.ad_righttype == 1) {
            BODY* pin = nullptr;
            api_kvz_solid_cylinder(pin, SPAposition(s, 0, 0), farEnd, P / 2);
            ChamferByRay(pin, origin, SPAvector(L, P / 2, 0), C, 0);
            Unite(pin, shaft);
            ChamferByRay(shaft, origin, SPAvector(s, D / 2, 0), 0.3, 0);
            RoundByRay(shaft, origin, SPAvector(s, P / 2, 0), 0.3);
        } else if (p.ad_righttype == 2) {
            // The end keeps the full diameter: the shaft runs on to x = L and
            // the flats are cut into it (uniting a separate flatted end onto
            // the shaft's face leaves a body the checker rejects).
            BODY* end = nullptr;
            api_kvz_solid_cylinder(end, SPAposition(s, 0, 0), farEnd, D / 2);
            Unite(end, shaft);
            ChamferByRay(shaft, origin, SPAvector(L, D / 2, 0), C, 0);
            Subtract(Block(SPAposition(s, -500, -500), SPAposition(L, -W / 2, 500)), shaft);
            Subtract(Block(SPAposition(s, W / 2, -500), SPAposition(L, 500, 500)), shaft);
        } else {
            BODY* groove = nullptr;
            api_kvz_solid_cylinder(groove, SPAposition(s, 0, 0), farEnd, (P - 1) / 2);
            Unite(groove, shaft);
            ChamferByRay(shaft, origin, SPAvector(s, D / 2, 0), 0.3, 0);
            BODY* pin = nullptr;
            api_kvz_solid_cylinder(pin, SPAposition(s + 1, 0, 0), farEnd, P / 2);
            ChamferByRay(pin, origin, SPAvector(L, P / 2, 0), C, 0);
            Unite(pin, shaft);
        }

        // The standard flat, D1 above the underside, B long.
        if (p.B > 0)
            Subtract(Block(SPAposition(0, -100, p.D1 - D / 2), SPAposition(p.B, 100, 500)), shaft);

        CutOrderedAlterations(shaft);
        CutEndTap(shaft, p.M, false);
        if (TypeIsOneOf({kFarTapType})) CutEndTap(shaft, p.Q, true);
        ChamferByRay(shaft, farEnd, SPAvector(-L, -D / 2, 0), C, 0);

        if (shaft && IsPartNumberOn() == 1) {
            if (p.T > p.F) p.F = L;
            // Marked midway along the free length of the shaft: behind the
            // relocated flat when one is ordered, before the end form.
            const double free = L - p.F;
            const double from = p.SCB_alt > 0.01 ? p.SCB_alt : 0;
            const double width = 0.8 * (free - from);
            // No room left: the shaft goes unmarked.
            if (width > 0) {
                BODY* text = nullptr;
                api_kvz_engrave_cylinder(text, p.Order, D, from + (free - from) / 2, width, D / 2,
                                         0.1, 0.7, 0);
                Subtract(text, shaft);
            }
        }
        AddSolid(bodies, shaft);
    API_END
    FinishCheckedBuild(out, bodies, L"shaft");
}
