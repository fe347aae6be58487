// The extension sprue bushings (KBR and its series), checked in the output
// frame: the nozzle face on z = T_, the flange hf under it (hf = T_, or 10
// without T_), the collar N long under the flange and the shank to hf + L
// under the nozzle face.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "part_build.h"

using namespace brondel_test;

namespace {

const double kOpen = std::numeric_limits<double>::infinity();
const Pairs kKbr = {{"T_", "15"}, {"D", "16"}, {"L", "80"}, {"N", "20"}, {"P", "3.5"}, {"A", "2"},
                    {"D1", "48"},  {"d2", "5.5"}, {"dd1", "4.5"}, {"Q", "20"}};

Pairs With(Pairs dims, const Pairs& more) {
    for (const auto& kv : more) dims.push_back(kv);
    return dims;
}

double Hit(const Built& b, double x, double y, double z, const SPAvector& v) {
    return FirstHit(b.Part(), SPAposition(x, y, z), v);
}

const SPAvector kDown(0, 0, -1), kUp(0, 0, 1), kOut(0, 1, 0);

}  // namespace

TEST(BrondelExtension, EveryCatalogRowMarkedAndNot) {
    std::map<std::string, int> seen;
    for (const catalog::Row& r : catalog::Load("brondel.tsv")) {
        if (r.classType != 10) continue;
        SCOPED_TRACE(r.Where());
        const double T = r.Get("T_"), hf = T > 0 ? T : 10;
        double plain = 0;
        for (const bool marked : {false, true}) {
            InstallRoot root(marked);
            const Built b = BuildRow(r);
            ASSERT_EQ(b.leaves.size(), 1u) << b.rec.Message.utf8();
            EXPECT_EQ(b.rec.Message.utf8(), "");
            EXPECT_EQ(b.leaves[0].name, Wide(r.order) + L"_1");
            EXPECT_TRUE(IsValidSolid(b.Part()));
            const Box box = BoxOf(b.Part());
            EXPECT_NEAR(box.lo.x(), -30, 1e-3);
            EXPECT_NEAR(box.hi.y(), 30, 1e-3);
            EXPECT_NEAR(box.hi.z(), T, 1e-6);
            EXPECT_NEAR(box.lo.z(), T - hf - r.Get("L"), 1e-6);
            // The sprue runs open from the seat to the tip.
            EXPECT_EQ(Hit(b, 0, 0, T + 1, kDown), kOpen);
            if (!marked) {
                plain = VolumeOf(b.Part());
            } else {
                // The text is cut 0.1 deep round the collar.
                EXPECT_LT(VolumeOf(b.Part()), plain - 1e-3);
                EXPECT_GT(VolumeOf(b.Part()), 0.995 * plain);
            }
        }
        ++seen[r.type];
    }
    for (const char* t : {"KBR", "KBL", "KBFR", "KBTR", "KBLR", "KBX"}) EXPECT_GE(seen[t], 1) << t;
}

TEST(BrondelExtension, RecessSeatSprueAndEdges) {
    InstallRoot root(false);
    const Built b = BuildPart(10, "KBR", "KBR16-80", kKbr);
    ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
    EXPECT_TRUE(IsValidSolid(b.Part()));
    // The recess narrows at 30° from the nozzle face (z 15) to Ø20 at its
    // floor 15 deep (z 0): 5 under the face its wall is 10 + 10·tan 30° out.
    EXPECT_NEAR(Hit(b, 0, 0, 10, kOut), 10 + 10 * std::tan(Rad(30)), 1e-6);
    // The R11 seat's deepest point 3 under the floor (z -3): 5 from the axis
    // its face lies √(121 - 25) above the centre at z = -3 + 11.
    EXPECT_NEAR(Hit(b, 0, 5, 16, kDown), 16 - (8 - std::sqrt(96.0)), 1e-6);
    // The sprue, P = 3.5 wide 3 above the nozzle face (build frame), opens
    // at 1° towards the tip: at build heights 50 and 90 (z -35, -75).
    for (double zb : {50.0, 90.0})
        EXPECT_NEAR(Hit(b, 0, 0, 15 - zb, kOut), 1.75 + std::tan(Rad(1)) * (zb - 3), 1e-6) << zb;
    // The nozzle face's rim chamfered 1: 29.5 from the axis it lies 0.5 down.
    const double d = 29.5 / std::sqrt(2.0);
    EXPECT_NEAR(Hit(b, d, d, 16, kDown), 1.5, 1e-6);
    // The collar meets the flange's underside (z 0) in a 0.5 chamfer: 18 from
    // the axis it lies 0.25 under it.
    const double c = 18 / std::sqrt(2.0);
    EXPECT_NEAR(Hit(b, c, c, -5, kUp), 4.75, 1e-6);
    // The collar Ø35.5 down to z -20, the shank Ø16 under it.
    EXPECT_NEAR(Hit(b, 0, 20, -10, SPAvector(0, -1, 0)), 20 - 17.75, 1e-6);
    EXPECT_NEAR(Hit(b, 0, 20, -40, SPAvector(0, -1, 0)), 12, 1e-6);
}

