// Stop disc of diameter 20 along x from the start face at x = 0. It sets D to
// 20, the diameter the machining of an ordered alteration goes by.
#include "ELC_Checks.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

// Disc 20 across and T thick with a 6 hole; D and d as sent play no part.
void ELC_ModelXTOBA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    CString why;
    if (!Holds(p.T > 0, why, L"the disc needs a thickness T (T=%g)", p.T))
        return RefuseNamingClass(out, "ELC_ModelXTOBA", why);
    p.D = 20;
    BuildTurned(
        out,
        [&] {
            BODY* disc = Cylinder(0, p.T, 10);
            Subtract(Cylinder(0, p.T, 3), disc);
            return disc;
        },
        [&](BODY* disc) { MarkAlong(disc, 20, p.T / 2, 0.8 * p.T, 10); });
}
