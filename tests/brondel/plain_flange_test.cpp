// The plain-flange bushings KEKRA, KEFRA and KEKR, checked as a user would in
// the output frame (nozzle face on z = T_, the flange under it, the shank
// along -z): every catalog row, the spigot, seat and inlet, the radial hole,
// the mirrored runner layouts, the flats, and what each KEKR series changes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "part_build.h"

using namespace brondel_test;

namespace {

const double kOpen = std::numeric_limits<double>::infinity();
const Pairs kKekra = {{"D", "16"}, {"L", "50"}, {"SR", "11"}, {"P", "3"}, {"A", "2"}, {"F", "10"}};

Pairs With(Pairs dims, const Pairs& more) {
    for (const auto& kv : more) dims.push_back(kv);
    return dims;
}

double Down(const Built& b, double x, double y, double z) {
    return FirstHit(b.Part(), SPAposition(x, y, z), SPAvector(0, 0, -1));
}

// A ray along the axis from above the nozzle face meets no face when the
// sprue runs open from the seat to the tip.
bool SprueOpen(BODY* body, double top) {
    return FirstHit(body, SPAposition(0, 0, top + 1), SPAvector(0, 0, -1)) == kOpen;
}

}  // namespace

TEST(BrondelPlainFlange, EveryCatalogRowMarkedAndNot) {
    // Box of each row: the flange radius, the nozzle face on T_ and the tip
    // hf + L under it.
    struct Size {
        double radius, top, bottom;
    };
    auto sizeOf = [](const catalog::Row& r) -> Size {
        const double L = r.Get("L");
        if (r.type == "KEUMF") return {20, 0, -(r.Get("H") + L)};
        if (r.type == "Z-KUEG") return {17.5, 0, -L};  // the 25 high flange takes 25 of L
        if (r.type == "G-KEKG") return {20, r.Get("T_"), -L};
        return {15, 0, -(15 + L)};
    };
    std::map<int, int> rows;
    for (const catalog::Row& r : catalog::Load("brondel.tsv")) {
        if (r.classType != 3 && r.classType != 4 && r.classType != 9) continue;
        SCOPED_TRACE(r.Where());
        ++rows[r.classType];
        const Size s = sizeOf(r);
        double plain = 0;
        for (const bool marked : {false, true}) {
            InstallRoot root(marked);
            const Built b = BuildRow(r);
            ASSERT_EQ(b.leaves.size(), 1u) << b.rec.Message.utf8();
            EXPECT_EQ(b.rec.Message.utf8(), "");
            EXPECT_EQ(b.leaves[0].name, Wide(r.order) + L"_1");
            EXPECT_TRUE(IsValidSolid(b.Part()));
            rgb_color c;
            ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(b.Part()), c));
            EXPECT_NEAR(c.green, 128.0 / 255, 1e-9);
            const Box box = BoxOf(b.Part());
            EXPECT_NEAR(box.lo.x(), -s.radius, 1e-3);
            EXPECT_NEAR(box.hi.y(), s.radius, 1e-3);
            EXPECT_NEAR(box.hi.z(), s.top, 1e-3);
            EXPECT_NEAR(box.lo.z(), s.bottom, 1e-3);
            EXPECT_TRUE(SprueOpen(b.Part(), s.top));
            if (!marked) {
                plain = VolumeOf(b.Part());
            } else {
                // The text is cut 0.1 deep into the flange: a little goes.
                EXPECT_LT(VolumeOf(b.Part()), plain - 1e-3);
                EXPECT_GT(VolumeOf(b.Part()), 0.995 * plain);
            }
        }
    }
    for (int c : {3, 4, 9}) EXPECT_GE(rows[c], 2) << "class " << c;
}

