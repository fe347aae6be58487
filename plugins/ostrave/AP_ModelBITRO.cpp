// Headless angular pin with a flat end holding a tapped hole, a deep and a
// shallow flat on one side and a chamfered top.
#include "OstraveSeries.h"

#include <cmath>

#include "AP_PinEngraveSteps.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void CAP_ModelBITRO::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    ENTITY_LIST bodies;
    BODY* pin = nullptr;
    API_BEGIN
        const SPAposition origin(0, 0, 0);
        const double R = p.D / 2;

        // Shank with a ball end, everything below S under the ball's centre cut off.
        api_kvz_solid_cylinder(pin, origin, SPAposition(0, 0, -p.L), R);
        Unite(Sphere(SPAposition(0, 0, -p.L), R), pin);
        BODY* below = nullptr;
        api_kvz_solid_cylinder(below, SPAposition(0, 0, -p.L - 10000), SPAposition(0, 0, -p.L - p.S),
                               R);
        Subtract(below, pin);

        // A deep flat (H deep, F long, N below the top) and a shallow one above it.
        Subtract(Block(SPAposition(R, -R, -p.N), SPAposition(R - p.H, R, -p.N - p.F)), pin);
        Subtract(Block(SPAposition(R, -R, -p.N), SPAposition(R - 0.5, R, 0)), pin);

        // Tapped hole in the flat end: the pin is turned end up at the origin,
        // drilled, and put back.
        const SPAvector yAxis(0, 1, 0);
        api_kvz_rotate_orig_axis(AsEntity(pin), origin, yAxis, kPi);
        Move(pin, SPAvector(0, 0, -p.L - p.S));
        CutTapHole(pin, origin, SPAvector(0, 0, -1), p.M, p.L1,
                   std::tan(30 * kDegree) * 0.425 * p.M + 0.0375 * p.M + p.L1 + 1.5);
        Move(pin, SPAvector(0, 0, p.L + p.S));
        api_kvz_rotate_orig_axis(AsEntity(pin), origin, yAxis, kPi);

        EDGE* top = nullptr;
        api_kvz_pick_edge(pin, SPAposition(0, 0, -1), SPAvector(0, R, 1), top);
        api_kvz_chamfer_edge(top, p.C, 0);
        EDGE* inner = nullptr;
        api_kvz_pick_edge(pin, SPAposition(0, 0, 1 - p.N), SPAvector(R - p.H, 0, -1), inner);
        api_kvz_round_edge(inner, 0.5);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        EngraveAlongAxis(*this, pin, p.D, 0.8 * p.L, p.D / 2, -p.L / 2);

        bodies.add(AsEntity(pin));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
