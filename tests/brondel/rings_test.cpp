// Locating and spacer rings against values worked out by hand: volumes, the
// counterbore depths and hole positions met by rays, the lead-in chamfer, the
// series that fix their own sizes, and rings that cannot be made.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "part_build.h"

using namespace brondel_test;

namespace {

const Pairs kJnek = {{"D", "100"}, {"T_", "15"}, {"tt", "6"}, {"dd", "36"},
                     {"A", "70"},  {"d2", "6.6"}, {"d1", "11"}};

// A chamfer a across by b along the edge of a ring of radius r.
double Chamfer(double a, double b, double r) { return a * b / 2 * 2 * kPi * (r - a / 3); }

}  // namespace

TEST(BrondelRingsVolume, SpacerRing) {
    InstallRoot root(false);
    const Built b = BuildPart(12, "LKSK", "LKSK120-10",
                              {{"H", "120"}, {"T_", "10"}, {"D", "60"}, {"dd", "9"}, {"B", "100"}});
    ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
    EXPECT_NEAR(VolumeOf(b.Part()), kPi * (60 * 60 - 30 * 30 - 4 * 4.5 * 4.5) * 10, 1e-3);
    // Holes on the axes at 50, none between.
    EXPECT_EQ(FirstHit(b.Part(), SPAposition(50, 0, 11), SPAvector(0, 0, -1)), std::numeric_limits<double>::infinity());
    EXPECT_EQ(FirstHit(b.Part(), SPAposition(0, -50, 11), SPAvector(0, 0, -1)), std::numeric_limits<double>::infinity());
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(35.36, 35.36, 11), SPAvector(0, 0, -1)), 1, 1e-6);
}

TEST(BrondelRingsVolume, LocatingRingWithTwoCounterboredHoles) {
    InstallRoot root(false);
    const Built b = BuildPart(14, "JNEK", "JNEK100-15", kJnek);
    ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
    // Counterbores 15 - 6 = 9 deep; the 30-degree lead-in 1 across and
    // 1/tan 30° along the rim, 0.5 x 0.5 at the other end.
    const double hole = kPi * 3.3 * 3.3 * 15 + kPi * (5.5 * 5.5 - 3.3 * 3.3) * 9;
    const double expected = kPi * (50 * 50 - 18 * 18) * 15 - 2 * hole -
                            Chamfer(1, 1 / std::tan(Rad(30)), 50) - Chamfer(0.5, 0.5, 50);
    EXPECT_NEAR(VolumeOf(b.Part()), expected, 0.01);
    // The ring is handed out turned over: the counterbores and the lead-in
    // open in its top face z = 15.
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 39.5, 16), SPAvector(0, 0, -1)), 10, 1e-6);
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(39.5, 0, 16), SPAvector(0, 0, -1)), 1, 1e-6);
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 49.5, 16), SPAvector(0, 0, -1)),
                1 + 0.5 / std::tan(Rad(30)), 1e-6);
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 49.75, -1), SPAvector(0, 0, 1)), 1.25, 1e-6);
}

// A thickness under the head t of the whole ring or more leaves no
// counterbore: the bolt holes go plain through.
TEST(BrondelRingsVolume, LocatingRingWithoutCounterbores) {
    InstallRoot root(false);
    for (const char* tt : {"15", "20"}) {
        SCOPED_TRACE(tt);
        Pairs dims = kJnek;
        dims[2] = {"tt", tt};
        const Built b = BuildPart(14, "JNEK", "JNEK100-15", dims);
        ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
        EXPECT_TRUE(IsValidSolid(b.Part()));
        EXPECT_EQ(b.rec.Message.utf8(), "");
        const double expected = kPi * (50 * 50 - 18 * 18) * 15 - 2 * kPi * 3.3 * 3.3 * 15 -
                                Chamfer(1, 1 / std::tan(Rad(30)), 50) - Chamfer(0.5, 0.5, 50);
        EXPECT_NEAR(VolumeOf(b.Part()), expected, 0.01);
        // Beside the hole, where the counterbore would be, the top face.
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 39.5, 16), SPAvector(0, 0, -1)), 1, 1e-6);
        EXPECT_EQ(FirstHit(b.Part(), SPAposition(0, 35, 16), SPAvector(0, 0, -1)),
                  std::numeric_limits<double>::infinity());
    }
}

TEST(BrondelRings, SeriesRules) {
    struct Case {
        const char* type;
        Pairs more;
        SPAposition from;
        double hit;  // straight down from 1 above the top
        double top;
    };
    const Case cases[] = {
        // Four holes: a counterbore on the x axis too.
        {"JNEW", {}, SPAposition(39.5, 0, 16), 10, 15},
        // 20 high with 17 deep counterbores whatever T_ and t say; the spigot
        // D = 100 under the D1 = 120 flange is now on top, 10 high.
        {"JNZ", {{"D1", "120"}, {"dd1", "11"}, {"T_", "30"}, {"tt", "3"}}, SPAposition(0, 39.5, 21), 18, 20},
        {"JNZ", {{"D1", "120"}, {"dd1", "11"}}, SPAposition(0, 55, 21), 11, 20},
        // The lead-in bore, turned over: B = 36 for the bottom 5, widening at
        // 45° to the top, so 19 from the axis it is met 6 up.
        {"JNUK", {{"B", "36"}, {"tt", "6.5"}}, SPAposition(0, 19, 16), 10, 15},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Pairs dims = kJnek;
        for (const auto& kv : c.more) dims.push_back(kv);
        const Built b = BuildPart(14, c.type, "R", dims);
        ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
        EXPECT_TRUE(IsValidSolid(b.Part()));
        EXPECT_NEAR(BoxOf(b.Part()).hi.z(), c.top, 1e-6);
        EXPECT_NEAR(FirstHit(b.Part(), c.from, SPAvector(0, 0, -1)), c.hit, 1e-6);
    }
}