TEST(BrondelPlainFlange, KekraSpigotSeatInletGrooveAndRadialHole) {
    InstallRoot root(false);
    const Built b = BuildPart(3, "KEKRA", "KEKRA16-50", kKekra);
    ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
    // The flange -15..0, the Ø26 spigot its top 5: at r = 14 the flange's
    // face lies 5 under the nozzle face.
    EXPECT_NEAR(Down(b, 0, 14, 1), 6, 1e-6);
    EXPECT_NEAR(Down(b, 0, 12, 1), 1, 1e-6);
    // R11 seat 3 deep: 5 from the axis it lies 3 - 11 + √(121 - 25) under the face.
    EXPECT_NEAR(Down(b, 0, 5, 1), 1 + 3 - 11 + std::sqrt(96.0), 1e-6);
    // Inlet: from radius 3.5 where the seat is 7 wide, at
    // z0 = 3 - (11 - √(121 - 12.25)), to P/2 + 1 = 2.5 at F + 3 = 13 (build
    // frame); 8 under the face its wall is 3.5 - (8 - z0)/(13 - z0) from the axis.
    const double z0 = 3 - (11 - std::sqrt(121 - 12.25));
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 0, -8), SPAvector(1, 0, 0)), 3.5 - (8 - z0) / (13 - z0),
                1e-6);
    // Relief groove 0.3 deep under the flange (z -15 to -17) round the Ø16 shank.
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 9, -16), SPAvector(0, -1, 0)), 1.3, 1e-6);
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 9, -30), SPAvector(0, -1, 0)), 1, 1e-6);
    // Radial hole 10 under the face from y = -15: 6 deep and a 90° point of
    // radius 2, so the axis ray from y = -16 meets the point's tip at y = -7.
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, -16, -10), SPAvector(0, 1, 0)), 9, 1e-6);
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 16, -10), SPAvector(0, -1, 0)), 1, 1e-6);
}

TEST(BrondelPlainFlange, SmallSeatOrNoShank) {
    InstallRoot root(false);
    // SR 3 with a shank: flange, spigot and shank only, nothing cut:
    // π(15²·15 - (15² - 13²)·5 + 8²·40) = 5655π.
    {
        const Built b = BuildPart(3, "KEKRA", "KEKRA-SR3", With(kKekra, {{"SR", "3"}, {"L", "40"}, {"AHW", "5"}}));
        ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
        EXPECT_TRUE(IsValidSolid(b.Part()));
        EXPECT_NEAR(VolumeOf(b.Part()), 5655 * kPi, 1e-6 * 5655 * kPi);
    }
    // Without a shank KEKRA keeps its spigot, KEFRA has none; both are the
    // flange -15..0 with the seat and sprue.
    struct Case {
        int classType;
        const char* type;
        double atR14;
    };
    for (const Case& c : {Case{3, "KEKRA", 6}, Case{4, "KEFRA", 1}}) {
        SCOPED_TRACE(c.type);
        const Built b = BuildPart(c.classType, c.type, "L0", With(kKekra, {{"L", "0"}, {"V", "12"}, {"G", "3"}}));
        ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
        EXPECT_TRUE(IsValidSolid(b.Part()));
        EXPECT_NEAR(Down(b, 0, 14, 1), c.atR14, 1e-6);
        const Box box = BoxOf(b.Part());
        EXPECT_NEAR(box.lo.z(), -15, 1e-6);
        EXPECT_NEAR(box.hi.z(), 0, 1e-6);
        EXPECT_TRUE(SprueOpen(b.Part(), 0));
        // The radial hole is drilled all the same.
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, -16, -10), SPAvector(0, 1, 0)), 9, 1e-6);
    }
}

TEST(BrondelPlainFlange, RunnerLayoutsIncludingTheMirroredOnes) {
    // Tip face at z = -65, probed from 1 under it at 5 from the axis on
    // each half axis: a trapezoidal runner W = 5 is t2 = 3.5 deep, a round one
    // R2 deep, a U one 2·Qh deep. The half turn about y takes build x to -x.
    struct Case {
        const char* key;
        const char* value;
        double depth;
        double px, nx, py, ny;  // runner under (5,0), (-5,0), (0,5), (0,-5): 1, else 0
    };
    const Case cases[] = {
        {"ATW", "5", 3.5, 1, 1, 1, 0},  // x full, half +y
        {"AKW", "5", 3.5, 1, 1, 0, 1},  // x full, half -y
        {"AEW", "5", 3.5, 1, 0, 1, 1},  // half build -x, y full
        {"BUR", "2", 2, 0, 0, 0, 1},    // half -y
        {"BCR", "2", 2, 1, 0, 0, 0},    // half build -x
        {"CKQ", "4", 4, 1, 1, 0, 1},
        {"CUQ", "4", 4, 0, 0, 0, 1},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Built b = BuildPart(3, "KEKRA", "KEKRA-RUN", With(kKekra, {{c.key, c.value}}));
        ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
        EXPECT_TRUE(IsValidSolid(b.Part()));
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(5, 0, -66), SPAvector(0, 0, 1)), 1 + c.px * c.depth, 1e-6);
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(-5, 0, -66), SPAvector(0, 0, 1)), 1 + c.nx * c.depth, 1e-6);
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 5, -66), SPAvector(0, 0, 1)), 1 + c.py * c.depth, 1e-6);
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, -5, -66), SPAvector(0, 0, 1)), 1 + c.ny * c.depth, 1e-6);
    }
}

