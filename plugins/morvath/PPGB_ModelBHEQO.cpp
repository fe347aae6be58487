// The plain gate bushing: a cylinder H by L with the flow path, marked round
// its middle.
#include "MorvathSeries.h"

#include "EntityRef.h"

void CPPGB_ModelBHEQO::Build(asm_model*& out) {
    out = nullptr;
    ModelParam& p = m_ModelParam;
    if (!FlowPathCanBeMade()) return;
    if (p.H <= 0) return (void)NotBuilt(L"the diameter H must be above 0");
    if (!FlowPathFits([&](double) { return p.H / 2; })) return;

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        check_outcome(api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(p.L, 0, 0), p.H / 2));
        BODY* path = nullptr;
        check_outcome(MakeInternalShape(path));
        check_outcome(api_subtract(path, body));
        MarkCylinder(body, p.H, p.L / 2, 0.8 * p.L, p.H / 2);
        bodies.add(AsEntity(body));
    API_END
    FinishIfMade(out, bodies, result);
}
