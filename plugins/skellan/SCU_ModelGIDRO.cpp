// The bushing, along +z from z = 0 to z = L: outside diameter D, bore dd. The
// outside gets a lead-in of tan 15° across by 1 along the axis at the top and
// 0.5 by 0.5 at the bottom; the bore tan 10° across by 1 at the top and
// tan 15° across by 3 at the bottom. The across distance lies in the end face.
#include "SkellanSeries.h"

#include <cmath>

#include "ShapeSteps.h"

using namespace shape_steps;

void CSCU_ModelGIDRO::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double D = p.D, dd = p.dd, L = p.L;

    if (dd >= D && D > 0) {
        // A bore that takes the whole tube leaves nothing to hand out.
        return Refuse(out, L"The bore dd is not smaller than the outside diameter D: no bushing");
    }

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        BODY* bore = nullptr;
        api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(0, 0, L), D / 2);
        api_kvz_solid_cylinder(bore, SPAposition(0, 0, 0), SPAposition(0, 0, L), dd / 2);
        Subtract(bore, body);

        // Each end face is found by a ray down (or up) onto the middle of the wall.
        const double wall = (D + dd) / 4;
        const SPAposition top(0, wall, L + 1), bottom(0, wall, -1);
        const SPAvector down(0, 0, -1), up(0, 0, 1);
        ChamferByRay(body, SPAposition(0, D / 2 + 1, L + 1), SPAvector(0, -1, -1),
                     std::tan(15 * kDegree), 1, top, down);
        ChamferByRay(body, SPAposition(0, D / 2 + 1, -1), SPAvector(0, -1, 1), 0.5, 0.5);
        ChamferByRay(body, SPAposition(0, dd / 2 - 1, L + 1), SPAvector(0, 1, -1),
                     std::tan(10 * kDegree), 1, top, down);
        ChamferByRay(body, SPAposition(0, dd / 2 - 1, -1), SPAvector(0, 1, 1),
                     std::tan(15 * kDegree), 3, bottom, up);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        if (body && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, D, L / 2, 0.7 * L, D / 2, 0.1, 0.7, 0);
            // The text line runs along x; a quarter turn about -y runs it up z.
            if (text) {
                api_kvz_rotate_orig_axis(text, SPAposition(0, 0, 0), SPAvector(0, -1, 0), kPi / 2);
                Subtract(text, body);
            }
        }
        AddSolid(bodies, body);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
