// Flanged support pillar along x from the start face at x = 0 to x = L, with
// two bores.
#include "ELC_Checks.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

// Flange F across and T thick, body D on to L; bore d2 over 0..H, d1 over
// H..L; chamfers 0.5 on both bore mouths. The part number runs along the body.
void ELC_ModelWOPLIF::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!Holds(p.F > p.D && p.D > 0 && p.T > 0 && p.T < p.L, why,
               L"the flange (F=%g, T=%g) must stand out of the body D=%g and end before L", p.F,
               p.T, p.D))
        return RefuseNamingClass(out, "ELC_ModelWOPLIF", why);
    // Where the bore d2 ends inside the flange it may be wider than the body.
    const double wall2 = p.H <= p.T ? p.F : p.D;
    if (!Holds(p.H >= 0 && p.H <= p.L && p.d1 > 0 && p.d1 < p.D && p.d2 > 0 && p.d2 < wall2, why,
               L"the bores d2=%g over H and d1=%g beyond it must lie inside the pillar (D=%g)",
               p.d2, p.d1, p.D))
        return RefuseNamingClass(out, "ELC_ModelWOPLIF", why);
    BuildTurned(
        out,
        [&] {
            BODY* pillar = Cylinder(0, p.T, p.F / 2);
            UniteInto(Cylinder(p.T, p.L, p.D / 2), pillar);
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
