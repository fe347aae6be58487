// The dimension-built heating items against values worked out by hand from
// their dimensions (engraving off): volumes, where holes, slots, steps, lugs
// and screws are met by a ray, and the lengths the hexagon-headed fitting
// does not exist in.
#include <gtest/gtest.h>

#include <cmath>

#include "halvik_build.h"

using namespace halvik;

namespace {

// The hexagon-headed fitting: head 8 long, B across the flats; body of
// diameter g to L; bore d through; a 3 cross hole from a flat to the axis
// (what of it lies inside the bore was bored already); a slot 2 wide and 5
// deep across the far end.
double FittingVolume(double B, double L, double g, double d) {
    const double r = 1.5, R = d / 2;
    // Cross hole inside the bore: over the hole's disc, the bore's half-chord
    // sqrt(R^2 - z^2); with z = r sin(t) the integrand is smooth.
    const int n = 400;
    double inBore = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = -kPi / 2 + kPi * i / n;
        const double f = 2 * r * r * std::cos(t) * std::cos(t) *
                         std::sqrt(R * R - r * r * std::sin(t) * std::sin(t));
        inBore += f * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    inBore *= kPi / n / 3;
    const double cross = kPi * r * r * B / 2 - inBore;
    // Part of a disc of radius rho within 1 of its centre line.
    auto strip = [](double rho) { return 2 * (std::sqrt(rho * rho - 1) + rho * rho * std::asin(1 / rho)); };
    const double slot = 5 * (strip(g / 2) - strip(R));
    return 8 * std::sqrt(3.0) / 2 * B * B + kPi * g * g / 4 * (L - 8) - kPi * R * R * L - cross - slot;
}

// The stepped pin: n over 0..5, 0.8 n to 7, n to L - 7, 0.8 n to L.
double PinVolume(double n, double L) {
    const double big = kPi * n * n / 4, small = 0.64 * big;
    return big * 5 + small * 2 + big * (L - 14) + small * 7;
}

Request Item(int classType, const char* order, std::vector<std::pair<const char*, double>> dims) {
    Request q;
    q.classType = classType;
    q.pairs.push_back({L"Order", Wide(order)});
    for (const auto& [k, v] : dims) q.Set(k, v);
    return q;
}

void ExpectValid(BODY* b) {
    ASSERT_NE(b, nullptr);
    std::string why;
    EXPECT_TRUE(api_check_solid(b, &why)) << why;
}

}  // namespace

TEST(HalvikVolume, MatchesTheHandSum) {
    struct Case {
        Request q;
        double volume;
    };
    const Case cases[] = {
        {Item(2, "RGIE6-18", {{"B", 14}, {"L", 18}, {"d", 6.5}}), FittingVolume(14, 18, 11.5, 6.5)},
        {Item(2, "RGIE12-27", {{"B", 27}, {"L", 27}, {"dd", 12.2}, {"d", 3}}), FittingVolume(27, 27, 24.2, 12.2)},
        {Item(28, "TINK5-30", {{"No", 5}, {"L", 30}}), PinVolume(5, 30)},
        // No middle section: the two 0.8 n ends meet at x = 7.
        {Item(28, "TINK6-14", {{"No", 6}, {"L", 14}}), PinVolume(6, 14)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.q.pairs[0].second).utf8());
        const auto built = BuildWithoutEngraving(c.q);
        EXPECT_TRUE(built->messages.empty()) << CString(built->messages.front()).utf8();
        BODY* b = built->Body();
        ExpectValid(b);
        if (b) EXPECT_NEAR(VolumeOf(b), c.volume, 1e-6 * c.volume);
    }
}

TEST(HalvikFitting, CrossHoleAndSlotAfterTheTurn) {
    // L = 25: body 18.7, slot over 20 <= x <= 25. After the 60 degree turn
    // the cross hole runs from the flat whose normal is (0, -cos 60, -sin 60)
    // and the slot lies along (0, cos 60, sin 60).
    const double B = 22, L = 25, g = 18.7;
    const auto built = BuildWithoutEngraving(Item(2, "RGIE10-25", {{"B", B}, {"L", L}, {"d", 10.2}}));
    BODY* b = built->Body();
    ExpectValid(b);
    if (!b) return;
    const double c = std::cos(kPi / 3), s = std::sin(kPi / 3);
    const SPAvector in(0, c, s);
    auto from = [&](double x, double dist) { return SPAposition(x, -c * dist, -s * dist); };
    EXPECT_GT(FirstHit(b, from(4, B / 2 + 1), in), 1 + B / 2) << "into the hole and the bore";
    for (double x : {2.3, 5.7}) EXPECT_NEAR(FirstHit(b, from(x, B / 2 + 1), in), 1, 1e-6) << x;
    // Across the slot the ray meets nothing; beside it the body's surface.
    EXPECT_TRUE(std::isinf(FirstHit(b, from(L - 2.5, g / 2 + 1), in)));
    EXPECT_TRUE(std::isinf(FirstHit(b, from(L - 4.9, g / 2 + 1), in)));
    EXPECT_NEAR(FirstHit(b, from(L - 5.1, g / 2 + 1), in), 1, 1e-6);
    // Off the slot the body is whole up to its end.
    EXPECT_NEAR(FirstHit(b, SPAposition(L - 2.5, 0, -(g / 2 + 1)), SPAvector(0, 0, 1)), 1, 1e-6);
}

