// The stepped screw, along +x from its head face at x = 0: the shoulder of
// diameter D and length L, a 2 long undercut of 0.85 M, then the thread of
// diameter M up to x = L + l. A hexagon socket B across flats and H deep, with
// a pointed bottom, is sunk into the head face. The head and shoulder edges
// are chamfered 0.5, the thread end 0.075 M.
#include "SkellanSeries.h"

#include <cmath>

#include "ShapeSteps.h"

using namespace shape_steps;

void CSCU_ModelFOWTA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double L = p.L, D = p.D, M = p.M, l = p.l, B = p.B, H = p.H;

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        api_kvz_solid_step_cylinder(body, SPAposition(0, 0, 0), L, D / 2, 2, 0.85 * M / 2, l - 2,
                                    M / 2);

        // The socket tool stands on z = 0: a hexagonal prism H high, then a
        // six-sided point H/2 high; a quarter turn about y lays it along +x.
        const double corner = (B / 2) / std::sin(60 * kDegree);
        BODY* socket = nullptr;
        BODY* point = nullptr;
        api_make_prism(H, corner, corner, 6, socket);
        Move(socket, SPAvector(0, 0, H / 2));
        api_make_pyramid(H / 2, corner, corner, 0, 6, point);
        Move(point, SPAvector(0, 0, 5 * H / 4));
        Unite(point, socket);
        if (socket) {
            api_kvz_rotate_orig_axis(socket, SPAposition(0, 0, 0), SPAvector(0, 1, 0), kPi / 2);
            Subtract(socket, body);
        }

        ChamferByRay(body, SPAposition(L / 2, 0, 0), SPAvector(-L / 2, D / 2, 0), 0.5, 0);
        ChamferByRay(body, SPAposition(L / 2, 0, 0), SPAvector(L / 2, D / 2, 0), 0.5, 0);
        ChamferByRay(body, SPAposition(L, 0, 0), SPAvector(l, M / 2, 0), 0.075 * M, 0);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        if (body && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, D, L / 2, 0.8 * L, D / 2, 0.1, 0.7, 0);
            Subtract(text, body);
        }
        AddSolid(bodies, body);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
