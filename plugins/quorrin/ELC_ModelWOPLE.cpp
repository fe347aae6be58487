// Pillar along x from the start face at x = 0 to x = L, diameter D, both rims
// chamfered by its diameter, and a tapped hole M, lEff deep, in the end face.
// With "MC" ordered the thread follows the diameter and is 2 M deep; the
// alteration machining then leaves "MC" alone, the hole being cut already.
#include "ELC_ModelWOPLE.h"

#include "ELC_Checks.h"
#include "EntityRef.h"
#include "QuorrinSeries.h"

double PillarThread(double D) {
    if (D < 16) return 5;
    if (D < 25) return 10;
    if (D < 55) return 12;
    if (D < 100) return 16;
    return 20;
}

double PillarChamfer(double D) {
    if (D < 20) return 0.3;
    if (D < 55) return 0.5;
    if (D < 100) return 0.8;
    return 1.2;
}

void ELC_ModelWOPLE::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    if (p.MC > 0) {
        p.M = PillarThread(p.D);
        p.lEff = 2 * p.M;
    }
    CString why;
    if (!Holds(p.D > 0 && p.L > 0, why, L"a pillar needs a diameter D and a length L (D=%g, L=%g)",
               p.D, p.L))
        return RefuseNamingClass(out, "ELC_ModelWOPLE", why);
    // Without a thread size the kernel refuses the hole and says so; the
    // pillar is still made.
    if (!Holds(p.M <= 0 || (p.M < p.D && TapReach(p.M, p.lEff) < p.L), why,
               L"the tapped hole M%g, %g deep, must fit in the pillar of D=%g", p.M, p.lEff, p.D))
        return RefuseNamingClass(out, "ELC_ModelWOPLE", why);
    const double c = PillarChamfer(p.D);
    ENTITY_LIST bodies;
    API_BEGIN
        BODY* pillar = Cylinder(0, p.L, p.D / 2);
        ChamferAt(pillar, 0, c);
        ChamferAt(pillar, p.L, c);
        TapIntoEnd(pillar, p.L, p.M, p.lEff);
        if (pillar) {
            MachineAlterations(pillar, L"MC");
            MarkSleeve(pillar, p.L, p.D);
            bodies.add(AsEntity(pillar));
        }
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
