// Series FEPO: a collared pin along +x, a collar H across and 3 long, then
// the pin D across and L long, its end rim chamfered 0.3. The pin 6 across
// has a spigot 5 across and 7 long behind the collar. The part number runs
// round the pin, centred on it.
#include "TessalySeries.h"

#include "EntityRef.h"
#include "ShapeSteps.h"

void MOC_ModelFEPO::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double H = p.H, D = p.D, L = p.L;
    MOC_Checks checks(L"FEPO");
    for (auto [key, v] : {std::pair{L"H", H}, {L"D", D}, {L"L", L}}) checks.Positive(key, v);
    CString why;
    why.Format(L"the pin L=%g is too short for its end chamfer (0.3)", L);
    checks.Require(L > 0.3 && D > 0.6, why);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(3, 0, 0), H / 2);
        BODY* pin = nullptr;
        api_kvz_solid_cylinder(pin, SPAposition(3, 0, 0), SPAposition(L + 3, 0, 0), D / 2);
        shape_steps::UniteInto(pin, body);
        if (D == 6) {
            BODY* spigot = nullptr;
            api_kvz_solid_cylinder(spigot, SPAposition(-7, 0, 0), SPAposition(0, 0, 0), 2.5);
            shape_steps::UniteInto(spigot, body);
        }
        EDGE* rim = nullptr;
        api_kvz_pick_edge(body, SPAposition(L + 3, 0, 0), SPAvector(0, 0, 1), rim);
        if (rim) api_kvz_chamfer_edge(rim, 0.3, 0);
        // A pin has no shank for wrench flats.
        CutAlterations(body, false);
        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, D, L / 2 + 3, 0.8 * L, D / 2, 0.1, 0.7, 0);
            CutText(text, body);
        }
        shape_steps::AddSolid(bodies, body);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
