// Bushing along x from x = 0, D across with the bore d, L long: a groove W
// wide and 0.5 deep ending ll3 before the end face, another from ll2 when
// ll2 is above 0, and a split collar ring D1 across and t wide from ll1 that
// rests on the bushing. The output holds the ring, then the bushing.
#include "ELC_Checks.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void ELC_ModelWOLKA::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!Holds(p.L > 0 && p.d > 0 && p.D - p.d > 1, why,
               L"the bushing needs a length L and a wall that takes its 0.5 deep grooves (D=%g, d=%g, L=%g)",
               p.D, p.d, p.L))
        return RefuseNamingClass(out, "ELC_ModelWOLKA", why);
    if (!Holds(p.W > 0 && p.ll3 >= 0 && p.ll3 + p.W < p.L && p.ll2 < p.L - p.W, why,
               L"the grooves W=%g wide must lie on the bushing (ll2=%g, ll3=%g)", p.W, p.ll2, p.ll3))
        return RefuseNamingClass(out, "ELC_ModelWOLKA", why);
    if (!Holds(p.D1 > p.D && p.t > 0 && p.ll1 >= 0 && p.ll1 + p.t <= p.L, why,
               L"the split ring D1=%g, t=%g wide from ll1=%g must sit on the bushing", p.D1, p.t, p.ll1))
        return RefuseNamingClass(out, "ELC_ModelWOLKA", why);
    ENTITY_LIST bodies;
    API_BEGIN
        BODY* bush = Cylinder(0, p.L, p.D / 2);
        Subtract(Cylinder(0, p.L, p.d / 2), bush);
        BODY* groove = nullptr;
        api_kvz_sweep_ring(groove, SPAposition(p.L - p.ll3 - p.W, 0, 0), p.D / 2, p.W, 0.5);
        Subtract(groove, bush);
        BODY* ring = nullptr;
        ElcGrooveSweep(ring, SPAposition(p.ll1, 0, 0), p.D1 / 2, p.t, (p.D1 - p.D) / 2);
        AddSolid(bodies, ring);
        if (p.ll2 > 0) {
            groove = nullptr;
            api_kvz_sweep_ring(groove, SPAposition(p.ll2, 0, 0), p.D / 2, p.W, 0.5);
            Subtract(groove, bush);
        }
        if (bush) MachineAlterations(bush);
        MarkAlong(bush, p.D, p.ll1 / 2, 0.8 * p.ll1, p.D / 2);
        AddSolid(bodies, bush);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