TEST(BrondelExtension, SlotsBySeries) {
    // Four slots on the Ø48 circle whatever BC, BN and SR say; their
    // counterbores' floor tc under the nozzle face, 3.5 outside the hole's axis
    // and clear of the hole (Ø5.5, or Ø4 for an unlisted Type).
    struct Case {
        const char* type;
        Pairs more;
        double tc;
    };
    const Case cases[] = {
        {"KBR", {}, 5.5},
        {"KBL", {{"BN", "1"}, {"BC", "-1"}, {"SR", "20"}}, 5.5},
        {"KBTR", {{"V", "12"}, {"G", "2"}}, 6.5},
        {"KBLR", {}, 6.5},
        {"KBX", {}, 5.5},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Built b = BuildPart(10, c.type, "KB-S", With(kKbr, c.more));
        ASSERT_EQ(b.leaves.size(), 1u) << b.rec.Message.utf8();
        EXPECT_TRUE(IsValidSolid(b.Part()));
        for (int q = 0; q < 4; ++q) {
            const double a = q * kPi / 2, ca = std::cos(a), sa = std::sin(a);
            EXPECT_NEAR(Hit(b, 27.5 * ca, 27.5 * sa, 16, kDown), 1 + c.tc, 1e-6) << q;
            EXPECT_EQ(Hit(b, 24 * ca, 24 * sa, 16, kDown), kOpen) << q;
        }
        // Between the slots the flange is whole.
        EXPECT_NEAR(Hit(b, 17, 17, 16, kDown), 1, 1e-6);
        // The seat is R11 whatever SR says.
        EXPECT_NEAR(Hit(b, 0, 5, 16, kDown), 16 - (8 - std::sqrt(96.0)), 1e-6);
    }
    // The unlisted Type's counterbores are 8 wide: 4.25 off the hole's axis
    // across the slot the floor is gone.
    const Built x = BuildPart(10, "KBX", "KB-X", kKbr);
    ASSERT_NE(x.Part(), nullptr);
    EXPECT_NEAR(Hit(x, 4.25, 26, 16, kDown), 1, 1e-6);
    const Built r = BuildPart(10, "KBR", "KB-R", kKbr);
    EXPECT_NEAR(Hit(r, 4.25, 26, 16, kDown), 1 + 5.5, 1e-6);
}

TEST(BrondelExtension, RecessAngleAndTheFlangeWithoutT) {
    InstallRoot root(false);
    // T_ = 10: 5 under the face the recess wall lies 10 + 5·tan α out.
    for (const bool tfc : {false, true}) {
        SCOPED_TRACE(tfc);
        const Built b = BuildPart(10, "KBR", "KB-TFC", With(kKbr, {{"T_", "10"}, {"TFC", tfc ? "1" : "0"}}));
        ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
        EXPECT_NEAR(Hit(b, 0, 0, 5, kOut), 10 + 5 * std::tan(Rad(tfc ? 40 : 30)), 1e-6);
    }
    // T_ = 0: the flange 10 high on -10..0, no recess; the seat's floor 3
    // under the nozzle face.
    const Built b = BuildPart(10, "KBR", "KB-0", With(kKbr, {{"T_", "0"}}));
    ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
    EXPECT_TRUE(IsValidSolid(b.Part()));
    const Box box = BoxOf(b.Part());
    EXPECT_NEAR(box.hi.z(), 0, 1e-6);
    EXPECT_NEAR(box.lo.z(), -90, 1e-6);
    EXPECT_NEAR(Hit(b, 0, 12, 1, kDown), 1, 1e-6);
    EXPECT_NEAR(Hit(b, 0, 5, 1, kDown), 1 + 3 - 11 + std::sqrt(96.0), 1e-6);
    // The text round the collar, 10 to 30 under the nozzle face.
    InstallRoot marked(true);
    const Built m = BuildPart(10, "KBR", "KB-0", With(kKbr, {{"T_", "0"}}));
    ASSERT_NE(m.Part(), nullptr);
    EXPECT_TRUE(IsValidSolid(m.Part()));
    EXPECT_LT(VolumeOf(m.Part()), VolumeOf(b.Part()) - 1e-3);
}

