// The retaining plate, 8 thick: two holes P apart, each counterbored from the
// top and opened to its end by a slot as wide as the counterbore.
#include "OstraveSeries.h"

#include "AP_BlockSteps.h"

using namespace ap_block;

void CAP_ModelDOBRA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double L = p.L, W = p.W, P = p.P;
    constexpr double kThick = 8;

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        body = Box(-L / 2, -W / 2, 0, L / 2, W / 2, kThick);
        std::vector<BODY*> tools;
        for (double x : {-P / 2, P / 2})
            AddVerticalHole(*this, tools, x, 0, {{0, kThick, 5.5}, {2.5, kThick, 9}});
        tools.push_back(Box(-P / 2, -4.5, 2.5, -L / 2 - 1, 4.5, kThick));
        tools.push_back(Box(P / 2, -4.5, 2.5, L / 2 + 1, 4.5, kThick));
        CutAll(tools, body);

        // The four vertical corner edges, met low on the end faces: above 2.5
        // the slots open the ends and a ray there would meet the slot's edge.
        for (double x : {-L / 2, L / 2})
            for (double s : {-1.0, 1.0})
                ChamferByRay(*this, body, SPAposition(x, 0, 1.25), SPAvector(0, s, 0), p.C);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        p.T = kThick;
        if (IsPartNumberOn() == 1)
            EngraveSideFace(*this, body, 0.8 * (L - 2 * p.C), W / 2, SPAvector(0, -W / 2, kThick / 2));
        bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
