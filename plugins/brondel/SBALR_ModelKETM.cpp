// A head H wide and T_ high with two slots on the y axis at ±A/2: holes d1
// through, counterbores 2R wide and t deep opened to the rim, with their cap
// screws (M4 under a 27 shank, else M5). The shank runs to L from the head's
// face, D wide at the tip and widening at G towards the head. A blind bore d
// to 5 short of the tip and a through hole V. Flats at ±D/2 on the head when
// WKC is ordered.
#include "BrondelSeries.h"

#include <cmath>

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"
#include "ShapeSteps.h"

using namespace sbalr;
using shape_steps::Rad;

namespace {

CString Why(const ModelParam& p, double baseDia) {
    CString s;
    if (!(p.H > 0) || !(p.T_ > 0) || !(p.L > p.T_))
        s.Format(L"The head H=%g x T_=%g and the length L=%g leave no shank: no bushing", p.H, p.T_, p.L);
    else if (!(p.D > 0) || baseDia >= p.H)
        s.Format(L"The shank, %g wide under the head, does not fit under the head H=%g: no bushing",
                 baseDia, p.H);
    else if (!(p.V > 0) || !(p.d > p.V) || p.d >= p.D || p.L - 5 <= 0)
        s.Format(L"The bore d=%g must be wider than the through hole V=%g and narrower than the shank: no bushing",
                 p.d, p.V);
    else if (!(p.t > 0) || p.t >= p.T_ || !(p.R > 0) || !(p.d1 > 0) || p.d1 >= 2 * p.R)
        s.Format(L"The counterbores %g wide and t=%g deep do not fit in the head: no bushing", 2 * p.R, p.t);
    else if (p.A / 2 - p.R <= baseDia / 2)
        s.Format(L"The slots at A=%g cut into the shank: no bushing", p.A, 0.0);
    return s;
}

}  // namespace

void CSBALR_ModelKETM::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.BC = -1;
    p.BN = -1;
    const double H = p.H, T = p.T_, L = p.L, D = p.D, R = p.R, t = p.t, A = p.A;
    const double baseDia = D + 2 * (L - T) * std::tan(Rad(p.G > 0 ? p.G : 0));
    const CString why = Why(p, baseDia);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = nullptr;
        check_outcome(api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(0, 0, T), H / 2));
        BODY* shank = nullptr;
        check_outcome(api_kvz_solid_cone(shank, SPAposition(0, 0, T), SPAposition(0, 0, L),
                                         baseDia / 2, D / 2));
        check_outcome(api_unite(shank, body));

        // The slot on +y, then both by the pattern.
        BODY* slot = nullptr;
        check_outcome(api_kvz_solid_cylinder(slot, SPAposition(0, A / 2, 0), SPAposition(0, A / 2, T), p.d1 / 2));
        BODY* cb = nullptr;
        check_outcome(api_kvz_solid_cylinder(cb, SPAposition(0, A / 2, 0), SPAposition(0, A / 2, t), R));
        check_outcome(api_unite(cb, slot));
        BODY* open = nullptr;
        check_outcome(api_solid_block(SPAposition(-R, A / 2, 0), SPAposition(R, 50, t), open));
        check_outcome(api_unite(open, slot));
        check_outcome(api_kvz_pattern_subtract(slot, body, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 2));

        if (p.WKC > 0) {
            for (double s : {-1.0, 1.0}) {
                BODY* flat = nullptr;
                check_outcome(api_solid_block(SPAposition(s * D / 2, -H, 0), SPAposition(s * H, H, T), flat));
                check_outcome(api_subtract(flat, body));
            }
        }
        BODY* bore = nullptr;
        check_outcome(api_kvz_solid_cylinder(bore, SPAposition(0, 0, -1), SPAposition(0, 0, L - 5), p.d / 2));
        check_outcome(api_subtract(bore, body));
        BODY* hole = nullptr;
        check_outcome(api_kvz_solid_cylinder(hole, SPAposition(0, 0, -1), SPAposition(0, 0, L + 1), p.V / 2));
        check_outcome(api_subtract(hole, body));

        const bool small = D < 27;
        const double k = small ? 4 : 5;
        BODY* a = small ? MakeCapScrew(4, 12, 7, 4, 3) : MakeCapScrew(5, 15, 8.5, 5, 4);
        BODY* b = small ? MakeCapScrew(4, 12, 7, 4, 3) : MakeCapScrew(5, 15, 8.5, 5, 4);
        if (a) api_transform_entity(a, translate_transf(SPAvector(0, A / 2, t - k - 0.00001)));
        if (b) api_transform_entity(b, translate_transf(SPAvector(0, -A / 2, t - k - 0.00001)));
        for (BODY* e : {body, a, b}) ToOutputFrame(e, T);
        AddScrews(bodies, a, b, p.BC, p.BN);

        FlangeMarking m;
        if (p.WKC > 0) {
            m.plate = true;
            m.q = D / 2;
            m.maxWidth = FlatTextWidth(H / 2, D / 2);
            m.height = m.z = T / 2;
        } else {
            m.ringDia = H;
            m.maxWidth = H * 2 / 3;
            m.height = m.z = p.NC > 0 ? (T - t) / 2 : T / 2;
        }
        EngraveFlange(*this, body, m);
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
