// The angled block with two tapped holes: centred on the holes, its end on -x
// slanted by G below -E, and the angular pin's hole slanted by A.
#include "OstraveSeries.h"

#include <cmath>

#include "AP_BlockSteps.h"

using namespace ap_block;

void CAP_ModelDUNTA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double L = p.L, W = p.W, T = p.T, E = p.E;

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        body = Box(L / 2, -W / 2, 0, -L / 2, W / 2, -T);
        std::vector<BODY*> tools;
        BODY* slope = Box(-L / 2, -W / 2, -E, -L, W / 2, -2 * T);
        TurnAboutY(*this, AsEntity(slope), SPAposition(-L / 2, -W / 2, -E), -p.G);
        tools.push_back(slope);
        CutAll(tools, body);
        for (double y : {p.a - W / 2, -(p.a - W / 2)})
            CutTapHole(body, SPAposition(0, y, 0), SPAvector(0, 0, -1), p.M, p.l, p.l + 3);

        const double xe = std::tan(Rad(p.G)) * (T - E) - L / 2;
        RoundByRay(*this, body, SPAposition(xe + 1, 0, 1 - T), SPAvector(-1, 0, -1), 2);
        if (p.CC > 0) {
            // The vertical corner edges: at the square end over the full
            // height, at the slanted end above the slope.
            const double c = p.D <= 8 ? 3 : 5;
            for (double s : {-1.0, 1.0})
                ChamferByRay(*this, body, SPAposition(L / 2 - 1, s * (W / 2 - 1), -T / 2), SPAvector(1, s, 0), c);
            for (double s : {-1.0, 1.0})
                ChamferByRay(*this, body, SPAposition(-L / 2 + 1, s * (W / 2 - 1), -E / 2), SPAvector(-1, s, 0), c);
        }

        const double xp = p.F - L / 2;
        AddPinHole(*this, tools, xp, p.t, -p.t, -2 * T, p.H, p.D, p.A, SPAposition(xp, 0, 0));
        CutAll(tools, body);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        if (IsPartNumberOn() == 1)
            EngraveSideFace(*this, body, 0.8 * L, T / 2, SPAvector(0, -W / 2, -E / 2));
        bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
