// The angular block: tall at the bolt end (from -T to S), thin beyond the
// step (from -T to 0), its end below the bolt holes slanted, counterbored bolt
// holes from the bottom and the angular pin's hole slanted by A.
#include "OstraveSeries.h"

#include <cmath>

#include "AP_BlockSteps.h"

using namespace ap_block;

namespace {

// Distance a from the slanted end to the bolt holes, by pin and block size.
double BoltDistance(bool seriesE, double D, double W) {
    if (seriesE) return (D <= 8 && W <= 30) ? 32 : 46;
    if (D <= 8 && W <= 35) return 32;
    if (D <= 10 && W > 35 && W <= 70) return 40;
    return 46;
}

}  // namespace

void CAP_ModelDRUMO::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.a = BoltDistance(TypeContainsAfterFirst(L"E"), p.D, p.W);
    const double a = p.a, L = p.L, W = p.W, T = p.T, S = p.S, l = p.l;
    const double slant = p.A + 2;  // the end is slanted 2 degrees more than the pin

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        body = Box(-a, W / 2, S, L - a, -W / 2, -T);
        std::vector<BODY*> tools;
        tools.push_back(Box(l - a, W / 2, S, L - a, -W / 2, 0));  // the step
        BODY* end = Box(-a, -W / 2, -0.15, -a - L, W / 2, -2 * T);
        TurnAboutY(*this, AsEntity(end), SPAposition(-a, 0, -0.15), -slant);
        tools.push_back(end);
        const std::vector<Section> bolt = {{-T, p.t1 - T, p.d1}, {p.t1 - T, 0, p.N}};
        if (W <= 35) {
            AddVerticalHole(*this, tools, 0, 0, bolt);
        } else {
            AddVerticalHole(*this, tools, 0, W / 2 - 9, bolt);
            AddVerticalHole(*this, tools, 0, -(W / 2 - 9), bolt);
        }
        CutAll(tools, body);

        // The four vertical edges of the tall part, then the two at the far end.
        const SPAposition o(0, 0, 0);
        for (double y : {-W / 2, W / 2}) ChamferByRay(*this, body, o, SPAvector(l - a, y, S / 2), p.C);
        for (double y : {-W / 2, W / 2}) ChamferByRay(*this, body, o, SPAvector(-a, y, S / 2), p.C);
        for (double y : {-W / 2, W / 2}) ChamferByRay(*this, body, o, SPAvector(L - a, y, -S / 2), 1);

        // The inner edge of the step and the lower edge of the slanted end.
        RoundByRay(*this, body, SPAposition(l - a - 1, 0, -1), SPAvector(1, 0, 1), 1);
        const double xe = std::tan(Rad(slant)) * (T - 0.15) - a;
        RoundByRay(*this, body, SPAposition(xe + 1, 0, 1 - T), SPAvector(-1, 0, -1), 2);

        const double xp = p.F - a;
        AddPinHole(*this, tools, xp, S + 2 * p.t, S - p.t, -2 * T, p.H, p.D, p.A,
                   SPAposition(xp, 0, S));
        CutAll(tools, body);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        if (IsPartNumberOn() == 1)
            EngraveSideFace(*this, body, 0.8 * L, T / 2, SPAvector(L / 2 - a, -W / 2, -T / 2));
        bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
