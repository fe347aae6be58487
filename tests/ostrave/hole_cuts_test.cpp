// The tapped hole and the hexagon socket cut into a 40 mm cube from the
// middle of one face, along each axis direction: the volume they remove
// worked out by hand, and the socket's flats and corners found with rays.
#include <gtest/gtest.h>

#include <cmath>

#include "block_build.h"

using namespace blocks;

namespace {

struct Face {
    SPAposition point;  // middle of the face the cut starts on
    SPAvector axis;     // into the cube
};
const Face kFaces[] = {
    {{0, 0, 20}, {0, 0, -1}}, {{0, 0, -20}, {0, 0, 1}}, {{20, 0, 0}, {-1, 0, 0}},
    {{-20, 0, 0}, {1, 0, 0}}, {{0, 20, 0}, {0, -1, 0}}, {{0, -20, 0}, {0, 1, 0}},
};

BODY* Cube() {
    BODY* cube = nullptr;
    api_solid_block(SPAposition(-20, -20, -20), SPAposition(20, 20, 20), cube);
    return cube;
}

// Thread M deep L1 with its 45-degree run-out 0.075·M long, the tap drill
// (0.85·M) on to L2 ending in a 118-degree point.
double TapHoleVolume(double M, double L1, double L2) {
    const double r = M / 2, rd = 0.85 * M / 2, k = 0.075 * M;
    const double f = L2 - std::tan(Rad(31)) * rd;
    const double runout = kPi * k / 3 * (r * r + r * rd + rd * rd);
    return kPi * r * r * L1 + runout + kPi * rd * rd * (f - L1 - k) + kPi * rd * rd * (L2 - f) / 3;
}

}  // namespace

TEST(OstraveHoleCuts, TapHoleAlongEachAxis) {
    struct Case {
        double M, L1, L2;
    };
    const Case cases[] = {{8, 12, 17}, {10, 15, 20}, {6, 9, 25}};
    for (const Case& c : cases)
        for (const Face& f : kFaces) {
            SCOPED_TRACE("M" + std::to_string(c.M) + " axis " + std::to_string(f.axis.x()) + "," +
                         std::to_string(f.axis.y()) + "," + std::to_string(f.axis.z()));
            kernel_scope scope;
            CAP_Model model;
            BODY* cube = Cube();
            model.CutTapHole(cube, f.point, f.axis, c.M, c.L1, c.L2);
            std::string why;
            EXPECT_TRUE(api_check_solid(cube, &why)) << why;
            const double hole = TapHoleVolume(c.M, c.L1, c.L2);
            EXPECT_NEAR(40 * 40 * 40 - VolumeOf(cube), hole, 1e-6 * hole);
            // Down the axis from 1 outside: the drill point's tip at L2.
            const SPAposition start = f.point - f.axis;
            EXPECT_NEAR(FirstHit(cube, start, f.axis), 1 + c.L2, 1e-3);
            EXPECT_TRUE(model.m_strMessage.IsEmpty());
        }
}

TEST(OstraveHoleCuts, HexagonSocketAlongEachAxis) {
    // Flats s apart on the first cross axis, corners s/√3 out on the second;
    // depth h, or s when h is not positive.
    struct Case {
        double s, h, depth;
    };
    const Case cases[] = {{6, 10, 10}, {8, 0, 8}, {5, -3, 5}};
    for (const Case& c : cases)
        for (const Face& f : kFaces) {
            SCOPED_TRACE("s=" + std::to_string(c.s) + " h=" + std::to_string(c.h) + " axis " +
                         std::to_string(f.axis.x()) + "," + std::to_string(f.axis.y()) + "," +
                         std::to_string(f.axis.z()));
            kernel_scope scope;
            CAP_Model model;
            BODY* cube = Cube();
            model.CutHexHole(cube, f.point, f.axis, c.s, c.h);
            std::string why;
            EXPECT_TRUE(api_check_solid(cube, &why)) << why;
            const double socket = std::sqrt(3.0) / 2 * c.s * c.s * c.depth;
            EXPECT_NEAR(40 * 40 * 40 - VolumeOf(cube), socket, 1e-6 * socket);
            EXPECT_NEAR(FirstHit(cube, f.point - f.axis, f.axis), 1 + c.depth, 1e-6);
        }
}

TEST(OstraveHoleCuts, HexagonSocketFlatsAndCorners) {
    // Straight down into a socket cut from the top: flats at x = ±s/2,
    // corners at y = ±s/√3.
    const double s = 6, h = 10, corner = s / std::sqrt(3.0);
    kernel_scope scope;
    CAP_Model model;
    BODY* cube = Cube();
    model.CutHexHole(cube, SPAposition(0, 0, 20), SPAvector(0, 0, -1), s, h);
    const SPAvector down(0, 0, -1);
    for (double sign : {-1.0, 1.0}) {
        EXPECT_NEAR(FirstHit(cube, SPAposition(sign * (s / 2 - 0.1), 0, 21), down), 1 + h, 1e-6);
        EXPECT_NEAR(FirstHit(cube, SPAposition(sign * (s / 2 + 0.1), 0, 21), down), 1, 1e-6);
        EXPECT_NEAR(FirstHit(cube, SPAposition(0, sign * (corner - 0.1), 21), down), 1 + h, 1e-6);
        EXPECT_NEAR(FirstHit(cube, SPAposition(0, sign * (corner + 0.1), 21), down), 1, 1e-6);
    }
}