TEST(BrondelExtension, TaperedShank) {
    // KBFR: D 16 at the flange narrowing at 2° to V 12 at the tip (z -80):
    // 2 above the tip its radius is 6 + 2·tan 2°.
    InstallRoot root(false);
    const Built b = BuildPart(10, "KBFR", "KBFR", With(kKbr, {{"V", "12"}, {"G", "2"}}));
    ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
    EXPECT_NEAR(Hit(b, 0, 10, -78, SPAvector(0, -1, 0)), 10 - 6 - 2 * std::tan(Rad(2)), 1e-6);
}

TEST(BrondelExtension, SizesThatCannotMakeTheBushing) {
    struct Case {
        Pairs more;
        const char* says;
    };
    const Case cases[] = {
        {{{"D", "40"}}, "D=40"},
        {{{"N", "90"}}, "N=90"},
        {{{"P", "0"}}, "P=0"},
        {{{"D1", "30"}}, "D1=30"},
        {{{"Q", "0"}}, "Q=0"},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Built b = BuildPart(10, "KBR", "BAD", With(kKbr, c.more));
        EXPECT_EQ(b.model, nullptr);
        EXPECT_NE(b.rec.Message.utf8().find(c.says), std::string::npos) << b.rec.Message.utf8();
    }
}

// The nozzle bushing KBIL and its plate, in one frame: the head face on
// z = 0, the bushing up to L, the plate T thick under it.
TEST(BrondelNozzleBushing, BushingAndPlate) {
    // D 60, N 60, L 90, X 5, P 3, A 2, plate T 20 (T_ sent as well: the plate
    // takes "T").
    InstallRoot root(false);
    const Built b = BuildPart(16, "KBIL", "KBIL60-90",
                              {{"D", "60"}, {"N", "60"}, {"L", "90"}, {"X", "5"}, {"P", "3"}, {"A", "2"}, {"T", "20"},
                               {"T_", "7"}});
    ASSERT_EQ(b.leaves.size(), 2u) << b.rec.Message.utf8();
    BODY* bushing = b.leaves[0].body;
    BODY* plate = b.leaves[1].body;
    EXPECT_EQ(b.leaves[0].name, L"KBIL60-90_1");
    EXPECT_EQ(b.leaves[1].name, L"KBIL60-90_2");
    EXPECT_TRUE(IsValidSolid(bushing));
    EXPECT_TRUE(IsValidSolid(plate));
    const Box bb = BoxOf(bushing), pb = BoxOf(plate);
    EXPECT_NEAR(bb.hi.x(), 32, 1e-3);
    EXPECT_NEAR(bb.lo.z(), 0, 1e-6);
    EXPECT_NEAR(bb.hi.z(), 90, 1e-6);
    EXPECT_NEAR(pb.hi.x(), 50, 1e-3);
    EXPECT_NEAR(pb.lo.z(), -20, 1e-6);
    EXPECT_NEAR(pb.hi.z(), 0, 1e-6);
    const double s3 = std::sqrt(3.0);
    auto hit = [](BODY* body, double y, double z, const SPAvector& v) {
        return FirstHit(body, SPAposition(0, y, z), v);
    };
    // The tip: radius 10 at z = 90, widening by tan 30° towards the head.
    for (double z : {88.0, 70.0})
        EXPECT_NEAR(hit(bushing, 40, z, SPAvector(0, -1, 0)), 40 - (10 + (90 - z) / s3), 1e-6) << z;
    // Inside, 70 up, the cavity's cone runs parallel to it, (X + 5)/√3 in.
    EXPECT_NEAR(hit(bushing, 0, 70, kOut), 10 + (90 - 70) / s3 - 10 / s3, 1e-6);
    // The Ø48 bore up to N - 10, the lead-in 24 + √3 wide at the head face.
    EXPECT_NEAR(hit(bushing, 0, 30, kOut), 24, 1e-6);
    EXPECT_NEAR(hit(bushing, 0, 1, kOut), 24 + 2 / s3, 1e-6);
    // The sprue P = 3 wide 1 under the tip face, opening at 1° towards it;
    // open along the axis through the plate's bore and the seat.
    EXPECT_NEAR(hit(bushing, 0, 89, kOut), 1.5, 1e-6);
    EXPECT_NEAR(hit(bushing, 0, 89.5, kOut), 1.5 + 0.5 * std::tan(Rad(1)), 1e-6);
    EXPECT_EQ(FirstHit(bushing, SPAposition(0, 0, -1), kUp), std::numeric_limits<double>::infinity());
    // The seat's floor 5 under the tip face: 3 from the axis the R11 sphere
    // about z = 74 lies √(121 - 9) above its centre.
    EXPECT_NEAR(FirstHit(bushing, SPAposition(0, 3, 50), kUp), 74 + std::sqrt(112.0) - 50, 1e-6);
    // Relief groove 0.5 deep between z 5 and 11.
    EXPECT_NEAR(hit(bushing, 31, 8, SPAvector(0, -1, 0)), 1.5, 1e-6);
    EXPECT_NEAR(hit(bushing, 31, 20, SPAvector(0, -1, 0)), 1, 1e-6);

    // Plate: Ø50 bore 5 deep, then widening to 25 + 5/√2 at the far face;
    // counterbores Ø11 x 6.5 from the far face on the Ø85 circle.
    const double flare = 5 / std::sqrt(2.0);
    EXPECT_NEAR(hit(plate, 0, -2, kOut), 25, 1e-6);
    EXPECT_NEAR(hit(plate, 0, -19, kOut), 25 + flare * 14 / 15, 1e-6);
    for (int q = 0; q < 4; ++q) {
        const double a = q * kPi / 2;
        EXPECT_NEAR(FirstHit(plate, SPAposition(47 * std::cos(a), 47 * std::sin(a), -21), kUp), 1 + 6.5, 1e-6) << q;
        EXPECT_EQ(FirstHit(plate, SPAposition(42.5 * std::cos(a), 42.5 * std::sin(a), -21), kUp),
                  std::numeric_limits<double>::infinity());
    }
    // Volume: the disc less the bore (Ø50 x 5 and the frustum over 15) and four
    // holes (Ø11 x 6.5 and Ø6.6 x 13.5).
    const double v = kPi * 2500 * 20 - kPi * 625 * 5 - Frustum(15, 25 + flare, 25) -
                     4 * kPi * (5.5 * 5.5 * 6.5 + 3.3 * 3.3 * 13.5);
    EXPECT_NEAR(VolumeOf(plate), v, 1e-6 * v);
}

