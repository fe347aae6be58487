// Series GUVI: a sleeve along +x with a collar H across and V long at each
// end of its stretch D across and L long, bored d through; the second collar
// has two wrench flats W apart. The Type GUVI comes with its hexagon-socket
// cap screw (head behind the face x = 0), handed out before the sleeve. The
// screw's sizes follow D and go back in the record (M, E, A, B, C) for every
// Type; it is 40 to 50 long on a sleeve within 0.1 of 18 long, shorter on the
// others. The part number runs round the middle stretch.
#include "TessalySeries.h"

#include <cmath>

#include "EntityRef.h"
#include "ShapeSteps.h"

namespace {

// The screw's length for a sleeve of diameter D and length L; 0: none in the table.
double GuviScrewLength(double D, double L) {
    const bool longer = std::fabs(L - 18) <= 0.1;
    if (D == 10) return longer ? 40 : 30;
    if (D == 13) return longer ? 40 : 35;
    if (D == 16) return longer ? 40 : 35;
    if (D == 20) return longer ? 50 : 40;
    return 0;
}

}  // namespace

void MOC_ModelGUVI::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    MOC_Checks checks(L"GUVI");
    for (auto [key, v] : {std::pair{L"H", p.H}, {L"D", p.D}, {L"L", p.L}, {L"d", p.d}, {L"V", p.V}, {L"W", p.W}})
        checks.Positive(key, v);
    CString why;
    why.Format(L"the bore d=%g leaves no wall in D=%g", p.d, p.D);
    checks.Require(p.d < p.D && p.d < p.H, why);
    why.Format(L"the wrench flats W=%g do not fit between the bore d=%g and the collar H=%g", p.W, p.d, p.H);
    checks.Require(p.W > p.d && p.W < p.H, why);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }
    CapScrewSizes();
    const bool withScrew = TypeIsOneOf({L"GUVI"});
    const double s = GuviScrewLength(p.D, p.L);
    if (withScrew && s == 0) {
        CString t;
        t.Format(L"No cap screw length for D=%g;", p.D);
        m_strMessage += t;
    }

    const double V = p.V, L = p.L, H = p.H, end = 2 * V + L;
    ENTITY_LIST bodies;
    API_BEGIN
        if (withScrew && s > 0) shape_steps::AddSolid(bodies, CapScrew(s));
        BODY* body = nullptr;
        api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(V, 0, 0), H / 2);
        BODY* piece = nullptr;
        api_kvz_solid_cylinder(piece, SPAposition(V, 0, 0), SPAposition(V + L, 0, 0), p.D / 2);
        shape_steps::UniteInto(piece, body);
        piece = nullptr;
        api_kvz_solid_cylinder(piece, SPAposition(V + L, 0, 0), SPAposition(end, 0, 0), H / 2);
        shape_steps::UniteInto(piece, body);
        BODY* bore = nullptr;
        api_kvz_solid_cylinder(bore, SPAposition(0, 0, 0), SPAposition(end, 0, 0), p.d / 2);
        if (body)
            api_subtract_many({bore,
                               shape_steps::Block(SPAposition(V + L, p.W / 2, H / 2), SPAposition(end, H / 2, -H / 2)),
                               shape_steps::Block(SPAposition(V + L, -p.W / 2, H / 2), SPAposition(end, -H / 2, -H / 2))},
                              body);
        CutAlterations(body);

        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, p.D, L / 2 + V, 0.6 * L, p.D / 2, 0.1, 0.7, 0);
            CutText(text, body);
        }
        shape_steps::AddSolid(bodies, body);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
