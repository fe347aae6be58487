// Support pillars along x from the start face at x = 0 to x = L.
#include "ELC_ModelPillars.h"

#include <cmath>

#include "ELC_Checks.h"
#include "ELC_Shapes.h"

using namespace elc_shapes;

// Drilled E deep from the end face with a 120-degree point; chamfers 0.5 on
// the start face's rim and the bore's mouth.
void ELC_ModelWOPLIG::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double r = p.d / 2, point = r * std::sqrt(3.0) / 3;
    CString why;
    if (!Holds(p.D > p.d && p.d > 0 && p.L > 0, why,
               L"a pillar of D=%g needs a bore d between 0 and D (d=%g) and a length (L=%g)", p.D,
               p.d, p.L))
        return Refuse(out, "ELC_ModelWOPLIG", why);
    if (!Holds(p.E > 0 && p.E + point < p.L, why,
               L"the bore E=%g deep with its drill point must end inside the length L=%g", p.E,
               p.L))
        return Refuse(out, "ELC_ModelWOPLIG", why);
    BuildTurned(
        out,
        [&] {
            BODY* pillar = Cylinder(0, p.L, p.D / 2);
            BODY* drill = Cylinder(p.L, p.L - p.E, r);
            Unite(Cone(p.L - p.E, r, p.L - p.E - point, 0), drill);
            Subtract(drill, pillar);
            ChamferAt(pillar, 0, 0.5);
            ChamferAt(pillar, p.L, 0.5);
            return pillar;
        },
        [&](BODY* pillar) { MarkSleeve(pillar, p.L, p.D); });
}

// Flange F across and T thick, body D on to L; bore d2 over 0..H, d1 over
// H..L; chamfers 0.5 on both bore mouths. The part number runs along the body.
void ELC_ModelWOPLIF::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!Holds(p.F > p.D && p.D > 0 && p.T > 0 && p.T < p.L, why,
               L"the flange (F=%g, T=%g) must stand out of the body D=%g and end before L", p.F,
               p.T, p.D))
        return Refuse(out, "ELC_ModelWOPLIF", why);
    // Where the bore d2 ends inside the flange it may be wider than the body.
    const double wall2 = p.H <= p.T ? p.F : p.D;
    if (!Holds(p.H >= 0 && p.H <= p.L && p.d1 > 0 && p.d1 < p.D && p.d2 > 0 && p.d2 < wall2, why,
               L"the bores d2=%g over H and d1=%g beyond it must lie inside the pillar (D=%g)",
               p.d2, p.d1, p.D))
        return Refuse(out, "ELC_ModelWOPLIF", why);
    BuildTurned(
        out,
        [&] {
            BODY* pillar = Cylinder(0, p.T, p.F / 2);
            Unite(Cylinder(p.T, p.L, p.D / 2), pillar);
            Subtract(Cylinder(0, p.H, p.d2 / 2), pillar);
            Subtract(Cylinder(p.H, p.L, p.d1 / 2), pillar);
            ChamferAt(pillar, 0, 0.5);
            ChamferAt(pillar, p.L, 0.5);
            return pillar;
        },
        [&](BODY* pillar) {
            MarkAlong(pillar, p.D, p.T + (p.L - p.T) / 2, 0.8 * (p.L - p.T), p.D / 2);
        });
}
