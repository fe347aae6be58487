// Sleeve D across from x = lEff to e = lEff + L, counterbored d over its last
// t for the head of its screw and bored 1.1 M beyond; delivered with its
// screw M, whose shank runs from the start at x = 0 to the counterbore's
// floor at s = e - t and whose head, d - 1 across and 0.75 t long, sits in
// the counterbore. The output holds the screw, then the sleeve.
#include "ELC_Checks.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void ELC_ModelWERVA::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double e = p.L + p.lEff, s = e - p.t;
    CString why;
    if (!Holds(p.L > 0 && p.lEff >= 0 && p.t > 0 && p.t < p.L, why,
               L"the sleeve needs a length L above its counterbore t (L=%g, t=%g, l=%g)", p.L, p.t, p.lEff))
        return RefuseNamingClass(out, "ELC_ModelWERVA", why);
    if (!Holds(p.M > 0 && p.d > 1.1 * p.M && p.d > p.M + 1 && p.d < p.D, why,
               L"the counterbore d=%g must pass the screw M%g's head and fit in the sleeve D=%g", p.d, p.M,
               p.D))
        return RefuseNamingClass(out, "ELC_ModelWERVA", why);
    ENTITY_LIST bodies;
    API_BEGIN
        BODY* screw = Cylinder(0, s, p.M / 2);
        UniteInto(Cylinder(s, s + 0.75 * p.t, p.d / 2 - 0.5), screw);
        AddSolid(bodies, screw);
        BODY* sleeve = Cylinder(p.lEff, e, p.D / 2);
        Subtract(Cylinder(s, e, p.d / 2), sleeve);
        Subtract(Cylinder(0, s, 0.55 * p.M), sleeve);
        if (sleeve) MachineAlterations(sleeve);
        MarkAlong(sleeve, p.D, p.lEff + p.L / 2, 0.8 * p.L, p.D / 2);
        AddSolid(bodies, sleeve);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
