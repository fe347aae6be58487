// The stretches along z measured on small bodies of known sections: the
// length they insert or take out, the volume that follows from it, and a
// valid closed solid (a gap left by a slab too short would show as a smaller
// volume).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ShapeSteps.h"
#include "StretchSteps.h"
#include "geometry_test_support.h"

using shape_steps::kPi;
using shape_steps::ShiftCoreAlongZ;
using shape_steps::StretchAlongZ;
using shape_steps::StretchCoreAlongZ;

namespace {

BODY* Rod(double z1, double z2, double r) {
    BODY* b = nullptr;
    EXPECT_TRUE(api_solid_cylinder_cone(SPAposition(0, 0, z1), SPAposition(0, 0, z2), r, r, r, nullptr, b).ok());
    return b;
}

// A shaft 10 across over z = 0..30 under a head 16 across over 30..40.
BODY* ShaftAndHead() {
    BODY* body = Rod(0, 30, 5);
    EXPECT_TRUE(api_unite(Rod(30, 40, 8), body).ok());
    return body;
}

// A block 20 x 20 over z = -20..20 with a rod 6 across running through it
// and standing 20 out of each end.
BODY* BlockOnRod() {
    BODY* body = Block(SPAposition(-10, -10, -20), SPAposition(10, 10, 20));
    EXPECT_TRUE(api_unite(Rod(-40, 40, 3), body).ok());
    return body;
}

::testing::AssertionResult Valid(BODY* b) {
    std::string why;
    if (api_check_solid(b, &why)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << why;
}

class StretchSteps : public GeometryTest {};

TEST_F(StretchSteps, StretchInsertsExactlyTheLengthAskedAtThePlane) {
    struct Case {
        double z0, b, c;
        int doublings;
        double shaft, head;  // lengths after the stretch
    };
    const Case cases[] = {
        {20, 0, 0.1, 12, 30, 10},      // nothing to add: the body as it was
        {20, 15, 1, 12, 45, 10},       // in the shaft
        {35, 100, 2, 0, 30, 110},      // in the head, doubled only as far as needed
        {20, 409.5, 0.1, 12, 439.5, 10},  // the whole fill of twelve doublings
        {20, 500, 0.1, 12, 530, 10},   // beyond it: doubled on, no gap
        {20, -5, 1, 12, 25, 10},       // a negative length moves the head down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        BODY* body = ShaftAndHead();
        ASSERT_TRUE(StretchAlongZ(body, c.z0, c.b, c.c, c.doublings));
        EXPECT_TRUE(Valid(body));
        ExpectBox(body, SPAposition(-8, -8, 0), SPAposition(8, 8, 40 + c.b), 1e-5);
        EXPECT_NEAR(Volume(body), kPi * (25 * c.shaft + 64 * c.head), 1e-6 * Volume(body));
    }
}

TEST_F(StretchSteps, CoreStretchLengthensOnlyTheCore) {
    struct Case {
        double z0, b, c;
        int doublings;
    };
    // The rod's upper end goes up by b; the block keeps its place and length.
    const Case cases[] = {
        {10, 0, 0.4, 11},
        {10, 8, 0.4, 11},
        {30, 30, 0.4, 11},
        {30, 30, 0.01, 11},  // beyond 2047 slabs: doubled on
    };
    const double block = 20 * 20 * 40 + kPi * 9 * 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b) + " in slabs of " + std::to_string(c.c));
        BODY* body = BlockOnRod();
        ASSERT_TRUE(StretchCoreAlongZ(body, c.z0, c.b, c.c, 6, c.doublings));
        EXPECT_TRUE(Valid(body));
        ExpectBox(body, SPAposition(-10, -10, -40), SPAposition(10, 10, 40 + c.b), 1e-5);
        EXPECT_NEAR(Volume(body), block + kPi * 9 * c.b, 1e-6 * block);
    }
}

TEST_F(StretchSteps, ShiftTakesTheLengthOutOnTheSideTheFlagNames) {
    struct Case {
        const char* why;
        int flag;
        double c, d;
        double low, high;  // the body's ends along z afterwards
        bool whole;        // the whole body shortened, else only the rod
    };
    const Case cases[] = {
        {"whole, below the plane", 1, 10000, 10000, -25, 40, true},
        {"whole, above the plane", 0, 10000, 10000, -40, 25, true},
        {"core, its lower end up", 1, 10000, 3, -25, 40, false},
        {"core, its upper end down", 0, 3, 10000, -40, 25, false},
    };
    const double before = 20 * 20 * 40 + kPi * 9 * 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        BODY* body = BlockOnRod();
        ASSERT_TRUE(ShiftCoreAlongZ(body, 0, 15, c.flag, c.c, c.d));
        EXPECT_TRUE(Valid(body));
        ExpectBox(body, SPAposition(-10, -10, c.low), SPAposition(10, 10, c.high), 1e-5);
        const double lost = c.whole ? 15 * 400 : kPi * 9 * 15;
        EXPECT_NEAR(Volume(body), before - lost, 1e-6 * before);
    }
}

// A bore 6 across along x crossing the plane: the section just below the
// plane is the block less a strip 6 wide, carried through the whole length.
TEST_F(StretchSteps, BoreCrossingThePlaneRunsThroughTheInsertedLength) {
    BODY* body = Block(SPAposition(-10, -10, 0), SPAposition(10, 10, 20));
    BODY* bore = nullptr;
    ASSERT_TRUE(api_solid_cylinder_cone(SPAposition(-10, 0, 10), SPAposition(10, 0, 10), 3, 3, 3, nullptr, bore).ok());
    ASSERT_TRUE(api_subtract(bore, body).ok());
    ASSERT_TRUE(StretchAlongZ(body, 10, 400, 0.1, 12));
    EXPECT_TRUE(Valid(body));
    ExpectBox(body, SPAposition(-10, -10, 0), SPAposition(10, 10, 420), 1e-5);
    const double before = 20 * 20 * 20 - kPi * 9 * 20;
    EXPECT_NEAR(Volume(body), before + 400 * (400 - 6 * 20), 1e-6 * Volume(body));
}

TEST_F(StretchSteps, RefusedSizesLeaveTheBodyAsItWas) {
    BODY* body = ShaftAndHead();
    BODY* const before = body;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(StretchAlongZ(body, 20, 5, 0, 12));
    EXPECT_FALSE(StretchAlongZ(body, 20, inf, 1, 12));
    EXPECT_FALSE(StretchCoreAlongZ(body, 20, -5, 1, 6, 11));
    EXPECT_FALSE(StretchCoreAlongZ(body, 20, 5, 1, 0, 11));
    EXPECT_FALSE(ShiftCoreAlongZ(body, 0, -5, 1, 10, 10));
    EXPECT_FALSE(ShiftCoreAlongZ(body, 0, 5, 0, 0, 10));
    EXPECT_EQ(body, before);
    EXPECT_NEAR(Volume(body), kPi * (25 * 30 + 64 * 10), 1e-6);
    BODY* none = nullptr;
    EXPECT_FALSE(StretchAlongZ(none, 0, 5, 1, 12));
}

}  // namespace
