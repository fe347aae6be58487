// The angled locking block with counterbored holes: the body of the tapped
// block, two side holes counterbored from the bottom and a centre hole whose
// bottom counterbore ends in a 45-degree cone M below the top.
#include "OstraveSeries.h"

#include "AP_AngledBlockSteps.h"
#include "AP_BlockSteps.h"

using namespace ap_block;

void CAP_ModelBORVE::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double L = p.L, A = p.A, T = p.T, l = p.l;

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        std::vector<BODY*> tools;
        body = AngledBlockBlank(*this, tools);
        for (double y : {p.a - A / 2, -(p.a - A / 2)})
            AddVerticalHole(*this, tools, 0, y, {{-T, p.t - T, p.d1}, {p.t - T, 0, p.d2}});
        const double zCone = -p.M - (p.d3 - p.N) / 2;
        AddVerticalHole(*this, tools, 0, 0, {{-T, 0, p.N}, {-T, zCone, p.d3}});
        BODY* cone = nullptr;
        api_kvz_solid_cone(cone, SPAposition(0, 0, zCone), SPAposition(0, 0, -p.M), p.d3 / 2, p.N / 2);
        tools.push_back(cone);
        CutAll(tools, body);

        BreakAngledBlockEdges(*this, body);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        if (IsPartNumberOn() == 1)
            EngraveSideFace(*this, body, 0.8 * L, T / 2, SPAvector(L / 2 - l, -A / 2, -T / 2));
        bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