TEST(BrondelPlainFlange, FlatsAtThirteenWhateverKcSays) {
    // The flat lies 13 from the axis (x = -13 once turned); a ray from x = -16
    // meets it 3 on, where the round rim would be met 1 on.
    struct Case {
        Pairs more;
        double fromMinusX, fromPlusX;
    };
    const Case cases[] = {
        {{}, 1, 1},
        {{{"KC", "2"}}, 3, 1},
        {{{"KC", "7"}}, 3, 1},
        {{{"WKC", "1"}}, 3, 3},
    };
    for (const Case& c : cases) {
        for (const bool marked : {false, true}) {
            SCOPED_TRACE(std::to_string(c.more.size()) + (c.more.empty() ? "" : c.more[0].first + c.more[0].second) +
                         (marked ? " marked" : ""));
            InstallRoot root(marked);
            const Built b = BuildPart(3, "KEKRA", "KEKRA-FLAT", With(kKekra, c.more));
            ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
            EXPECT_TRUE(IsValidSolid(b.Part()));
            // 12 under the face, clear of the text band (7.5 to 12.5) at y = 3.
            EXPECT_NEAR(FirstHit(b.Part(), SPAposition(-16, 0, -14), SPAvector(1, 0, 0)), c.fromMinusX, 1e-6);
            EXPECT_NEAR(FirstHit(b.Part(), SPAposition(16, 0, -14), SPAvector(-1, 0, 0)), c.fromPlusX, 1e-6);
            if (marked && !c.more.empty()) {
                // The text is cut 0.1 into the flat at x = -13, 10 under the
                // face; the flat is 2·√(15² - 13²) = 14.97 long.
                double deepest = 3;
                for (double y = -7; y <= 7; y += 0.1)
                    for (double z : {-9.0, -10.0, -11.0})
                        deepest = std::max(deepest, FirstHit(b.Part(), SPAposition(-16, y, z), SPAvector(1, 0, 0)));
                EXPECT_NEAR(deepest, 3.1, 1e-6);
            }
        }
    }
}

