// The rules of the flanged bushings that change what is handed out: bolts
// ordered away or doubled, the sizes a series fixes, the nozzle seat depth,
// the flange alone, and dimensions that cannot make a bushing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "part_build.h"

using namespace brondel_test;

namespace {

const Pairs kKees = {{"D", "16"}, {"L", "50"}, {"SR", "11"}, {"P", "3.5"}, {"A", "2"}};

Pairs With(Pairs dims, const Pairs& more) {
    for (const auto& kv : more) dims.push_back(kv);
    return dims;
}

}  // namespace

TEST(BrondelFlangedRules, BoltsOrderedAwayOrDoubled) {
    // The nozzle face is at z = 10; a slot's counterbore floor 5.5 below it.
    struct Case {
        const char* what;
        Pairs more;
        size_t bodies;
        double onY, onX;  // depth met straight down at (0, 18.5) and (18.5, 0), in the counterbore beside the hole
    };
    const Case cases[] = {
        {"two slots on y", {}, 3, 6.5, 1},
        {"BC: four slots", {{"BC", "1"}}, 5, 6.5, 6.5},
        {"BN: no slots, no screws", {{"BN", "1"}}, 1, 1, 1},
        {"BN wins over BC", {{"BN", "1"}, {"BC", "1"}}, 1, 1, 1},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Built b = BuildPart(7, "KEES", "KEES16-50", With(kKees, c.more));
        ASSERT_EQ(b.leaves.size(), c.bodies) << b.rec.Message.utf8();
        EXPECT_TRUE(IsValidSolid(b.Part()));
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 18.5, 11), SPAvector(0, 0, -1)), c.onY, 1e-6);
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(18.5, 0, 11), SPAvector(0, 0, -1)), c.onX, 1e-6);
    }
}

TEST(BrondelFlangedRules, FixedOrificeSeriesIgnoresSeatAndSprue) {
    // R11 seat, 3.5 orifice and the 40 x 10 flange whatever SR, P, H and T_ say:
    // 2 from the axis the ray meets the seat, not the (narrower) orifice.
    InstallRoot root(false);
    const Built b = BuildPart(6, "KEESE", "KEESE16-50",
                              {{"D", "16"}, {"L", "50"}, {"A", "2"}, {"SR", "20"}, {"P", "8"},
                               {"H", "60"}, {"T_", "20"}});
    ASSERT_EQ(b.leaves.size(), 3u) << b.rec.Message.utf8();
    const Box box = BoxOf(b.Part());
    EXPECT_NEAR(box.hi.x(), 20, 1e-3);
    EXPECT_NEAR(box.hi.z(), 10, 1e-3);
    EXPECT_NEAR(box.lo.z(), -50, 1e-3);
    const double seatZ = 10 - (3 - 11 + std::sqrt(121.0 - 4));
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 2, 11), SPAvector(0, 0, -1)), 11 - seatZ, 1e-6);
}

TEST(BrondelFlangedRules, SeatDepthOfTheSmallFlange) {
    // Nozzle face at z = 8; 5 from the axis an R11 seat s deep lies
    // s - (11 - √96) under it.
    InstallRoot root(false);
    for (double s : {2.0, 3.0}) {
        SCOPED_TRACE(s);
        const Built b = BuildPart(5, "KEEX", "KEEX12-30",
                                  {{"D", "12"}, {"L", "30"}, {"SR", "11"}, {"P", "3"}, {"A", "2"},
                                   {"FC", s > 2 ? "1" : "0"}});
        ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 5, 9), SPAvector(0, 0, -1)),
                    1 + s - (11 - std::sqrt(96.0)), 1e-6);
    }
}

TEST(BrondelFlangedRules, WithoutShankTheFlangeAlone) {
    InstallRoot root(false);
    const Built b = BuildPart(7, "KEES", "KEES-0", With(kKees, {{"L", "0"}}));
    ASSERT_EQ(b.leaves.size(), 3u) << b.rec.Message.utf8();
    EXPECT_TRUE(IsValidSolid(b.Part()));
    const Box box = BoxOf(b.Part());
    EXPECT_NEAR(box.lo.z(), 0, 1e-6);
    EXPECT_NEAR(box.hi.z(), 10, 1e-6);
}

