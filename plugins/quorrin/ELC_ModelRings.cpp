// Rings along x from the start face at x = 0, diameter D bored d.
#include "ELC_ModelRings.h"

#include <cmath>

#include "ELC_Checks.h"
#include "ELC_Shapes.h"

using namespace elc_shapes;

namespace {

bool RingFits(const ModelParam& p, CString& why) {
    return Holds(p.D > p.d && p.d > 0 && p.t > 0, why,
                 L"a ring needs 0 < d < D and a thickness t (D=%g, d=%g, t=%g)", p.D, p.d, p.t);
}

}  // namespace

void ELC_ModelWOLSE::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!RingFits(p, why)) return Refuse(out, "ELC_ModelWOLSE", why);
    BuildTurned(
        out,
        [&] {
            BODY* ring = Cylinder(0, p.t, p.D / 2);
            Subtract(Cylinder(0, p.t, p.d / 2), ring);
            return ring;
        },
        [&](BODY* ring) { MarkSleeve(ring, p.t, p.D); });
}

// The slot, D/15 wide, runs from the bore out through the wall on the -z
// side; its tool reaches in to the axis so that it opens into the bore
// whatever the wall's thickness.
void ELC_ModelWOLVE::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!RingFits(p, why)) return Refuse(out, "ELC_ModelWOLVE", why);
    BuildTurned(
        out,
        [&] {
            BODY* ring = Cylinder(0, p.t, p.D / 2);
            Subtract(Cylinder(0, p.t, p.d / 2), ring);
            Subtract(Block(SPAposition(0, p.D / 30, 0), SPAposition(p.t, -p.D / 30, -p.D / 2)), ring);
            return ring;
        },
        [&](BODY* ring) { MarkSleeve(ring, p.t, p.D); });
}

// A ring 5 thick: the bore d from x = t to the far face, and a 45-degree seat
// opening from the bore towards the start face, t + d/2 in radius there.
void ELC_ModelXTORI::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!Holds(p.t > 0 && p.t < 5 && p.d > 0 && p.t + p.d / 2 < p.D / 2, why,
               L"the seat t=%g deep on the bore d=%g must fit in the 5 thick ring of D=%g", p.t,
               p.d, p.D))
        return Refuse(out, "ELC_ModelXTORI", why);
    BuildTurned(
        out,
        [&] {
            BODY* ring = Cylinder(0, 5, p.D / 2);
            Subtract(Cylinder(p.t, 5, p.d / 2), ring);
            Subtract(Cone(p.t, p.d / 2, 0, p.t + p.d / 2), ring);
            return ring;
        },
        [&](BODY* ring) { MarkAlong(ring, p.D, 2.5, 4, p.D / 2); });
}
