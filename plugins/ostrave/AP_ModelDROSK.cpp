// The angular block in its second mirrored layout: 38 from the pin end to the
// bolt holes, the pin end thinned from below to -E with its inner face
// slanted, two counterbored bolt holes a apart across the block and the
// angular pin's hole 15 from the pin end.
#include "OstraveSeries.h"

#include <cmath>

#include "AP_BlockSteps.h"

using namespace ap_block;

void CAP_ModelDROSK::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double L = p.L, W = p.W, T = p.T, E = p.E, l = p.l;
    const double slant = p.A + 2;
    const double xp = -23;  // the pin hole's top point is (xp, 0, 0)

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        body = Box(L - 38, -W / 2, 0, -38, W / 2, -T);
        std::vector<BODY*> tools;
        tools.push_back(Box(l - 38, -W / 2, -E, -38, W / 2, -2 * T));
        BODY* slope = Box(l - 38, -W / 2, -E, -38, W / 2, -2 * T);
        TurnAboutY(*this, AsEntity(slope), SPAposition(l - 38, -W / 2, -E), -slant);
        tools.push_back(slope);
        for (double y : {p.a / 2, -p.a / 2})
            AddVerticalHole(*this, tools, 0, y, {{-E, p.t1 - E, p.d1}, {p.t1 - E, 0, p.N}});
        CutAll(tools, body);

        for (double s : {1.0, -1.0})
            ChamferByRay(*this, body, SPAposition(L - 37, -s * (W / 2 + 1), -1), SPAvector(-1, s, 0), 5);
        for (double s : {1.0, -1.0})
            ChamferByRay(*this, body, SPAposition(-39, s * (W / 2 + 1), -1), SPAvector(1, -s, 0), 5);
        const double xe = std::tan(Rad(slant)) * (T - E) + l - 38;
        RoundByRay(*this, body, SPAposition(xe + 1, 0, -T - 1), SPAvector(-1, 0, 1), 2);

        // Turned about its own top point, so the hole enters the top at x = -23.
        AddPinHole(*this, tools, xp, p.t, -p.t, -T, p.H, p.D, p.A, SPAposition(xp, 0, 0));
        CutAll(tools, body);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        if (IsPartNumberOn() == 1)
            EngraveSideFace(*this, body, 0.8 * L, T / 2, SPAvector(L / 2 - 38, -W / 2, -E / 2));
        bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