TEST(HalvikFitting, LengthWithoutABodyDiameterBuildsNothing) {
    for (double L : {19.0, 25.5, 0.0}) {
        const auto built = BuildWithoutEngraving(Item(2, "RGIE-X", {{"B", 17}, {"L", L}, {"d", 8}}));
        EXPECT_EQ(built->model, nullptr) << L;
        ASSERT_EQ(built->messages.size(), 1u) << L;
        EXPECT_EQ(built->messages[0], L"No body diameter for this length!");
    }
}

TEST(HalvikHexFitting, BoreStepsChamferAndRound) {
    struct Case {
        double L1;
        double stepHit;  // where a ray down between d and D - 2 first meets the bore
    };
    const double B = 17, E = 8, D1 = 14, D = 10, d = 6.6, L = 40;
    for (const Case& c : {Case{10, L - 15 - 10}, Case{0, L - 15}}) {
        SCOPED_TRACE(c.L1);
        const auto built = BuildWithoutEngraving(
            Item(13, "KGIJ", {{"B", B}, {"E", E}, {"D1", D1}, {"D", D}, {"d", d}, {"L", L}, {"L1", c.L1}}));
        EXPECT_TRUE(built->messages.empty());
        BODY* b = built->Body();
        ExpectValid(b);
        if (!b) continue;
        const SPAvector down(0, 0, -1), up(0, 0, 1);
        EXPECT_NEAR(FirstHit(b, SPAposition((d / 2 + (D - 2) / 2) / 2, 0, L + 1), down), L + 1 - c.stepHit, 1e-6);
        EXPECT_NEAR(FirstHit(b, SPAposition(0, (D - 2) / 2 + 0.5, L + 1), down), 16, 1e-6);
        // Chamfer 1 x 1 on the neck's rim: 0.5 in from the rim the end lies 0.5 lower.
        EXPECT_NEAR(FirstHit(b, SPAposition(D1 / 2 - 0.5, 0, L + 1), down), 1.5, 1e-6);
        EXPECT_NEAR(FirstHit(b, SPAposition(0, D1 / 2 - 1.5, L + 1), down), 1, 1e-6);
        // Round 2 at the bore's mouth: 1 out from the bore it rises 2 - sqrt(3).
        EXPECT_NEAR(FirstHit(b, SPAposition(d / 2 + 1, 0, -1), up), 1 + 2 - std::sqrt(3.0), 1e-6);
        EXPECT_NEAR(FirstHit(b, SPAposition(0, -(d / 2 + 2.5), -1), up), 1, 1e-6);
        // The bore goes through: d on the axis.
        EXPECT_TRUE(std::isinf(FirstHit(b, SPAposition(0, 0, -1), up)));
    }
}

TEST(HalvikBandHeater, LugsScrewsAndLead) {
    // D = 100, H = 40: lugs on y = -e with e = sqrt(57.05^2 - 49), screws at
    // z = 10 and 30, the lead ending at z = 140.
    const double D = 100, H = 40, e = std::sqrt(57.05 * 57.05 - 49);
    const auto built = BuildWithoutEngraving(Item(31, "REI100-40", {{"D", D}, {"H", H}}));
    EXPECT_TRUE(built->messages.empty());
    BODY* b = built->Body();
    ExpectValid(b);
    if (!b) return;
    const SPAvector east(1, 0, 0);
    // The lug at x = -7: 3.55 thick at z = 4, necked to 3 at z = 9.
    EXPECT_NEAR(FirstHit(b, SPAposition(-30, -e - 3.3, 4), east), 30 - 7 - std::sqrt(3.55 * 3.55 - 3.3 * 3.3), 1e-6);
    EXPECT_NEAR(FirstHit(b, SPAposition(-30, -e - 2.9, 9), east), 30 - 7 - std::sqrt(9 - 8.41), 1e-6);
    // The screws' heads end at x = -14, at z = 10 and 30; none between.
    for (double z : {10.0, 30.0}) EXPECT_NEAR(FirstHit(b, SPAposition(-30, -e, z), east), 16, 1e-6) << z;
    EXPECT_NEAR(FirstHit(b, SPAposition(-30, -e, 20), east), 30 - 7 - 3.55, 1e-6);
    // The split: 4 wide through the inner 4 of the wall on +y.
    EXPECT_NEAR(FirstHit(b, SPAposition(0, 0, 5), SPAvector(0, 1, 0)), D / 2 + 4, 1e-6);
    EXPECT_NEAR(FirstHit(b, SPAposition(2.5, 0, 5), SPAvector(0, 1, 0)), std::sqrt(D * D / 4 - 6.25), 1e-6);
    // The lead's top end lies at z = 140 on its axis.
    const double lead = D / 25;
    EXPECT_NEAR(FirstHit(b, SPAposition(0, D / 2 + 4.5 + lead, 150), SPAvector(0, 0, -1)), 10, 1e-6);
}