TEST(BrondelNozzleBushing, EveryCatalogRowAndThePlateMarked) {
    for (const catalog::Row& r : catalog::Load("brondel.tsv")) {
        if (r.classType != 16) continue;
        SCOPED_TRACE(r.Where());
        double plain = 0;
        for (const bool marked : {false, true}) {
            InstallRoot root(marked);
            const Built b = BuildRow(r);
            ASSERT_EQ(b.leaves.size(), 2u) << b.rec.Message.utf8();
            EXPECT_EQ(b.rec.Message.utf8(), "");
            for (const asm_leaf& l : b.leaves) EXPECT_TRUE(IsValidSolid(l.body));
            EXPECT_NEAR(BoxOf(b.Part()).lo.z(), -r.Get("T"), 1e-6);
            EXPECT_NEAR(BoxOf(b.leaves[0].body).hi.z(), r.Get("L"), 1e-6);
            EXPECT_EQ(FirstHit(b.leaves[0].body, SPAposition(0, 0, -1), kUp), std::numeric_limits<double>::infinity());
            if (!marked) {
                plain = VolumeOf(b.Part());
            } else {
                EXPECT_LT(VolumeOf(b.Part()), plain - 1e-3);
                EXPECT_GT(VolumeOf(b.Part()), 0.995 * plain);
            }
        }
    }
}

