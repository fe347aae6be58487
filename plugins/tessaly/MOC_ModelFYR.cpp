// Series FYR: ring on the z axis.
// Ring standing on z = 0: outer diameter D, bore d, T thick (the thin ring
// PBC is always 5 thick). The part number runs round the outside on the -y
// side, 4 high and centred 2.5 above the base; on a ring thinner than 5 it
// shrinks to 0.8 T, centred on the thickness.
#include "TessalySeries.h"

#include <algorithm>

#include "EntityRef.h"

void MOC_ModelFYR::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    if (p.Type == CString(L"PBC")) p.T = 5;
    MOC_Checks checks(L"FYR");
    for (auto [key, v] : {std::pair{L"D", p.D}, {L"d", p.d}, {L"T", p.T}}) checks.Positive(key, v);
    CString t;
    t.Format(L"the bore d=%g leaves no ring in D=%g", p.d, p.D);
    checks.Require(p.d < p.D, t);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(0, 0, p.T), p.D / 2);
        BODY* bore = nullptr;
        api_kvz_solid_cylinder(bore, SPAposition(0, 0, 0), SPAposition(0, 0, p.T), p.d / 2);
        if (body && bore) api_subtract(bore, body);
        // A ring has no shank for wrench flats.
        CutAlterations(body, false);

        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            const double g = std::min(4.0, 0.8 * p.T);
            api_kvz_engrave_ring(text, p.Order, p.D, 0.8 * p.D, g, 0.05, 0.7);
            if (text)
                api_transform_entity(AsEntity(text),
                                     translate_transf(SPAvector(0, 0, std::min(2.5, p.T / 2))));
            CutText(text, body);
        }
        if (body) bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
