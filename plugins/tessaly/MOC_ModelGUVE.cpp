// Series GUVE: a sleeve along +x, a collar H across and 4 long, then D
// across up to x = L, bored d through; the Types GUVE and GUVEH come with
// their hexagon-socket cap screw (head behind the collar face x = 0), which
// is handed out before the sleeve. The screw's sizes follow D and go back in
// the record (M, E, A, B, C) for every Type; it is 35 to 45 long on a sleeve
// 24 long, shorter on the others. The part number runs round the sleeve,
// centred on the stretch beyond the collar.
#include "TessalySeries.h"

#include "EntityRef.h"
#include "ShapeSteps.h"

namespace {

// The screw's length for a sleeve of diameter D and length L; 0: none in the table.
double GuveScrewLength(double D, double L) {
    const bool longer = L == 24;
    if (D == 10) return longer ? 35 : 25;
    if (D == 13) return longer ? 35 : 30;
    if (D == 16) return longer ? 40 : 30;
    if (D == 20) return longer ? 45 : 35;
    return 0;
}

}  // namespace

void MOC_ModelGUVE::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    MOC_Checks checks(L"GUVE");
    for (auto [key, v] : {std::pair{L"H", p.H}, {L"D", p.D}, {L"L", p.L}, {L"d", p.d}}) checks.Positive(key, v);
    CString why;
    why.Format(L"the bore d=%g leaves no wall in D=%g", p.d, p.D);
    checks.Require(p.d < p.D && p.d < p.H, why);
    why.Format(L"the sleeve L=%g is not longer than its collar (4)", p.L);
    checks.Require(p.L > 4, why);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }
    CapScrewSizes();
    const bool withScrew = TypeIsOneOf({L"GUVE", L"GUVEH"});
    const double s = GuveScrewLength(p.D, p.L);
    if (withScrew && s == 0) {
        CString t;
        t.Format(L"No cap screw length for D=%g;", p.D);
        m_strMessage += t;
    }

    ENTITY_LIST bodies;
    API_BEGIN
        if (withScrew && s > 0) shape_steps::AddSolid(bodies, CapScrew(s));
        BODY* body = nullptr;
        api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(4, 0, 0), p.H / 2);
        BODY* shank = nullptr;
        api_kvz_solid_cylinder(shank, SPAposition(4, 0, 0), SPAposition(p.L, 0, 0), p.D / 2);
        shape_steps::UniteInto(shank, body);
        BODY* bore = nullptr;
        api_kvz_solid_cylinder(bore, SPAposition(0, 0, 0), SPAposition(p.L, 0, 0), p.d / 2);
        shape_steps::Subtract(bore, body);
        CutAlterations(body);

        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, p.D, (p.L - 4) / 2 + 4, 0.8 * (p.L - 4), p.D / 2,
                                     0.1, 0.7, 0);
            CutText(text, body);
        }
        shape_steps::AddSolid(bodies, body);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
