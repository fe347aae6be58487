// Tubes along x from the start face at x = 0 to x = L, bored through.
#include "ELC_ModelTubes.h"

#include "ELC_Checks.h"
#include "ELC_Shapes.h"

using namespace elc_shapes;

namespace {

bool TubeFits(double outer, double bore, double L, CString& why) {
    return Holds(outer > bore && bore > 0 && L > 0, why,
                 L"a tube needs a bore between 0 and its diameter %g, and a length (bore %g, L=%g)",
                 outer, bore, L);
}

}  // namespace

void ELC_ModelWOPLIC::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!TubeFits(p.D, p.d, p.L, why)) return Refuse(out, "ELC_ModelWOPLIC", why);
    BuildTurned(
        out,
        [&] {
            BODY* tube = Cylinder(0, p.L, p.D / 2);
            Subtract(Cylinder(0, p.L, p.d / 2), tube);
            return tube;
        },
        [&](BODY* tube) { MarkSleeve(tube, p.L, p.D); });
}

// Outer diameter d, bore d1.
void ELC_ModelWUMBA::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!TubeFits(p.d, p.d1, p.L, why)) return Refuse(out, "ELC_ModelWUMBA", why);
    BuildTurned(
        out,
        [&] {
            BODY* tube = Cylinder(0, p.L, p.d / 2);
            Subtract(Cylinder(0, p.L, p.d1 / 2), tube);
            return tube;
        },
        [&](BODY* tube) { MarkSleeve(tube, p.L, p.d); });
}

// Both bore mouths chamfered 1.
void ELC_ModelWIRAN::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!TubeFits(p.D, p.d, p.L, why)) return Refuse(out, "ELC_ModelWIRAN", why);
    BuildTurned(
        out,
        [&] {
            BODY* tube = Cylinder(0, p.L, p.D / 2);
            Subtract(Cylinder(0, p.L, p.d / 2), tube);
            ChamferAt(tube, 0, 1);
            ChamferAt(tube, p.L, 1);
            return tube;
        },
        [&](BODY* tube) { MarkSleeve(tube, p.L, p.D); });
}
