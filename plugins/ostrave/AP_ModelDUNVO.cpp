// The angled block with counterbored holes: L1 from the holes to its square
// end on +x, its other end slanted by G below -E, two holes counterbored from
// the top and the angular pin's hole slanted by A.
#include "OstraveSeries.h"

#include <cmath>

#include "AP_BlockSteps.h"

using namespace ap_block;

void CAP_ModelDUNVO::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double L = p.L, L1 = p.L1, W = p.W, T = p.T, E = p.E;
    const double x0 = L1 - L;  // the slanted end

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        body = Box(L1, -W / 2, 0, x0, W / 2, -T);
        std::vector<BODY*> tools;
        BODY* slope = Box(x0, -W / 2, -E, -L, W / 2, -2 * T);
        TurnAboutY(*this, AsEntity(slope), SPAposition(x0, -W / 2, -E), -p.G);
        tools.push_back(slope);
        for (double y : {p.a - W / 2, -(p.a - W / 2)})
            AddVerticalHole(*this, tools, 0, y, {{0, -p.T1, p.M}, {-p.T1, -T, p.d}});
        CutAll(tools, body);

        const double xe = std::tan(Rad(p.G)) * (T - E) + x0;
        RoundByRay(*this, body, SPAposition(xe + 1, 0, 1 - T), SPAvector(-1, 0, -1), 2);
        if (p.CC > 0) {
            for (double s : {-1.0, 1.0})
                ChamferByRay(*this, body, SPAposition(L1 - 1, s * (W / 2 - 1), -T / 2), SPAvector(1, s, 0), 5);
            for (double s : {-1.0, 1.0})
                ChamferByRay(*this, body, SPAposition(x0 + 1, s * (W / 2 - 1), -E / 2), SPAvector(-1, s, 0), 5);
        }

        const double xp = x0 + p.F;
        AddPinHole(*this, tools, xp, p.t, -p.t, -2 * T, p.H, p.D, p.A, SPAposition(xp, -W / 2, 0));
        CutAll(tools, body);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        if (IsPartNumberOn() == 1)
            EngraveSideFace(*this, body, 0.8 * L, T / 2, SPAvector(L1 - L / 2, -W / 2, -E / 2));
        bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