// The straight bushings KJEI (flatted head) and KJEK (none), nozzle end on
// z = 0 and the far end L under it; the outer face D wide at the far end
// widening at A = 1° towards the nozzle end.
TEST(BrondelStraightBushing, HeadTaperRecessAndCounterbores) {
    const double t = std::tan(Rad(1));
    struct Case {
        const char* type;
        Pairs dims;
        double length;
        double atHead;                        // from x = 12 along -x, 2 under the nozzle end
        std::vector<std::pair<double, double>> bore;  // (depth, radius) met from the axis
    };
    const Case cases[] = {
        // Flats at ±8 on the head; counterbore Ø4 to 9.5, Ø3 sprue below 10;
        // the Ø8 recess 5 deep in the far end.
        {"KJEI", {{"L", "50"}, {"B", "40"}, {"P1", "8"}, {"S", "5"}}, 50, 4, {{5, 2}, {20, 1.5}, {47, 4}}},
        // No head: the tapered face 2 under the nozzle end is 8 + 48·tan 1°
        // out. Counterbores: Ø8 to M - (0.85 M - P)/2 = 6.1, Ø6.8 to
        // L - B - 1.9 = 18.1, the sprue below 20.
        {"KJEK", {{"L", "50"}, {"B", "30"}, {"M", "8"}}, 50, 12 - 8 - 48 * t, {{3, 4}, {12, 3.4}, {25, 1.5}}},
        // L = B: no counterbore.
        {"KJEK", {{"L", "50"}, {"B", "50"}, {"M", "8"}}, 50, 12 - 8 - 48 * t, {{3, 1.5}}},
        // LC = 40 over L = 30: 40 long.
        {"KJEI", {{"L", "30"}, {"LC", "40"}, {"B", "35"}}, 40, 4, {{3, 2}, {20, 1.5}}},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.length));
        Pairs dims = {{"D", "16"}, {"P", "3"}, {"A", "1"}};
        for (const auto& kv : c.dims) dims.push_back(kv);
        const Built b = BuildPart(13, c.type, "KJ", dims);
        ASSERT_EQ(b.leaves.size(), 1u) << b.rec.Message.utf8();
        EXPECT_TRUE(IsValidSolid(b.Part()));
        const Box box = BoxOf(b.Part());
        EXPECT_NEAR(box.hi.z(), 0, 1e-6);
        EXPECT_NEAR(box.lo.z(), -c.length, 1e-6);
        EXPECT_NEAR(box.hi.y(), std::string(c.type) == "KJEI" ? 9.5 : 8 + c.length * t, 1e-6);
        EXPECT_NEAR(Hit(b, 12, 0, -2, SPAvector(-1, 0, 0)), c.atHead, 1e-6);
        // 2 above the far end the face is 8 + 2·tan 1° out.
        EXPECT_NEAR(Hit(b, 0, 12, 2 - c.length, SPAvector(0, -1, 0)), 12 - 8 - 2 * t, 1e-6);
        for (const auto& d : c.bore) EXPECT_NEAR(Hit(b, 0, 0, -d.first, kOut), d.second, 1e-6) << d.first;
        EXPECT_EQ(Hit(b, 0, 0, 1, kDown), std::numeric_limits<double>::infinity());
    }
}

TEST(BrondelStraightBushing, EveryCatalogRowMarkedAndNot) {
    for (const catalog::Row& r : catalog::Load("brondel.tsv")) {
        if (r.classType != 13) continue;
        SCOPED_TRACE(r.Where());
        double plain = 0;
        for (const bool marked : {false, true}) {
            InstallRoot root(marked);
            const Built b = BuildRow(r);
            ASSERT_EQ(b.leaves.size(), 1u) << b.rec.Message.utf8();
            EXPECT_EQ(b.rec.Message.utf8(), "");
            EXPECT_TRUE(IsValidSolid(b.Part()));
            EXPECT_EQ(Hit(b, 0, 0, 1, kDown), std::numeric_limits<double>::infinity());
            if (!marked) {
                plain = VolumeOf(b.Part());
            } else {
                // The text along the shank, 0.1 deep.
                EXPECT_LT(VolumeOf(b.Part()), plain - 1e-3);
                EXPECT_GT(VolumeOf(b.Part()), 0.995 * plain);
            }
        }
    }
}
