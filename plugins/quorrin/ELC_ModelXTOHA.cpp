// Headed stop pin along x from the start face at x = 0. It sets D to 20, the
// diameter the machining of an ordered alteration goes by.
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

// Shank 8 across and 10 long with a head 16 across and 5 thick; the shank's
// end is chamfered 1. The part number runs along the shank.
void ELC_ModelXTOHA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.D = 20;
    BuildTurned(
        out,
        [&] {
            BODY* pin = Cylinder(0, 10, 4);
            UniteInto(Cylinder(10, 15, 8), pin);
            ChamferAt(pin, 0, 1);
            return pin;
        },
        [&](BODY* pin) { MarkAlong(pin, 8, 5, 8, 4); });
}
