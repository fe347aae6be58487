// The pin block standing on z = 0: bolt holes counterbored from the bottom
// (left out when the holes are ordered away) and the angular pin's hole
// slanted by A from the top face.
#include "OstraveSeries.h"

#include "AP_BlockSteps.h"

using namespace ap_block;

void CAP_ModelDESKO::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double L = p.L, W = p.W, T = p.T, l = p.l;

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        body = Box(-l, -W / 2, 0, L - l, W / 2, T);
        std::vector<BODY*> tools;
        if (p.MNC < 0) {
            const std::vector<Section> bolt = {{0, p.t1, p.d1}, {p.t1, T, p.M}};
            if (TypeContainsAfterFirst(L"RS")) {
                AddVerticalHole(*this, tools, 0, 0, bolt);
            } else {
                AddVerticalHole(*this, tools, 0, p.a / 2, bolt);
                AddVerticalHole(*this, tools, 0, -p.a / 2, bolt);
            }
            CutAll(tools, body);
        }

        for (double x : {-l, L - l})
            for (double s : {-1.0, 1.0})
                ChamferByRay(*this, body, SPAposition(x, 0, T / 2), SPAvector(0, s, 0), p.c);

        const double xp = p.F - l;
        AddPinHole(*this, tools, xp, T + 2 * p.t, T - p.t, -T, p.H, p.D, p.A, SPAposition(xp, 0, T));
        CutAll(tools, body);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        if (IsPartNumberOn() == 1)
            EngraveSideFace(*this, body, 0.8 * (L - 2 * p.c), W / 2, SPAvector(L / 2 - l, -W / 2, T / 2));
        bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
