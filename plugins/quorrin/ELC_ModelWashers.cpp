// Spacer washers along x from the start face at x = 0: a disc of diameter D
// bored d. The part number runs along the rim, or, on the open washer, on
// its cut face.
#include "ELC_ModelWashers.h"

#include "ELC_Checks.h"
#include "ELC_Shapes.h"
#include "Engraving.h"

using namespace elc_shapes;

namespace {

// The bore must leave a wall.
bool BoreFits(const ModelParam& p, CString& why) {
    return Holds(p.d > 0 && p.D > p.d, why, L"a washer of D=%g needs a bore d between 0 and D (d=%g)",
                 p.D, p.d);
}

}  // namespace

void ELC_ModelWAWEN::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!BoreFits(p, why)) return Refuse(out, "ELC_ModelWAWEN", why);
    BuildTurned(
        out,
        [&] {
            BODY* washer = Cylinder(0, 4, p.D / 2);
            Subtract(Cylinder(0, 4, p.d / 2), washer);
            return washer;
        },
        [&](BODY* washer) { MarkAlong(washer, p.D, 2, 3.2, p.D / 2); });
}

void ELC_ModelWAWEND::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!BoreFits(p, why)) return Refuse(out, "ELC_ModelWAWEND", why);
    BuildTurned(
        out,
        [&] {
            BODY* washer = Cylinder(0, 10, p.D / 2);
            Subtract(Cylinder(0, 10, p.d / 2), washer);
            return washer;
        },
        [&](BODY* washer) { MarkAlong(washer, p.D, 5, 8, p.D / 2); });
}

// Cut off below the plane y = -K; the part number stands on the cut face.
void ELC_ModelWAWENG::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!BoreFits(p, why)) return Refuse(out, "ELC_ModelWAWENG", why);
    if (!Holds(p.K > 0 && p.K < p.D / 2, why,
               L"the cut at K=%g must lie between the axis and the rim (D/2=%g)", p.K, p.D / 2))
        return Refuse(out, "ELC_ModelWAWENG", why);
    BuildTurned(
        out,
        [&] {
            BODY* washer = Cylinder(0, 4, p.D / 2);
            Subtract(Cylinder(0, 4, p.d / 2), washer);
            Subtract(Block(SPAposition(0, -p.K, p.D / 2), SPAposition(4, -p.D / 2, -p.D / 2)), washer);
            return washer;
        },
        [&](BODY* washer) {
            if (IsPartNumberOn() != 1) return;
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 3.2, 2, 0.1, 0.7, 0);
            if (!text) return;
            // Marking plane z = 0 turned to y = 0 with the material on +y, then onto the cut.
            api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
            Move(text, SPAvector(2, -p.K, 0));
            api_kvz_subtract_text(text, washer);
        });
}
