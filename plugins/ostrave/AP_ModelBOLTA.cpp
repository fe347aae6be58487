// The angled locking block with tapped holes: l from its slanted end to the
// centre hole, A wide, the end slanted by G below -E; a centre hole on narrow
// and very wide blocks, two side holes a from the sides on wide ones.
#include "OstraveSeries.h"

#include "AP_AngledBlockSteps.h"
#include "AP_BlockSteps.h"

using namespace ap_block;

void CAP_ModelBOLTA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double L = p.L, A = p.A, T = p.T, E = p.E;
    double depth = 1.5 * p.M;
    if (p.MC > 0) {
        p.M = p.MC;
        depth = 2 * p.MC;
    }

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        std::vector<BODY*> tools;
        body = AngledBlockBlank(*this, tools);
        CutAll(tools, body);

        const SPAvector down(0, 0, -1);
        if (A <= 27 || A >= 101) CutTapHole(body, SPAposition(0, 0, 0), down, p.M, depth, depth + 5);
        if (A >= 28)
            for (double y : {p.a - A / 2, -(p.a - A / 2)})
                CutTapHole(body, SPAposition(0, y, 0), down, p.M, depth, depth + 5);

        BreakAngledBlockEdges(*this, body);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        if (IsPartNumberOn() == 1)
            EngraveSideFace(*this, body, 0.8 * L, T / 2, SPAvector(0, -A / 2, -E / 2));
        bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
