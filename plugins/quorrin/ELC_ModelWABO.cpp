// Plate B long (x from 0), A wide (y from 0 to -A) and 3 thick (z from 0 to
// -3). With the alteration "BT" ordered it takes four holes BT across at the
// corners of a G x F rectangle centred on it; otherwise two feet 2 high under
// its ends, 10 wide up to B = 300 and 20 wide beyond. The part number is cut
// into the edge face y = -A.
#include "ELC_Checks.h"
#include "Engraving.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void ELC_ModelWABO::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double f = p.B <= 300 ? 10 : 20, hole = p.BTalt;
    const bool holes = hole > 0;
    CString why;
    if (!Holds(p.A > 0 && p.B > 0, why, L"the plate needs a width A and a length B (A=%g, B=%g)", p.A, p.B))
        return RefuseNamingClass(out, "ELC_ModelWABO", why);
    if (holes && !Holds(p.G > 0 && p.F > 0 && p.G + hole < p.B && p.F + hole < p.A, why,
                        L"the holes %g across on the rectangle G=%g x F=%g must lie in the plate", hole,
                        p.G, p.F))
        return RefuseNamingClass(out, "ELC_ModelWABO", why);
    if (!holes && !Holds(2 * f <= p.B, why, L"the plate B=%g is too short for its two feet %g wide", p.B, f))
        return RefuseNamingClass(out, "ELC_ModelWABO", why);
    BuildTurned(
        out,
        [&] {
            BODY* plate = Block(SPAposition(0, 0, 0), SPAposition(p.B, -p.A, -3));
            if (!plate) return plate;
            if (holes) {
                const double x0 = (p.B - p.G) / 2, y0 = -(p.A - p.F) / 2;
                for (double x : {x0, x0 + p.G})
                    for (double y : {y0, y0 - p.F}) {
                        BODY* drill = nullptr;
                        api_kvz_solid_cylinder(drill, SPAposition(x, y, 0), SPAposition(x, y, -3), hole / 2);
                        Subtract(drill, plate);
                    }
            } else {
                Unite(Block(SPAposition(0, 0, -3), SPAposition(f, -p.A, -5)), plate);
                Unite(Block(SPAposition(p.B - f, 0, -3), SPAposition(p.B, -p.A, -5)), plate);
            }
            return plate;
        },
        [&](BODY* plate) {
            if (IsPartNumberOn() != 1) return;
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 0.8 * p.B, 1, 0.1, 0.7, 0);
            if (!text) return;
            // From the plane z = 0, material on +z, onto the edge face y = -A.
            api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
            Move(text, SPAvector(p.B / 2, -p.A, -1.5));
            api_kvz_subtract_text(text, plate);
        });
}