TEST(BrondelPlainFlange, KekrSeries) {
    // After the half turns about y and z the radial hole enters from +y.
    struct Case {
        const char* type;
        Pairs dims;
        double radius, top, hf, bottom;
        double spigotR;     // radius of the 5 high spigot
        bool radialHole;    // Ø4 from +y, hf - r_d under the face
        double radialUnder;
        const char* root;   // "groove", "round" or "corner"
        double shankAt2;    // radius of the shank 2 above the tip
    };
    const double tan3 = std::tan(Rad(3));
    const Case cases[] = {
        // KEUMF: Ø40 x H flange, Ø35 spigot, r_d = H - 10 so the hole lies 10
        // under the face; tapered from D 16 to V 12 at 3°.
        {"KEUMF", {{"H", "20"}, {"V", "12"}, {"G", "3"}}, 20, 0, 20, -70, 17.5, true, 10, "groove", 6 + 2 * tan3},
        // Z-KUEG with L = 60: Ø35 x 25 flange, shank 60 - 25 = 35, Ø30 spigot,
        // neither hole (it would lie 25 - 5 = 20 under) nor groove.
        {"Z-KUEG", {{"L", "60"}}, 17.5, 0, 25, -60, 15, false, 20, "corner", 8},
        // G-KEKG: Ø40 flange T_ = 20 high standing on z = 0..20, R1 at the
        // root, no hole (it would lie 15 under).
        {"G-KEKG", {{"T_", "20"}}, 20, 20, 20, -50, 17.5, false, 15, "round", 8},
        // A taper marker in the code: tapered, on the 30 x 15 flange.
        {"KEKTS", {{"V", "12"}, {"G", "3"}}, 15, 0, 15, -65, 13, true, 10, "groove", 6 + 2 * tan3},
        {"KEKR", {}, 15, 0, 15, -65, 13, true, 10, "groove", 8},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Built b = BuildPart(9, c.type, "KEKR-T",
                                  With({{"D", "16"}, {"L", "50"}, {"SR", "11"}, {"P", "3"}, {"A", "2"}}, c.dims));
        ASSERT_EQ(b.leaves.size(), 1u) << b.rec.Message.utf8();
        EXPECT_TRUE(IsValidSolid(b.Part()));
        const Box box = BoxOf(b.Part());
        EXPECT_NEAR(box.hi.x(), c.radius, 1e-3);
        EXPECT_NEAR(box.lo.y(), -c.radius, 1e-3);
        EXPECT_NEAR(box.hi.z(), c.top, 1e-6);
        EXPECT_NEAR(box.lo.z(), c.bottom, 1e-6);
        EXPECT_TRUE(SprueOpen(b.Part(), c.top));
        EXPECT_NEAR(Down(b, 0, c.spigotR + 0.5, c.top + 1), 6, 1e-6);
        EXPECT_NEAR(Down(b, 0, c.spigotR - 0.5, c.top + 1), 1, 1e-6);
        // 6 deep and a 90° point of radius 2: the axis ray from 1 outside the
        // rim meets the point's tip 9 on.
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, c.radius + 1, c.top - c.radialUnder), SPAvector(0, -1, 0)),
                    c.radialHole ? 9 : 1, 1e-6);
        // The root corner: the flange's underside hf under the face meets the
        // Ø16 shank. The groove is 0.3 deep over 2 under the flange; a ray
        // from 1 out and 1 under towards the corner meets a plain corner √2 on
        // and an R1 round 1 on (it starts at the round's centre).
        const double zu = c.top - c.hf;
        const std::string rootKind = c.root;
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, -9, zu - 1), SPAvector(0, 1, 0)),
                    rootKind == "groove" ? 1.3 : 1, 1e-6);
        if (rootKind != "groove")
            EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, -9, zu - 1), SPAvector(0, 1, 1)),
                        rootKind == "round" ? 1 : std::sqrt(2.0), 1e-6);
        EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, 10, c.bottom + 2), SPAvector(0, -1, 0)), 10 - c.shankAt2, 1e-6);
    }
}

TEST(BrondelPlainFlange, KekrMarkedOnTheFlangeOfEverySeries) {
    // The G-KEKG flange stands on z = 0..20: its text is measured from the
    // nozzle face, so it is cut into the flange, not into the air under it.
    for (const char* type : {"G-KEKG", "Z-KUEG"}) {
        SCOPED_TRACE(type);
        double plain = 0;
        for (const bool marked : {false, true}) {
            InstallRoot root(marked);
            const Built b = BuildPart(9, type, "KEKR-M",
                                      {{"D", "16"}, {"L", "50"}, {"SR", "11"}, {"P", "3"}, {"A", "2"}, {"T_", "20"}});
            ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
            EXPECT_TRUE(IsValidSolid(b.Part()));
            if (!marked)
                plain = VolumeOf(b.Part());
            else
                EXPECT_LT(VolumeOf(b.Part()), plain - 1e-3);
        }
    }
}

TEST(BrondelPlainFlange, SizesThatCannotMakeTheBushing) {
    struct Case {
        int classType;
        const char* type;
        Pairs more;
        const char* says;
    };
    const Case cases[] = {
        {3, "KEKRA", {{"P", "16"}}, "P=16"},
        {3, "KEKRA", {{"SR", "40"}}, "SR=40"},
        {4, "KEFRA", {{"G", "0"}, {"V", "12"}}, "G=0"},
        {4, "KEFRA", {{"G", "3"}, {"V", "20"}}, "V=20"},
        {9, "KEKR", {{"D", "0"}}, "D=0"},
        {9, "G-KEKG", {{"T_", "4"}}, "40 x 4"},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Built b = BuildPart(c.classType, c.type, "BAD", With(kKekra, c.more));
        EXPECT_EQ(b.model, nullptr);
        EXPECT_NE(b.rec.Message.utf8().find(c.says), std::string::npos) << b.rec.Message.utf8();
    }
}
