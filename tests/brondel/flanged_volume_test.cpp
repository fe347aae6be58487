// Flanged bushings whose volume is worked out by hand from the dimensions:
// flange, bolt slots, shank, sprue and relief groove (no nozzle seat, so the
// sprue opens from the nozzle face), and the screws beside them.
#include <gtest/gtest.h>

#include <cmath>

#include "feature_checks.h"
#include "part_build.h"

using namespace brondel_test;

namespace {

// The relief groove under a flange on a shank of diameter D: the ring 2 wide
// and 0.3 deep less what its rounds give back, 0.5 at the flange and 0.3 at
// the far wall (as high as the wall, so the wall is all round).
double Groove(double D) {
    const double rb = D / 2 - 0.3;
    return kPi * (D * D / 4 - rb * rb) * 2 - features::RoundRing(0.5, rb, 1) -
           features::RoundRing(0.3, rb, 1);
}

// Area under the circle of radius R over |x| <= a, beyond y = y0.
double RimSegment(double R, double a, double y0) {
    return a * std::sqrt(R * R - a * a) + R * R * std::asin(a / R) - 2 * a * y0;
}

}  // namespace

TEST(BrondelFlangedVolume, KeesTwoSlotsStraightShank) {
    InstallRoot root(false);
    const Built b = BuildPart(7, "KEES", "KEES16-50", {{"D", "16"}, {"L", "50"}, {"P", "3.5"}, {"A", "2"}});
    ASSERT_EQ(b.leaves.size(), 3u) << b.rec.Message.utf8();
    // A slot: Ø5.5 through, counterbore Ø9 x 5.5 on the 30 circle, opened to the rim.
    const double slot = (kPi * 4.5 * 4.5 / 2 + RimSegment(20, 4.5, 15)) * 5.5 + kPi * 2.75 * 2.75 * 4.5;
    const double flange = kPi * 20 * 20 * 10 - 2 * slot;
    const double shank = kPi * 8 * 8 * 50;
    const double sprue = Frustum(60, 1.75, 1.75 + std::tan(Rad(1)) * 60);
    EXPECT_NEAR(VolumeOf(b.Part()), flange + shank - sprue - Groove(16), 1e-3);
    // The 5 x 12 cap screws: head 8.5 x 5 with a 4 socket 2.5 deep, shank
    // chamfered 0.5 at its end.
    const double screw = kPi * 4.25 * 4.25 * 5 + kPi * 2.5 * 2.5 * 12 -
                         std::sqrt(3.0) / 2 * 16 * 2.5 - 0.125 * 2 * kPi * (2.5 - 0.5 / 3);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(VolumeOf(b.leaves[i].body), screw, 1e-3);
    // The sprue is 3.5 wide at the nozzle face (z = 10), the counterbore
    // floor 5.5 below it beside the bolt hole.
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 0, 5), SPAvector(1, 0, 0)),
                1.75 + std::tan(Rad(1)) * 5, 1e-4);
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 18.5, 11), SPAvector(0, 0, -1)), 6.5, 1e-6);
}

TEST(BrondelFlangedVolume, KeesWithNozzleSeatAndBothGrooveRounds) {
    // KEES16-50 as ordered, engraving off: the seat sphere SR 11 leaves a
    // recess 3 deep, the sprue opens from where the sphere meets its 3.5 wall.
    InstallRoot root(false);
    const Built b = BuildPart(7, "KEES", "KEES16-50",
                              {{"D", "16"}, {"L", "50"}, {"SR", "11"}, {"P", "3.5"}, {"A", "2"}});
    ASSERT_EQ(b.leaves.size(), 3u) << b.rec.Message.utf8();
    EXPECT_TRUE(b.rec.Message.IsEmpty()) << b.rec.Message.utf8();
    const double slot = (kPi * 4.5 * 4.5 / 2 + RimSegment(20, 4.5, 15)) * 5.5 + kPi * 2.75 * 2.75 * 4.5;
    const double SR = 11, seat = 3, a = 1.75;
    const double cap = kPi * seat * seat * (3 * SR - seat) / 3;
    const double z0 = std::sqrt(SR * SR - a * a) - SR + seat;
    // The sprue from z0 to the tip, less the part of it inside the sphere
    // (centred at seat - SR), up to the nozzle face's recess floor at z = seat.
    auto inSphere = [&](double z) { return SR * SR * z - std::pow(z + SR - seat, 3) / 3; };
    const double sprue = Frustum(60 - z0, a, a + std::tan(Rad(1)) * (60 - z0)) -
                         kPi * (inSphere(seat) - inSphere(z0));
    const double expected = kPi * 20 * 20 * 10 - 2 * slot + kPi * 8 * 8 * 50 - cap - sprue - Groove(16);
    // 20346.8983 mm³ for the bushing body alone.
    EXPECT_NEAR(VolumeOf(b.Part()), expected, 1e-3);
}

TEST(BrondelFlangedVolume, KeehHeadAndShank) {
    InstallRoot root(false);
    const Built b = BuildPart(17, "KEEH", "KEEH10-30",
                              {{"T_", "8"}, {"D", "10"}, {"L", "30"}, {"P", "2.5"}, {"A", "2"}});
    ASSERT_EQ(b.leaves.size(), 1u) << b.rec.Message.utf8();
    const double sprue = Frustum(38, 1.25, 1.25 + std::tan(Rad(1)) * 38);
    EXPECT_NEAR(VolumeOf(b.Part()), kPi * 100 * 8 + kPi * 25 * 30 - sprue - Groove(10), 1e-3);
}
