// Features machined where the part actually is: the "MC" tapped hole in the
// end face as built, the "WKC" flats along the body of a necked pin, and the
// round between neck and body even where it is as high as the shoulder.
// Volumes worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "quorrin_build.h"

using namespace quorrin;

namespace {

double Frustum(double h, double r1, double r2) { return kPi * h / 3 * (r1 * r1 + r1 * r2 + r2 * r2); }

// Tapped-hole tool: thread M deep L, a 0.5 run-out to the tap drill 0.85 M,
// the drill on to L + 2 and its 120-degree point.
double TapVolume(double M, double L) {
    const double r0 = M / 2, r = 0.85 * M / 2, tip = r * std::sqrt(3.0) / 3;
    return kPi * r0 * r0 * L + Frustum(0.5, r0, r) + kPi * r * r * 1.5 + kPi * r * r * tip / 3;
}
double TapReach(double M, double L) { return L + 2 + 0.85 * M / 2 * std::sqrt(3.0) / 3; }

// Circle of radius r beyond a chord at distance m from its centre.
double Segment(double r, double m) { return r * r * std::acos(m / r) - m * std::sqrt(r * r - m * m); }

// The pin with a lead-in neck: lead-in cone over 7, neck d1 to l, body D x L,
// end step d2 to 2l + L with its last 3 coned; a round R in the corner between
// neck and body adds its quarter-round fillet, turned round the neck.
double NeckedPinVolume(double d1, double l, double D, double L, double d2, double R) {
    const double r0 = (d1 - 2 * 7 * kPi / 18) / 2, rEnd = (d2 - 2 * 3 * kPi / 9) / 2;
    const double fillet = R * R * (1 - kPi / 4) * 2 * kPi *
                          (d1 / 2 + R * (10 - 3 * kPi) / (12 - 3 * kPi));
    return Frustum(7, r0, d1 / 2) + kPi * d1 * d1 / 4 * (l - 7) + kPi * D * D / 4 * L +
           kPi * d2 * d2 / 4 * (l - 3) + Frustum(3, d2 / 2, rEnd) + fillet;
}

void ExpectValid(const Result& built, const char* what) {
    ASSERT_NE(built.Body(), nullptr) << what;
    std::string why;
    EXPECT_TRUE(api_check_solid(built.Body(), &why)) << what << ": " << why;
}

}  // namespace

TEST(QuorrinEndFeatures, TappedHoleGoesIntoTheEndFaceAsBuilt) {
    // Shaft 20 x 60, M6 12 deep in the start face; "MC" with d2 = 10 asks for
    // M6 12 deep in the end face at x = 60, not at L + 2·l beyond the part.
    const auto built = BuildWithoutEngraving(
        Part(1, {{"D", 20}, {"L", 60}, {"M", 6}, {"l", 12}, {"MC", 1}, {"d2", 10}}));
    ExpectValid(*built, "WIRA with MC");
    EXPECT_TRUE(built->messages.empty());
    const double mouth = kPi * (3 + 1.0 / 3), rim = kPi * (10 - 1.0 / 3);
    const double expected = kPi * 100 * 60 - 2 * TapVolume(6, 12) - mouth - rim;
    EXPECT_NEAR(VolumeOf(built->Body()), expected, 1e-6 * expected);
    EXPECT_NEAR(FirstHit(built->Body(), SPAposition(70, 0, 0), SPAvector(-1, 0, 0)),
                10 + TapReach(6, 12), 1e-4);
}

TEST(QuorrinEndFeatures, FlatsRunAlongTheBodyOfANeckedPin) {
    // WISDO: body 16 x 40 from x = 20 to 60. Flats 6 from the axis ("WKC" 6)
    // take two segments of the body over its whole length and leave the
    // neck (radius 4) and the end step (radius 5) alone.
    const Request plain = Part(6, {{"d1", 8}, {"l", 20}, {"D", 16}, {"L", 40}, {"d2", 10}, {"R", 1}});
    Request flats = plain;
    flats.Set("WKC", 6);
    const auto before = BuildWithoutEngraving(plain);
    const auto after = BuildWithoutEngraving(flats);
    ExpectValid(*before, "WISDO");
    ExpectValid(*after, "WISDO with WKC");
    EXPECT_TRUE(after->messages.empty());
    EXPECT_NEAR(VolumeOf(before->Body()), NeckedPinVolume(8, 20, 16, 40, 10, 1), 1e-6 * 10000);
    EXPECT_NEAR(VolumeOf(before->Body()) - VolumeOf(after->Body()), 2 * Segment(8, 6) * 40, 1e-6 * 10000);
    for (double x : {20.5, 40.0, 59.5})
        for (double side : {1.0, -1.0})
            EXPECT_NEAR(FirstHit(after->Body(), SPAposition(x, 0, 20 * side), SPAvector(0, 0, -side)), 14, 1e-6)
                << "x = " << x;
}

TEST(QuorrinEndFeatures, NeckRoundAsHighAsTheShoulderOrNotAtAll) {
    // Neck 10, body 20: a round of 5 is as high as the shoulder; it runs out
    // on the body's rim and is there. Neck 8, body 16: a round of 5 does not
    // fit on the 4 high shoulder; the pin comes back without it, and the
    // message says which step could not be made.
    const auto fits = BuildWithoutEngraving(
        Part(6, {{"d1", 10}, {"l", 25}, {"D", 20}, {"L", 60}, {"d2", 12}, {"R", 5}}));
    ExpectValid(*fits, "round 5 on a 5 high shoulder");
    EXPECT_TRUE(fits->messages.empty()) << CString(fits->messages[0]).utf8();
    EXPECT_NEAR(VolumeOf(fits->Body()), NeckedPinVolume(10, 25, 20, 60, 12, 5), 1e-6 * 20000);
    // Half-way round the fillet, centred at x = 20, r = 10: 5 - 5·cos 30° in
    // front of the shoulder.
    EXPECT_NEAR(FirstHit(fits->Body(), SPAposition(0, 0, 7.5), SPAvector(1, 0, 0)),
                20 + std::sqrt(25 - 6.25), 1e-6);

    const auto misses = BuildWithoutEngraving(
        Part(6, {{"d1", 8}, {"l", 20}, {"D", 16}, {"L", 40}, {"d2", 10}, {"R", 5}}));
    ExpectValid(*misses, "round 5 on a 4 high shoulder");
    ASSERT_EQ(misses->messages.size(), 1u);
    EXPECT_EQ(std::wstring(misses->messages[0]).rfind(L"Error in api_kvz_round_edge:", 0), 0u)
        << CString(misses->messages[0]).utf8();
    EXPECT_NEAR(VolumeOf(misses->Body()), NeckedPinVolume(8, 20, 16, 40, 10, 0), 1e-6 * 10000);
}