// A shank as wide as the 40 flange or wider is built: the flange sits inside
// the shank's end, and beyond the flange's rim the shank's end face lies on
// z = 0 under the open air.
TEST(BrondelFlangedRules, ShankWiderThanTheFlange) {
    InstallRoot root(false);
    for (const double D : {40.0, 46.0}) {
        SCOPED_TRACE(D);
        const Built b = BuildPart(7, "KEES", "KEES-W", With(kKees, {{"D", std::to_string(D)}}));
        ASSERT_EQ(b.leaves.size(), 3u) << b.rec.Message.utf8();
        for (const asm_leaf& l : b.leaves) EXPECT_TRUE(IsValidSolid(l.body));
        const Box box = BoxOf(b.Part());
        EXPECT_NEAR(box.lo.x(), -D / 2, 1e-6);
        EXPECT_NEAR(box.hi.y(), D / 2, 1e-6);
        EXPECT_NEAR(box.lo.z(), -50, 1e-6);
        EXPECT_NEAR(box.hi.z(), 10, 1e-6);
        // The shank's side, 20 under the flange.
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(D / 2 + 1, 0, -20), SPAvector(-1, 0, 0)), 1, 1e-6);
        if (D > 40)
            EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 21.5, 20), SPAvector(0, 0, -1)), 20, 1e-6);
    }
}

// A flat ordered at or beyond the Ø40 flange's rim cuts nothing, and the part
// number, which would stand on it, is not made: with the marking switched on
// the bushing is the plain one.
TEST(BrondelFlangedRules, FlatBeyondTheRimCutsNothingAndCarriesNoText) {
    double plain = 0;
    {
        InstallRoot root(false);
        const Built b = BuildPart(7, "KEES", "KEES16-50", kKees);
        ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
        plain = VolumeOf(b.Part());
    }
    for (const char* key : {"KC", "WKC"}) {
        for (const char* q : {"20", "25"}) {
            SCOPED_TRACE(std::string(key) + "=" + q);
            for (const bool marked : {false, true}) {
                InstallRoot root(marked);
                const Built b = BuildPart(7, "KEES", "KEES16-50", With(kKees, {{key, q}}));
                ASSERT_EQ(b.leaves.size(), 3u) << b.rec.Message.utf8();
                EXPECT_TRUE(IsValidSolid(b.Part()));
                EXPECT_NEAR(VolumeOf(b.Part()), plain, 1e-6 * plain);
            }
        }
    }
}

// The headed bushing's pin hole lies 15 from the axis, beyond its 20 wide
// head: ordering it changes nothing.
TEST(BrondelFlangedRules, PinHoleBeyondTheHeadCutsNothing) {
    InstallRoot root(false);
    const Pairs keeh = {{"T_", "8"}, {"D", "10"}, {"L", "30"}, {"P", "2.5"}};
    const Built plain = BuildPart(17, "KEEH", "KEEH10-30", keeh);
    const Built pin = BuildPart(17, "KEEH", "KEEH10-30", With(keeh, {{"KP", "1"}}));
    ASSERT_NE(plain.Part(), nullptr) << plain.rec.Message.utf8();
    ASSERT_NE(pin.Part(), nullptr) << pin.rec.Message.utf8();
    EXPECT_TRUE(IsValidSolid(pin.Part()));
    EXPECT_NEAR(VolumeOf(pin.Part()), VolumeOf(plain.Part()), 1e-9 * VolumeOf(plain.Part()));
}

TEST(BrondelFlangedRules, DimensionsThatMakeNoBushingSaySo) {
    struct Case {
        int classType;
        const char* type;
        Pairs dims;
        const char* says;
    };
    const Case cases[] = {
        {7, "KEES", With(kKees, {{"P", "0"}}), "sprue diameter P=0"},
        {7, "KEES", With(kKees, {{"D", "0"}}), "shank diameter D=0"},
        {7, "KEES", With(kKees, {{"D", "3"}}), "does not fit in the shank"},
        {7, "KETS", With(kKees, {{"V", "3"}, {"G", "3"}}), "tip diameter V=3"},
        {7, "KETS", With(kKees, {{"V", "12"}}), "half angle G above 0 (G=0)"},
        {7, "KEES", With(kKees, {{"KC", "6"}}), "flat 6 from the axis"},
        {6, "G-KEESM", {{"H", "50"}, {"T_", "5"}, {"D", "20"}, {"L", "60"}, {"A", "2"}}, "too thin"},
        {6, "G-KEESM", {{"H", "32"}, {"T_", "15"}, {"D", "20"}, {"L", "60"}, {"A", "2"}}, "do not fit"},
        {11, "KETM", {{"H", "40"}, {"T_", "10"}, {"L", "60"}, {"D", "20"}, {"V", "4"}, {"d1", "4.5"},
                      {"R", "4"}, {"tt", "5"}, {"A", "32"}}, "bore d=0"},
        {11, "KETM", {{"H", "40"}, {"T_", "10"}, {"L", "60"}, {"D", "20"}, {"dd", "12"}, {"V", "4"},
                      {"d1", "4.5"}, {"R", "4"}, {"tt", "5"}, {"A", "24"}}, "cut into the shank"},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Built b = BuildPart(c.classType, c.type, "X", c.dims);
        EXPECT_EQ(b.model, nullptr);
        const std::string message = b.rec.Message.utf8();
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.back(), ';');
        EXPECT_EQ(std::count(message.begin(), message.end(), ';'), 1) << message;
    }
}

