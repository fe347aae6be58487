// Series GOLT: sleeve along x with a two-stage bore.
// Sleeve along x, L long and D across, bored d1 from x = 0 and d2 over its
// last 10 (all through on a sleeve no longer than that). The part number runs along the outside, centred at mid-length.
#include "TessalySeries.h"

#include "EntityRef.h"

void MOC_ModelGOLT::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    MOC_Checks checks(L"GOLT");
    for (auto [key, v] : {std::pair{L"L", p.L}, {L"D", p.D}, {L"d1", p.d1}, {L"d2", p.d2}})
        checks.Positive(key, v);
    CString t;
    t.Format(L"the bores d1=%g and d2=%g leave no wall in D=%g", p.d1, p.d2, p.D);
    checks.Require(p.d1 < p.D && p.d2 < p.D, t);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(p.L, 0, 0), p.D / 2);
        BODY* bore1 = nullptr;
        BODY* bore2 = nullptr;
        // A sleeve no longer than its end bore is bored d2 all through.
        if (p.L > 10)
            api_kvz_solid_cylinder(bore1, SPAposition(0, 0, 0), SPAposition(p.L - 10, 0, 0), p.d1 / 2);
        api_kvz_solid_cylinder(bore2, SPAposition(p.L - 10, 0, 0), SPAposition(p.L, 0, 0), p.d2 / 2);
        if (body) api_subtract_many({bore1, bore2}, body);
        CutAlterations(body, false);

        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, p.D, p.L / 2, 0.8 * p.L, p.D / 2, 0.1, 0.7, 0);
            CutText(text, body);
        }
        if (body) bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
