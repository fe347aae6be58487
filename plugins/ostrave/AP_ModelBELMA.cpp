// The angled locking block with horizontal holes: centred, A wide, its end on
// -x slanted by G below -E; holes along its length B below the top, tapped
// through or drilled and counterbored from the +x end for a socket head cap
// screw of size M.
#include "OstraveSeries.h"

#include "AP_BlockSteps.h"

using namespace ap_block;

namespace {

// Counterbore diameter w, clearance diameter v and counterbore depth u.
struct Counterbore {
    double w, v, u;
};

// The block's own sizes for M8, M10 and M12; for other sizes the standard
// counterbores for socket head cap screws: a size between two standard ones
// takes the larger, a size above M24 the M24 proportions. A size that is not
// positive gives zero sizes, which the kernel refuses with a message.
Counterbore CounterboreFor(double M) {
    struct Row {
        double M;
        Counterbore c;
    };
    static const Row rows[] = {
        {3, {6.5, 3.4, 3.3}},    {4, {8, 4.5, 4.4}},     {5, {9.5, 5.5, 5.4}},
        {6, {11, 6.6, 6.5}},     {8, {14, 9, 9}},        {10, {17, 11.5, 11}},
        {12, {19, 12.5, 13}},    {14, {23, 16, 15.2}},   {16, {26, 18, 17.5}},
        {20, {32, 22, 21.5}},    {24, {39, 26, 25.5}},
    };
    if (!(M > 0)) return {0, 0, 0};
    for (const Row& r : rows)
        if (M <= r.M + 1e-9) return r.c;
    const double k = M / 24;
    return {39 * k, 26 * k, 25.5 * k};
}

}  // namespace

void CAP_ModelBELMA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double L = p.L, A = p.A, T = p.T, E = p.E, B = p.B;

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        body = Box(L / 2, -A / 2, 0, -L / 2, A / 2, -T);
        std::vector<BODY*> tools;
        BODY* slope = Box(-L / 2, -A / 2, -E, -L, A / 2, -2 * T);
        TurnAboutY(*this, AsEntity(slope), SPAposition(-L / 2, 0, -E), -p.G);
        tools.push_back(slope);

        std::vector<double> ys;
        if (A <= 28 || A >= 58) ys.push_back(0);
        if (A >= 38) {
            ys.push_back(A / 2 - p.a);
            ys.push_back(-(A / 2 - p.a));
        }
        const bool tapped = TypeContainsAfterFirst(L"T");
        const Counterbore cb = CounterboreFor(p.M);
        for (double y : ys) {
            auto at = [&](double x) { return SPAposition(x, y, -B); };
            if (tapped) {
                tools.push_back(Rod(*this, at(-L / 2), at(L / 2), 0.85 * p.M));
            } else {
                tools.push_back(Rod(*this, at(-L / 2), at(L / 2 - cb.u), cb.v));
                tools.push_back(Rod(*this, at(L / 2 - cb.u), at(L / 2), cb.w));
            }
        }
        CutAll(tools, body);

        RoundByRay(*this, body, SPAposition(0, 0, -T), SPAvector(-1, 0, 0), 2);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        if (IsPartNumberOn() == 1)
            EngraveSideFace(*this, body, 0.8 * L, T / 2, SPAvector(0, -A / 2, -T / 2));
        bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