// Marking switched on but the installation's glyph font missing: the cover
// screw's text cannot be made, and the screw is handed out unmarked.
TEST(BrondelRings, CoverScrewWhoseTextFailsIsHandedOutUnmarked) {
    namespace fs = std::filesystem;
    double plain = 0;
    {
        InstallRoot root(false);
        const Built b = BuildPart(14, "KYE", "KYE4", {});
        ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
        plain = VolumeOf(b.Part());
    }
    const fs::path dir = fs::temp_directory_path() / ("kelvara-no-font-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(KELVARA_SAMPLE_ROOT, dir, fs::copy_options::recursive);
    fs::remove(dir / "Preview_JAP" / "font" / "font.sat");
    {
        plugin_build::RootSwitch root(dir.string());
        const Built b = BuildPart(14, "KYE", "KYE4", {});
        ASSERT_EQ(b.leaves.size(), 1u) << b.rec.Message.utf8();
        EXPECT_TRUE(IsValidSolid(b.Part()));
        EXPECT_NEAR(VolumeOf(b.Part()), plain, 1e-9 * plain);
    }
    fs::remove_all(dir);
}

// The stepped ring no thicker than its counterbores (8) has them through;
// no thicker than its 6 high spigot it is the spigot alone, 80 across, and
// carries no part number (there is no band above the spigot for it).
TEST(BrondelRings, ThinSteppedRing) {
    const Pairs jneh = {{"D", "100"}, {"T_", "16"}, {"V", "80"}, {"dd", "36"}, {"B", "70"}, {"d2", "6.6"}, {"d1", "11"}};
    struct Case {
        const char* t;
        double thickness, halfWidth;
    };
    // The 5 thick ring reaches x = 40 only where the 11 counterbores on the
    // 70 circle leave its rim: where that circle meets theirs.
    const double notched = (40 * 40 - 5.5 * 5.5 + 35 * 35) / 70;
    for (const Case& c : {Case{"8", 8, 50}, Case{"5", 5, notched}}) {
        SCOPED_TRACE(c.t);
        Pairs dims = jneh;
        dims.push_back({"tt", c.t});
        double plain = 0;
        {
            InstallRoot root(false);
            const Built b = BuildPart(14, "JNEH", "JNEH100-16", dims);
            ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
            EXPECT_TRUE(IsValidSolid(b.Part()));
            const Box box = BoxOf(b.Part());
            EXPECT_NEAR(box.hi.z() - box.lo.z(), c.thickness, 1e-6);
            EXPECT_NEAR(box.hi.x(), c.halfWidth, 1e-6);
            plain = VolumeOf(b.Part());
        }
        InstallRoot root(true);
        const Built marked = BuildPart(14, "JNEH", "JNEH100-16", dims);
        ASSERT_NE(marked.Part(), nullptr) << marked.rec.Message.utf8();
        if (c.thickness <= 6)
            EXPECT_NEAR(VolumeOf(marked.Part()), plain, 1e-6 * plain);
        else
            EXPECT_LT(VolumeOf(marked.Part()), plain);
    }
}

TEST(BrondelRings, RingsThatCannotBeMadeSaySo) {
    struct Case {
        int classType;
        const char* type;
        Pairs dims;
        const char* says;
    };
    const Case cases[] = {
        {14, "JNXX", kJnek, "No locating ring of the series JNXX"},
        {14, "JNEK", {{"D", "100"}, {"T_", "15"}, {"tt", "6"}, {"dd", "36"}, {"A", "94"}, {"d2", "6.6"}, {"d1", "11"}}, "rim"},
        {14, "JNEK", {{"D", "100"}, {"T_", "15"}, {"tt", "6"}, {"dd", "70"}, {"A", "70"}, {"d2", "6.6"}, {"d1", "11"}}, "cut into the bore"},
        {14, "JNUKF", {{"D", "60"}, {"T_", "15"}, {"tt", "6"}, {"A", "40"}, {"d2", "4.5"}, {"d1", "8"}}, "eats the whole top face"},
        {12, "LKSK", {{"H", "120"}, {"T_", "10"}, {"D", "60"}, {"dd", "9"}, {"B", "60"}}, "do not fit"},
        {12, "LKSK", {{"H", "120"}, {"T_", "10"}, {"D", "130"}, {"dd", "9"}, {"B", "100"}}, "has no wall"},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Built b = BuildPart(c.classType, c.type, "X", c.dims);
        EXPECT_EQ(b.model, nullptr);
        const std::string message = b.rec.Message.utf8();
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.back(), ';');
    }
}
