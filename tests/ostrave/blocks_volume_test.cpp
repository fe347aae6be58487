// Volumes of two block series against sums worked out by hand from their
// dimensions (engraving off): the retaining plate and the locking block with
// horizontal holes.
#include <gtest/gtest.h>

#include <functional>

#include "block_build.h"

using namespace blocks;

namespace {

struct Case {
    const char* name;
    int classType;
    const char* type;
    std::vector<std::pair<const char*, double>> dims;
    double volume;
};

Request RequestFor(const Case& c) {
    Request q;
    q.classType = c.classType;
    q.Set("Type", c.type).Set("Order", c.name);
    for (const auto& [k, v] : c.dims) q.Set(k, v);
    return q;
}

// The retaining plate, 8 thick: per end a slot 9 wide from 2.5 up, running
// from the hole axis to the end, the counterbore's other half (diameter 9) and
// the hole (diameter 5.5) below the slot; a chamfer C on each vertical corner.
double PlateVolume(double L, double W, double P, double C) {
    const double perEnd = (L / 2 - P / 2) * 9 * 5.5 + kPi * 4.5 * 4.5 / 2 * 5.5 + kPi * 2.75 * 2.75 * 2.5;
    return L * W * 8 - 2 * perEnd - 4 * C * C / 2 * 8;
}

// The locking block: A wide, L long, T high, its -x end slanted by G below -E,
// the lower edge of the slope rounded 2 (faces meeting at 90° + G).
double LockingBlockVolume(double L, double A, double T, double E, double G) {
    const double wedge = (T - E) * (T - E) * std::tan(Rad(G)) / 2 * A;
    const double inner = Rad(90 + G);
    const double round = 2 * 2 * (1 / std::tan(inner / 2) - (kPi - inner) / 2) * A;
    return L * A * T - wedge - round;
}

// A horizontal hole of diameter d from where the block starts at depth B
// (the vertical end face above -E, the slope below it) to x = xEnd.
double HorizontalHole(double d, double L, double E, double G, double B, double xEnd) {
    const double xStart = -L / 2 + (B > E ? (B - E) * std::tan(Rad(G)) : 0);
    return kPi * d * d / 4 * (xEnd - xStart);
}

const Case kCases[] = {
    {"DOBRA60-15", 6, "DOBRA", {{"L", 60}, {"W", 15}, {"P", 40}, {"C", 1}}, PlateVolume(60, 15, 40, 1)},
    {"DOBRA80-14", 6, "DOBRA", {{"L", 80}, {"W", 14}, {"P", 60}, {"C", 1.5}}, PlateVolume(80, 14, 60, 1.5)},
    {"DOBRA50-12", 6, "DOBRA", {{"L", 50}, {"W", 12}, {"P", 30}, {"C", 0}}, PlateVolume(50, 12, 30, 0)},
    // M8: clearance 9 up to 9 from the +x end, counterbore 14 over the last 9;
    // the hole lies wholly below -E, so it starts on the slope.
    {"BELMA8-25-50", 12, "BELMA",
     {{"A", 25}, {"L", 50}, {"T", 30}, {"E", 10}, {"G", 10}, {"B", 18}, {"M", 8}},
     LockingBlockVolume(50, 25, 30, 10, 10) - HorizontalHole(9, 50, 10, 10, 18, 25 - 9) -
         kPi * 14 * 14 / 4 * 9},
    // M6 (standard counterbore 11 by 6.5, clearance 6.6), the hole wholly
    // above -E, so it starts on the square part of the end.
    {"BELMA6-20-40", 12, "BELMA",
     {{"A", 20}, {"L", 40}, {"T", 30}, {"E", 20}, {"G", 10}, {"B", 8}, {"M", 6}},
     LockingBlockVolume(40, 20, 30, 20, 10) - HorizontalHole(6.6, 40, 20, 10, 8, 20 - 6.5) -
         kPi * 11 * 11 / 4 * 6.5},
    // Tapped: two drills of 0.85·M through, 10 in from the sides.
    {"BELMAT10-40-60", 12, "BELMA-T",
     {{"A", 40}, {"L", 60}, {"T", 35}, {"E", 12}, {"G", 10}, {"B", 17}, {"aa", 10}, {"M", 10}},
     LockingBlockVolume(60, 40, 35, 12, 10) - 2 * HorizontalHole(8.5, 60, 12, 10, 17, 30)},
};

}  // namespace

TEST(OstraveBlockVolume, MatchesTheHandSum) {
    RootSwitch root(RootWithoutEngraving());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto built = BuildBlock(RequestFor(c));
        BODY* b = built->Body();
        ASSERT_NE(b, nullptr);
        std::string why;
        EXPECT_TRUE(api_check_solid(b, &why)) << why;
        EXPECT_NEAR(VolumeOf(b), c.volume, 1e-5 * c.volume);
    }
}
