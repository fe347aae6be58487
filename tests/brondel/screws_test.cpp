// The screws delivered with a bushing and the hexagon socket: volumes worked
// out by hand, boxes, and the socket's flats and corners found with rays.
#include <gtest/gtest.h>

#include <cmath>

#include "feature_checks.h"

using namespace features;

namespace {

// Hexagon of s across flats.
double Hexagon(double s) { return std::sqrt(3.0) / 2 * s * s; }
// A 0.5 x 0.5 chamfer round an edge of radius R.
double Chamfer(double R) { return 0.125 * 2 * kPi * (R - 0.5 / 3); }

}  // namespace

// Expected volume: a head of radius 4.25 (8.5 across) and height 5, plus a shank of radius 2.5 and
// length 12, less a socket 4 across flats and 2.5 deep, less the chamfer at the shank's radius
// 2.5. Head and shank stack to 5 + 12 = 17 from z = 0.
TEST(BrondelScrews, CapScrew5x12) {
    kernel_scope scope;
    CSBALR_Model model;
    BODY* screw = model.MakeCapScrew(5, 12, 8.5, 5, 4);
    ASSERT_TRUE(IsValidSolid(screw));
    // Each Chamfer term sweeps the 0.125 triangle of a 0.5 x 0.5 chamfer round at its centroid, R
    // - 0.5/3. Chamfer(2.5) is 0.125·2π·2.333 ≈ 1.83, and Hexagon(4) ≈ 13.86 per unit of depth.
    const double expected = kPi * 4.25 * 4.25 * 5 + kPi * 2.5 * 2.5 * 12 - Hexagon(4) * 2.5 - Chamfer(2.5);
    EXPECT_NEAR(VolumeOf(screw), expected, 1e-4);
    const Box box = BoxOf(screw);
    EXPECT_NEAR(box.low.z(), 0, 1e-6);
    EXPECT_NEAR(box.high.z(), 17, 1e-6);
    EXPECT_NEAR(box.high.x(), 4.25, 1e-6);
    // Turned a quarter turn: the flats face ±y, the corners ±x; 2.5 deep.
    EXPECT_NEAR(FirstHit(screw, SPAposition(0, 0, 1), SPAvector(0, 1, 0)), 2, 1e-6);
    // Toward a corner the socket reaches half its across-corners size, 4/√3 ≈ 2.309, against 2
    // toward a flat.
    EXPECT_NEAR(FirstHit(screw, SPAposition(0, 0, 1), SPAvector(1, 0, 0)), 4 / std::sqrt(3.0), 1e-6);
    // The socket opens in the bottom face z = 0. Going up the axis from z = -1, the ray crosses 1
    // of air and 2.5 of socket before it meets the floor.
    EXPECT_NEAR(FirstHit(screw, SPAposition(0, 0, -1), SPAvector(0, 0, 1)), 3.5, 1e-6);
    // An empty message means the build reported nothing.
    EXPECT_TRUE(model.m_strMessage.IsEmpty());
}

TEST(BrondelScrews, LowHeadScrew) {
    kernel_scope scope;
    CSBALR_Model model;
    BODY* screw = model.MakeLowHeadScrew();
    ASSERT_TRUE(IsValidSolid(screw));
    // The low head is radius 3.5 and 5 high. Both its outer edge and the shank's edge carry the
    // chamfer, and the socket is 3 deep.
    const double expected = kPi * 3.5 * 3.5 * 5 + kPi * 2.5 * 2.5 * 12 - Hexagon(4) * 3 -
                            Chamfer(3.5) - Chamfer(2.5);
    EXPECT_NEAR(VolumeOf(screw), expected, 1e-4);
    const Box box = BoxOf(screw);
    EXPECT_NEAR(box.high.z(), 17, 1e-6);
    EXPECT_NEAR(box.high.x(), 3.5, 1e-6);
    // Flats at x = ±2, 3 deep.
    EXPECT_NEAR(FirstHit(screw, SPAposition(0, 0, 1), SPAvector(1, 0, 0)), 2, 1e-6);
    // 1 below the bottom face plus the 3-deep socket gives 4.
    EXPECT_NEAR(FirstHit(screw, SPAposition(0, 0, -1), SPAvector(0, 0, 1)), 4, 1e-6);
}

// Each case cuts a socket 4 across flats into a 20 x 20 x 10 block of 4000, so the loss is
// Hexagon(4)·|depth|. A negative depth along the reversed direction cuts the same socket as the
// first case, with its floor at z = 7, 13 from z = 20. From the side, the 4-deep socket at x = 10
// ends at x = 6, 14 from x = 20.
TEST(BrondelScrews, HexSocketDirections) {
    struct Case {
        const char* what;
        SPAposition pos;
        SPAvector dir;
        double depth;
        SPAposition rayFrom;
        SPAvector rayDir;
        double hit;
    };
    const Case cases[] = {
        {"down from the top", {0, 0, 10}, {0, 0, -1}, 3, {0, 0, 20}, {0, 0, -1}, 13},
        {"reverse depth", {0, 0, 10}, {0, 0, 1}, -3, {0, 0, 20}, {0, 0, -1}, 13},
        {"in from the side", {10, 0, 5}, {-1, 0, 0}, 4, {20, 0, 5}, {-1, 0, 0}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kernel_scope scope;
        CSBALR_Model model;
        BODY* b = Block(SPAposition(-10, -10, 0), SPAposition(10, 10, 10));
        model.CutHexSocket(b, c.pos, c.dir, 4, c.depth);
        ASSERT_TRUE(IsValidSolid(b));
        EXPECT_NEAR(4000 - VolumeOf(b), Hexagon(4) * std::fabs(c.depth), 1e-6);
        EXPECT_NEAR(FirstHit(b, c.rayFrom, c.rayDir), c.hit, 1e-6);
    }
    kernel_scope scope;
    CSBALR_Model model;
    BODY* b = Block(SPAposition(-10, -10, 0), SPAposition(10, 10, 10));
    // A zero depth removes nothing.
    model.CutHexSocket(b, SPAposition(0, 0, 10), SPAvector(0, 0, -1), 4, 0);
    EXPECT_NEAR(VolumeOf(b), 4000, 1e-6);
    // With a zero direction vector no edge is picked.
    EXPECT_EQ(model.PickEdgeSecond(b, SPAposition(0, 0, 5), SPAvector(0, 0, 0)), nullptr);
}
