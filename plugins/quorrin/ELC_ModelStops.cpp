// Stops of fixed diameters along x from the start face at x = 0. Both set D
// to 20, the diameter the machining of an ordered alteration goes by.
#include "ELC_ModelStops.h"

#include "ELC_Checks.h"
#include "ELC_Shapes.h"

using namespace elc_shapes;

// Disc 20 across and T thick with a 6 hole; D and d as sent play no part.
void ELC_ModelXTOBA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    CString why;
    if (!Holds(p.T > 0, why, L"the disc needs a thickness T (T=%g)", p.T))
        return Refuse(out, "ELC_ModelXTOBA", why);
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

// Shank 8 across and 10 long with a head 16 across and 5 thick; the shank's
// end is chamfered 1. The part number runs along the shank.
void ELC_ModelXTOHA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.D = 20;
    BuildTurned(
        out,
        [&] {
            BODY* pin = Cylinder(0, 10, 4);
            Unite(Cylinder(10, 15, 8), pin);
            ChamferAt(pin, 0, 1);
            return pin;
        },
        [&](BODY* pin) { MarkAlong(pin, 8, 5, 8, 4); });
}
