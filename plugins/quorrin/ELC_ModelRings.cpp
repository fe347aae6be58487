// Rings WOLSE, WOLVE, XTORI: along x from the start face at x = 0, diameter D
// bored d.
#include "ELC_Checks.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

// One ring of the table: its thickness (0: the record's t); whether a radial
// slot D/15 wide runs from the bore out through the wall on the -z side (its
// tool reaches in to the axis so that it opens into the bore whatever the
// wall's thickness); whether the bore starts at x = t under a 45-degree seat
// that opens from it towards the start face, t + d/2 in radius there. The
// part number runs along the rim.
struct RingRow {
    const char* className;
    double thickness;
    bool slot;
    bool seat;
};

namespace {

const RingRow kRings[] = {
    {"ELC_ModelWOLSE", 0, false, false},
    {"ELC_ModelWOLVE", 0, true, false},
    {"ELC_ModelXTORI", 5, false, true},
};

}  // namespace

void ELC_Model::BuildRing(asm_model*& out, const RingRow& row) {
    const ModelParam& p = m_ModelParam;
    const double w = row.thickness > 0 ? row.thickness : p.t;
    CString why;
    const bool fits =
        row.seat ? Holds(p.t > 0 && p.t < w && p.d > 0 && p.t + p.d / 2 < p.D / 2, why,
                         L"the seat t=%g deep on the bore d=%g must fit in the 5 thick ring of D=%g",
                         p.t, p.d, p.D)
                 : Holds(p.D > p.d && p.d > 0 && p.t > 0, why,
                         L"a ring needs 0 < d < D and a thickness t (D=%g, d=%g, t=%g)", p.D, p.d,
                         p.t);
    if (!fits) return RefuseNamingClass(out, row.className, why);
    BuildTurned(
        out,
        [&] {
            BODY* ring = Cylinder(0, w, p.D / 2);
            Subtract(Cylinder(row.seat ? p.t : 0, w, p.d / 2), ring);
            if (row.slot)
                Subtract(Block(SPAposition(0, p.D / 30, 0), SPAposition(w, -p.D / 30, -p.D / 2)), ring);
            if (row.seat) Subtract(Cone(p.t, p.d / 2, 0, p.t + p.d / 2), ring);
            return ring;
        },
        [&](BODY* ring) { MarkSleeve(ring, w, p.D); });
}

void ELC_ModelWOLSE::Build(asm_model*& out) { BuildRing(out, kRings[0]); }
void ELC_ModelWOLVE::Build(asm_model*& out) { BuildRing(out, kRings[1]); }
void ELC_ModelXTORI::Build(asm_model*& out) { BuildRing(out, kRings[2]); }
