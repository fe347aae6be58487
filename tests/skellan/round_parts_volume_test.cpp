// The stepped screw and the bushing worked out by hand from their dimensions:
// volume, and where rays first meet the socket, the undercut and each chamfer.
#include <gtest/gtest.h>

#include <cmath>

#include "round_build.h"

using namespace skellan_test;

namespace {

const double kTan10 = std::tan(10 * kPi / 180), kTan15 = std::tan(15 * kPi / 180);

// Volume of the ring a chamfer takes off a round edge of radius R: a right
// triangle of legs a (across) and b (along the axis) turned about the axis,
// its centroid a/3 inside the edge (outward = false: the edge of a bore).
double ChamferRing(double R, double a, double b, bool outward = true) {
    return a * b / 2 * 2 * kPi * (outward ? R - a / 3 : R + a / 3);
}

}  // namespace

TEST(SkellanRoundParts, SteppedScrewByHand) {
    // Shoulder 10 x 20, undercut 6.8 x 2, thread 8 x 10: 32 long. Socket 5
    // across flats, 4 deep, pointed to x = 6. Chamfers 0.5 at the head and
    // the shoulder, 0.6 at the thread end.
    InstallRoot root(false);
    const Built b = BuildPart(2, L"FOWTA", L"FOWTA10-20",
                              Dims({L"L=20", L"D=10", L"M=8", L"ll=12", L"B=5", L"H=4"}));
    ASSERT_NE(b.Body(), nullptr) << b.rec.Message.utf8();
    EXPECT_TRUE(api_check_solid(b.Body()));

    const double hexArea = std::sqrt(3.0) / 2 * 5 * 5;
    const double turned = kPi * (25 * 20 + 3.4 * 3.4 * 2 + 16 * 10);
    const double socket = hexArea * 4 + hexArea * 2 / 3;
    const double chamfers = 2 * ChamferRing(5, 0.5, 0.5) + ChamferRing(4, 0.6, 0.6);
    EXPECT_NEAR(b.Volume(), turned - socket - chamfers, 1e-3);

    BODY* s = b.Body();
    // Down the axis into the socket: its point at x = 6.
    EXPECT_NEAR(FirstHit(s, SPAposition(-1, 0, 0), SPAvector(1, 0, 0)), 7, 1e-6);
    // Across the socket 2 deep: a flat at 2.5 towards +y, a corner at 5/√3 towards -z.
    EXPECT_NEAR(FirstHit(s, SPAposition(2, 0, 0), SPAvector(0, 1, 0)), 2.5, 1e-6);
    EXPECT_NEAR(FirstHit(s, SPAposition(2, 0, 0), SPAvector(0, 0, -1)), 5 / std::sqrt(3.0), 1e-6);
    // The undercut, 6.8 across, 1 behind the shoulder.
    EXPECT_NEAR(FirstHit(s, SPAposition(21, 10, 0), SPAvector(0, -1, 0)), 10 - 3.4, 1e-6);
    // Halfway up each chamfer: head (0.5), shoulder (0.5) and thread end (0.6).
    EXPECT_NEAR(FirstHit(s, SPAposition(-1, 4.75, 0), SPAvector(1, 0, 0)), 1.25, 1e-6);
    EXPECT_NEAR(FirstHit(s, SPAposition(21, 0, 4.75), SPAvector(-1, 0, 0)), 1.25, 1e-6);
    EXPECT_NEAR(FirstHit(s, SPAposition(33, -3.7, 0), SPAvector(-1, 0, 0)), 1.3, 1e-6);
}

TEST(SkellanRoundParts, BushingByHand) {
    // Tube 20 across, bore 12, 25 long. The across distance of each chamfer
    // lies in the end face: outside top tan 15° by 1, outside bottom 0.5 by
    // 0.5, bore top tan 10° by 1, bore bottom tan 15° by 3.
    InstallRoot root(false);
    const Built b = BuildPart(9, L"GIDRO", L"GIDRO20-12-25", Dims({L"D=20", L"dd=12", L"L=25"}));
    ASSERT_NE(b.Body(), nullptr) << b.rec.Message.utf8();
    EXPECT_TRUE(api_check_solid(b.Body()));

    const double tube = kPi * (100 - 36) * 25;
    const double chamfers = ChamferRing(10, kTan15, 1) + ChamferRing(10, 0.5, 0.5) +
                            ChamferRing(6, kTan10, 1, false) + ChamferRing(6, kTan15, 3, false);
    EXPECT_NEAR(b.Volume(), tube - chamfers, 1e-3);

    // Rays along the axis halfway across each chamfer meet it halfway along.
    BODY* s = b.Body();
    const SPAvector down(0, 0, -1), up(0, 0, 1);
    EXPECT_NEAR(FirstHit(s, SPAposition(0, 10 - kTan15 / 2, 26), down), 1.5, 1e-6);
    EXPECT_NEAR(FirstHit(s, SPAposition(0, 9.75, -1), up), 1.25, 1e-6);
    EXPECT_NEAR(FirstHit(s, SPAposition(0, -(6 + kTan10 / 2), 26), down), 1.5, 1e-6);
    EXPECT_NEAR(FirstHit(s, SPAposition(-(6 + kTan15 / 2), 0, -1), up), 2.5, 1e-6);
}

TEST(SkellanRoundParts, BushingWithoutWallSaysSo) {
    InstallRoot root(false);
    for (const wchar_t* bore : {L"dd=20", L"dd=24"}) {
        const Built b = BuildPart(9, L"GIDRO", L"GIDRO20", Dims({L"D=20", bore, L"L=25"}));
        EXPECT_EQ(b.model, nullptr) << CString(bore).utf8();
        EXPECT_EQ(b.rec.Message.utf8(),
                  "The bore dd is not smaller than the outside diameter D: no bushing;");
    }
}