TEST(BrondelFlangedRules, PartNumberOnTheFlat) {
    // KC = 16: the flat lies 16 from the axis on the -x side of the output,
    // and the number, at most 0.8 · 2·√(400 - 256) = 19.2 long and 2.25 high,
    // is cut 0.1 deep into it: less than its box, more than nothing.
    const Pairs dims = With(kKees, {{"KC", "16"}});
    double plain = 0;
    {
        InstallRoot root(false);
        const Built b = BuildPart(7, "KEES", "KEES16-50", dims);
        ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
        EXPECT_NEAR(BoxOf(b.Part()).lo.x(), -16, 1e-6);
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(-20, 0, 5), SPAvector(1, 0, 0)), 4, 1e-6);
        plain = VolumeOf(b.Part());
    }
    InstallRoot root(true);
    const Built b = BuildPart(7, "KEES", "KEES16-50", dims);
    ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
    EXPECT_TRUE(IsValidSolid(b.Part()));
    const double cut = plain - VolumeOf(b.Part());
    EXPECT_GT(cut, 0.1);
    EXPECT_LT(cut, 19.2 * 2.25 * 0.1);
}

TEST(BrondelFlangedRules, InletThenSprueOpeningToTheTip) {
    // F = 10: the conical inlet narrows from 7 where it leaves the R11 seat
    // to P + 2 = 5.5 at 13 from the nozzle face (z = 10 in the output); the
    // sprue is P = 3.5 wide there and opens at 2° included towards the tip.
    InstallRoot root(false);
    const Built b = BuildPart(1, "KEESA", "KEESA16-50", With(kKees, {{"F", "10"}}));
    ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
    EXPECT_TRUE(IsValidSolid(b.Part()));
    const double z0 = 3 - (11 - std::sqrt(121 - 3.5 * 3.5));  // inlet leaves the seat
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 0, -2), SPAvector(0, 1, 0)),
                3.5 - 0.75 * (12 - z0) / (13 - z0), 1e-6);
    for (double down : {14.0, 40.0}) {
        SCOPED_TRACE(down);
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 0, 10 - down), SPAvector(0, 1, 0)),
                    1.75 + std::tan(Rad(1)) * (down - 13), 1e-6);
    }
}

TEST(BrondelFlangedRules, TipAlterationsAtTheOutputTip) {
    // The tip face of the 50 shank is at z = -50 in the output. Straight
    // down inside the shank from z = -40, 5 off the axis on y: out through
    // the tip face 10 on, through a runner along y sooner by its depth; a
    // collar makes the part 5 longer.
    struct Case {
        const char* what;
        Pairs more;
        double hit, bottom;
    };
    const Case cases[] = {
        {"plain tip", {}, 10, -50},
        {"collar", {{"ZC", "1"}}, 15, -55},
        {"trapezoidal runner 6 wide, 4 deep", {{"AIW", "6"}}, 6, -50},
        {"half-round runner R2", {{"BIR", "2"}}, 8, -50},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Built b = BuildPart(7, "KEES", "KEES16-50", With(kKees, c.more));
        ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
        EXPECT_TRUE(IsValidSolid(b.Part()));
        EXPECT_NEAR(BoxOf(b.Part()).lo.z(), c.bottom, 1e-6);
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 5, -40), SPAvector(0, 0, -1)), c.hit, 1e-6);
    }
}
