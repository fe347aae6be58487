// The angular block in its mirrored layout: the bolt end on +x, full height
// (from -T to 0); the pin end on -x, thinned from below to -E with its inner
// face slanted; one counterbored bolt hole in each part, a from its end, and
// the angular pin's hole F from the pin end.
#include "OstraveSeries.h"

#include <cmath>

#include "AP_BlockSteps.h"

using namespace ap_block;

namespace {

// Distance F of the pin hole from the pin end, by angle and pin diameter.
double PinDistance(double A, double D) {
    if (A <= 15) return D <= 8 ? 25 : 35;
    return D <= 8 ? 20 : 30;
}

}  // namespace

void CAP_ModelDRAVE::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.F = PinDistance(p.A, p.D);
    const double a = p.a, L = p.L, W = p.W, T = p.T, E = p.E, l = p.l;
    const double x0 = a - L;  // the pin end
    const double slant = p.A + 2;

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        body = Box(a, W / 2, 0, x0, -W / 2, -T);
        std::vector<BODY*> tools;
        tools.push_back(Box(x0 + l, W / 2, -E, x0, -W / 2, -2 * T));
        BODY* slope = Box(x0 + l, W / 2, -E, x0, -W / 2, -2 * T);
        TurnAboutY(*this, AsEntity(slope), SPAposition(x0 + l, 0, -E), -slant);
        tools.push_back(slope);
        AddVerticalHole(*this, tools, 0, 0, {{-T, p.t1 - T, p.d1}, {p.t1 - T, 0, p.N}});
        AddVerticalHole(*this, tools, 2 * a - L, 0, {{-E, p.t1 - E, p.d1}, {p.t1 - E, 0, p.N}});
        CutAll(tools, body);

        const double c = W <= 20 ? 3 : 5;
        for (double s : {-1.0, 1.0})
            ChamferByRay(*this, body, SPAposition(a - 1, s * (W / 2 - 1), -T / 2), SPAvector(1, s, 0), c);
        for (double s : {-1.0, 1.0})
            ChamferByRay(*this, body, SPAposition(x0 + 1, s * (W / 2 - 1), -1), SPAvector(-1, s, 0), c);
        const double xe = std::tan(Rad(slant)) * (T - E) + x0 + l;
        RoundByRay(*this, body, SPAposition(xe + 1, 0, 1 - T), SPAvector(-1, 0, -1), 2);

        const double xp = x0 + p.F;
        AddPinHole(*this, tools, xp, 2 * p.t, -p.t, -2 * T, p.H, p.D, p.A, SPAposition(xp, 0, 0));
        CutAll(tools, body);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        // Centred on the block, which runs from a - L to a.
        if (IsPartNumberOn() == 1)
            EngraveSideFace(*this, body, 0.8 * L, T / 2, SPAvector(a - L / 2, -W / 2, -E / 2));
        bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
