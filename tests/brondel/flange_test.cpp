// The flange: bolt slots and round counterbored holes (how many, where, how
// much they remove), the flats, the pin hole, the tip-rim round and the radial
// hole drilled in from the rim.
#include <gtest/gtest.h>

#include <cmath>

#include "feature_checks.h"

using namespace features;

namespace {

// Flange 40 x 10, bolts 5.5 through with 9.5 x 5.5 counterbores on a 28 circle.
constexpr double Df = 40, hf = 10, cbDepth = 5.5, holeDia = 5.5, cbDia = 9.5, pcd = 28;

// Material one bolt cutter removes from the disc.
double BoltCutterVolume(bool openToRim) {
    const double R = Df / 2, c = cbDia / 2;
    double counterbore = kPi * c * c;
    if (openToRim) {
        // Half the counterbore, and the strip from the pitch circle out to the rim.
        const double underRim = c * std::sqrt(R * R - c * c) + R * R * std::asin(c / R);
        counterbore = kPi * c * c / 2 + underRim - 2 * c * pcd / 2;
    }
    return cbDepth * counterbore + (hf - cbDepth) * kPi * (holeDia / 2) * (holeDia / 2);
}

// True when a ray down the z axis line at (x, y) passes the flange unhindered.
bool ThroughAt(BODY* b, double x, double y) {
    return std::isinf(FirstHit(b, SPAposition(x, y, hf + 5), SPAvector(0, 0, -1)));
}

}  // namespace

