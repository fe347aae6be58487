// Spacer washers WAWEN, WAWEND, WAWENG: along x from the start face at x = 0,
// a disc of diameter D bored d. The part number runs along the rim, or, on
// the open washer, on its cut face.
#include "ELC_Checks.h"
#include "Engraving.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

// One washer of the table: its thickness, where the part number is centred
// along the rim and how wide it may be, and whether the washer is cut open
// below the plane y = -K (its part number then stands on the cut face).
struct WasherRow {
    const char* className;
    double thickness;
    double markX0;
    double markWidth;
    bool open;
};

namespace {

const WasherRow kWashers[] = {
    {"ELC_ModelWAWEN", 4, 2, 3.2, false},
    {"ELC_ModelWAWEND", 10, 5, 8, false},
    {"ELC_ModelWAWENG", 4, 2, 3.2, true},
};

}  // namespace

void ELC_Model::BuildWasher(asm_model*& out, const WasherRow& row) {
    const ModelParam& p = m_ModelParam;
    const double w = row.thickness;
    CString why;
    // The bore must leave a wall.
    if (!Holds(p.d > 0 && p.D > p.d, why, L"a washer of D=%g needs a bore d between 0 and D (d=%g)",
               p.D, p.d))
        return RefuseNamingClass(out, row.className, why);
    if (row.open && !Holds(p.K > 0 && p.K < p.D / 2, why,
                           L"the cut at K=%g must lie between the axis and the rim (D/2=%g)", p.K,
                           p.D / 2))
        return RefuseNamingClass(out, row.className, why);
    BuildTurned(
        out,
        [&] {
            BODY* washer = Cylinder(0, w, p.D / 2);
            Subtract(Cylinder(0, w, p.d / 2), washer);
            if (row.open)
                Subtract(Block(SPAposition(0, -p.K, p.D / 2), SPAposition(w, -p.D / 2, -p.D / 2)),
                         washer);
            return washer;
        },
        [&](BODY* washer) {
            if (!row.open) return MarkAlong(washer, p.D, row.markX0, row.markWidth, p.D / 2);
            if (IsPartNumberOn() != 1) return;
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, row.markWidth, 2, 0.1, 0.7, 0);
            if (!text) return;
            // Marking plane z = 0 turned to y = 0 with the material on +y, then onto the cut.
            api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
            Move(text, SPAvector(row.markX0, -p.K, 0));
            api_kvz_subtract_text(text, washer);
        });
}

void ELC_ModelWAWEN::Build(asm_model*& out) { BuildWasher(out, kWashers[0]); }
void ELC_ModelWAWEND::Build(asm_model*& out) { BuildWasher(out, kWashers[1]); }
void ELC_ModelWAWENG::Build(asm_model*& out) { BuildWasher(out, kWashers[2]); }
