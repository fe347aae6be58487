// Support pillar along x from the start face at x = 0 to x = L, drilled from
// its end face.
#include <cmath>

#include "ELC_Checks.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

// Drilled E deep from the end face with a 120-degree point; chamfers 0.5 on
// the start face's rim and the bore's mouth.
void ELC_ModelWOPLIG::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double r = p.d / 2, point = r * std::sqrt(3.0) / 3;
    CString why;
    if (!Holds(p.D > p.d && p.d > 0 && p.L > 0, why,
               L"a pillar of D=%g needs a bore d between 0 and D (d=%g) and a length (L=%g)", p.D,
               p.d, p.L))
        return RefuseNamingClass(out, "ELC_ModelWOPLIG", why);
    if (!Holds(p.E > 0 && p.E + point < p.L, why,
               L"the bore E=%g deep with its drill point must end inside the length L=%g", p.E,
               p.L))
        return RefuseNamingClass(out, "ELC_ModelWOPLIG", why);
    BuildTurned(
        out,
        [&] {
            BODY* pillar = Cylinder(0, p.L, p.D / 2);
            BODY* drill = Cylinder(p.L, p.L - p.E, r);
            UniteInto(Cone(p.L - p.E, r, p.L - p.E - point, 0), drill);
            Subtract(drill, pillar);
            ChamferAt(pillar, 0, 0.5);
            ChamferAt(pillar, p.L, 0.5);
            return pillar;
        },
        [&](BODY* pillar) { MarkSleeve(pillar, p.L, p.D); });
}