TEST(BrondelFlange, BoltHoleCountAndPlace) {
    struct Case {
        const char* what;
        bool slots, withBolts;
        double BN, BC;
        const wchar_t* type;
        int holes;
    };
    const Case cases[] = {
        {"slots, plain", true, true, -1, -1, L"KEES", 2},
        {"slots, BC ordered", true, true, -1, 1, L"KEES", 4},
        {"slots, KEEL", true, true, -1, -1, L"KEEL", 4},
        {"slots, KEELI", true, true, -1, -1, L"KEELI", 4},
        {"slots, KEEL longer code", true, true, -1, -1, L"KEELX", 2},
        {"slots, BN ordered", true, true, 1, 1, L"KEEL", 0},
        {"slots, without bolts", true, false, -1, 1, L"KEES", 0},
        {"round, plain", false, true, -1, -1, L"KEES", 2},
        {"round, BC ordered", false, true, -1, 2, L"KEES", 4},
        {"round, KEEL has no rule", false, true, -1, -1, L"KEEL", 2},
        {"round, BN ordered", false, true, 3, 2, L"KEES", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kernel_scope scope;
        CSBALR_Model model;
        model.m_ModelParam.Type = c.type;
        BODY* flange = nullptr;
        if (c.slots)
            model.MakeFlange(Df, hf, cbDepth, holeDia, cbDia, pcd, c.BN, c.BC, c.withBolts, flange);
        else
            model.MakeFlangeRoundHoles(Df, hf, cbDepth, holeDia, cbDia, pcd, c.BN, c.BC, flange);
        ASSERT_TRUE(IsValidSolid(flange));
        const double disc = kPi * Df * Df / 4 * hf;
        EXPECT_NEAR(VolumeOf(flange), disc - c.holes * BoltCutterVolume(c.slots), 1e-6 * disc);
        // Two holes sit on the y axis, four add the x axis; the centre stays solid.
        EXPECT_EQ(ThroughAt(flange, 0, pcd / 2), c.holes > 0);
        EXPECT_EQ(ThroughAt(flange, 0, -pcd / 2), c.holes > 0);
        EXPECT_EQ(ThroughAt(flange, pcd / 2, 0), c.holes == 4);
        EXPECT_EQ(ThroughAt(flange, -pcd / 2, 0), c.holes == 4);
        EXPECT_FALSE(ThroughAt(flange, 0, 0));
        // The counterbore opens from the nozzle face: 5.5 deep, and for slots out to the rim.
        if (c.holes > 0) {
            const double y = pcd / 2 + cbDia / 2 - 0.5;
            EXPECT_NEAR(FirstHit(flange, SPAposition(0, y, -1), SPAvector(0, 0, 1)), 1 + cbDepth, 1e-6);
            EXPECT_NEAR(FirstHit(flange, SPAposition(0, Df / 2 - 0.2, -1), SPAvector(0, 0, 1)),
                        c.slots ? 1 + cbDepth : 1, 1e-6);
        }
        EXPECT_TRUE(model.m_strMessage.IsEmpty());
    }
}

TEST(BrondelFlange, FlatsAndPinHole) {
    const double R = Df / 2;
    auto segment = [R](double d) { return R * R * std::acos(d / R) - d * std::sqrt(R * R - d * d); };
    struct Case {
        const char* what;
        double KP, KC, WKC;
        double removed, xLow, xHigh;
        bool pinHole;
    };
    const Case cases[] = {
        {"nothing ordered", -1, -1, -1, 0, -R, R, false},
        {"pin hole", 1, -1, -1, kPi * 9 * hf, -R, R, true},
        {"one flat at 15", -1, 15, -1, segment(15) * hf, -R, 15, false},
        {"two flats at 16", -1, -1, 16, 2 * segment(16) * hf, -16, 16, false},
        // The flat at 19 lies inside the one at 18.5.
        {"all three", 1, 19, 18.5, (kPi * 9 + 2 * segment(18.5)) * hf, -18.5, 18.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kernel_scope scope;
        CSBALR_Model model;
        BODY* flange = Cylinder(R, 0, hf);
        model.CutFlangeFeatures(c.KP, c.KC, c.WKC, -1, hf, Df, 50, 15, 6, flange);
        ASSERT_TRUE(IsValidSolid(flange));
        EXPECT_NEAR(kPi * R * R * hf - VolumeOf(flange), c.removed, 1e-6 * kPi * R * R * hf);
        const Box box = BoxOf(flange);
        EXPECT_NEAR(box.low.x(), c.xLow, 1e-6);
        EXPECT_NEAR(box.high.x(), c.xHigh, 1e-6);
        EXPECT_EQ(ThroughAt(flange, 15, 0), c.pinHole);
        EXPECT_EQ(ThroughAt(flange, 15, 2.9), c.pinHole);
        EXPECT_FALSE(ThroughAt(flange, 15, 3.1));
    }
}

TEST(BrondelFlange, TipRimRoundPassesTheSprueExit) {
    kernel_scope scope;
    CSBALR_Model model;
    BODY* bushing = PlainBushing();
    model.CutSprueHole(hf, 0, 3, kShankLength, 3.5, 5, 2, bushing);
    const double before = VolumeOf(bushing);
    model.CutFlangeFeatures(-1, -1, -1, 1, hf, Df, kShankLength, 15, 6, bushing);
    ASSERT_TRUE(IsValidSolid(bushing));
    // The outer rim (radius 8) is rounded 1, the sprue's exit stays sharp.
    EXPECT_NEAR(before - VolumeOf(bushing), RoundRing(1, kShankDia / 2, -1), 1e-3);
    EXPECT_NEAR(FirstHit(bushing, SPAposition(7.9, 0, 70), SPAvector(0, 0, -1)),
                10 + 1 - std::sqrt(1 - 0.9 * 0.9), 1e-4);
}

TEST(BrondelFlange, RadialHoleFromTheRim) {
    // 4 mm hole, 6 deep from the rim of the 40 flange, 5 below its top.
    const double len = 6, dia = 4, down = 5, r = dia / 2, R = Df / 2, z = hf - down;
    kernel_scope scope;
    CSBALR_Model model;
    BODY* flange = Cylinder(R, 0, hf);
    model.CutRadialHole(len, dia, Df, hf, down, flange);
    ASSERT_TRUE(IsValidSolid(flange));
    // The bore from the curved rim in to x = 14 (Simpson over the hole's
    // section), then the 90-degree point.
    const int n = 2000;
    double bore = 0;
    for (int i = 0; i <= n; ++i) {
        const double y = -r + 2 * r * i / n;
        const double f = 2 * std::sqrt(std::max(0.0, r * r - y * y)) * (std::sqrt(R * R - y * y) - (R - len));
        bore += f * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    bore *= (2 * r / n) / 3;
    const double point = kPi * r * r * r / 3;
    // The bore meets the rim in a curve the kernel approximates: its volume
    // integration is good to about 1e-5 of the flange here.
    EXPECT_NEAR(kPi * R * R * hf - VolumeOf(flange), bore + point, 0.15);
    // Along the hole, 1 off its axis: the point's cone at 14 - (2 - 1).
    EXPECT_NEAR(FirstHit(flange, SPAposition(25, 0, z + 1), SPAvector(-1, 0, 0)), 25 - (R - len - 1), 1e-6);
    // Above the hole the rim is whole.
    EXPECT_NEAR(FirstHit(flange, SPAposition(25, 0, z + r + 0.1), SPAvector(-1, 0, 0)), 5, 1e-6);
    // From the top, the hole's crown at x = 17.
    EXPECT_NEAR(FirstHit(flange, SPAposition(17, 0, 20), SPAvector(0, 0, -1)), 10, 1e-6);
    EXPECT_NEAR(FirstHit(flange, SPAposition(17, 0, z + 0.5), SPAvector(0, 0, -1)), 0.5 + r, 1e-6);
}
