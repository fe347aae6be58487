// The bolt with its sleeve GOR, the collared pin FEPO, the collar with its
// cap screw GAZE, the collared sleeves GUVE and GUVI with theirs, and the
// stepped bolt GORED: bodies in order, boxes and volumes worked out from the
// sizes, probes into sockets, bores and flats, and the sizes handed back.
#include <gtest/gtest.h>

#include <cmath>

#include "probes.h"

using namespace tessaly;

namespace {

double Disc(double d) { return kPi * d * d / 4; }
double Hexagon(double s) { return std::sqrt(3.0) / 2 * s * s; }

const catalog::Row& RowOf(const std::string& order) {
    static const std::vector<catalog::Row> rows = catalog::Load("tessaly.tsv");
    for (const auto& r : rows)
        if (r.order == order) return r;
    throw std::runtime_error("no catalog row " + order);
}

void ExpectBodies(const Result& r, const std::vector<double>& volumes) {
    const auto bodies = Bodies(r);
    ASSERT_EQ(bodies.size(), volumes.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_TRUE(IsValidSolid(bodies[i])) << "body " << i + 1;
        EXPECT_NEAR(VolumeOf(bodies[i]), volumes[i], 1e-6 * volumes[i]) << "body " << i + 1;
    }
}

}  // namespace

// GUVE D 13, L 24, Type GUVEH: a screw of thread 8 and length 35, head 13
// across and 8 high, socket 6 across flats and 7 deep, before the sleeve;
// another Type gives the sleeve alone, and both hand back the table's sizes.
TEST(TessalyScrewSets, GuveCarriesItsCapScrewForItsOwnTypes) {
    const double sleeve = Disc(19) * 4 + Disc(13) * 20 - Disc(9) * 24;
    const double screw = Disc(13) * 8 + Disc(8) * 35 - Hexagon(6) * 7;
    for (const char* type : {"GUVEH", "GUVE", "G-GUVE"}) {
        SCOPED_TRACE(type);
        Request q = Request::From(RowOf("GUVEH13-24"));
        q.Set("Type", type);
        const auto built = BuildWithoutEngraving(q);
        EXPECT_TRUE(built->messages.empty());
        const bool withScrew = std::string(type) != "G-GUVE";
        if (withScrew)
            ExpectBodies(*built, {screw, sleeve});
        else
            ExpectBodies(*built, {sleeve});
        const ModelParam rec = BuildRecord(q);
        EXPECT_EQ(rec.M, 8);
        EXPECT_EQ(rec.E, 8);
        EXPECT_EQ(rec.A, 13);
        EXPECT_EQ(rec.B, 6);
        if (!withScrew) continue;
        EXPECT_EQ(rec.C, 7);
        BODY* s = Bodies(*built)[0];
        const Box box = BoxOf(s);
        EXPECT_NEAR(box.lo.x(), -8, 1e-6);
        EXPECT_NEAR(box.hi.x(), 35, 1e-6);
        EXPECT_NEAR(box.hi.y(), 6.5, 1e-6);
        // The socket: flats 3 off the axis, corners on z, from the head face to x = -1.
        ExpectProbes(s, {{-7.5, 0, 0, false}, {-1.5, 2.9, 0, false}, {-1.5, 3.2, 0, true},
                         {-1.5, 0, 3.4, false}, {-0.5, 0, 0, true}, {20, 3.9, 0, true}, {20, 4.1, 0, false}});
    }
}

// The longer screw comes with GUVI L within 0.1 of 18 and GUVE L exactly 24.
TEST(TessalyScrewSets, ScrewLengthFollowsTheSleeveLength) {
    struct Case {
        const char* order;
        double L, length;
    };
    const Case cases[] = {
        {"GUVI13-18", 18.05, 40}, {"GUVI13-18", 18.2, 35}, {"GUVE13-30", 24.05, 30},
        {"GUVE13-30", 24, 35},    {"GUVE20-30", 30, 35},   {"GUVI20-18", 18, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " L=" + std::to_string(c.L));
        Request q = Request::From(RowOf(c.order));
        q.Set("L", c.L);
        const auto built = BuildWithoutEngraving(q);
        const auto bodies = Bodies(*built);
        ASSERT_EQ(bodies.size(), 2u);
        EXPECT_NEAR(BoxOf(bodies[0]).hi.x(), c.length, 1e-6);
    }
}

// A D without a cap screw: the sleeve alone, the message saying why, the
// ordered sizes kept.
TEST(TessalyScrewSets, NoCapScrewForADiameterOutsideTheTable) {
    for (const char* order : {"GUVE13-30", "GUVI13-25"}) {
        SCOPED_TRACE(order);
        Request q = Request::From(RowOf(order));
        q.Set("D", 12).Set("M", 7).Set("E", 5).Set("A", 11).Set("B", 4);
        const auto built = BuildWithoutEngraving(q);
        ASSERT_EQ(Bodies(*built).size(), 1u);
        EXPECT_TRUE(IsValidSolid(built->Body()));
        ASSERT_FALSE(built->messages.empty());
        EXPECT_EQ(built->messages.front(), L"No cap screw length for D=12");
        const ModelParam rec = BuildRecord(q);
        EXPECT_EQ(rec.M, 7);
        EXPECT_EQ(rec.E, 5);
        EXPECT_EQ(rec.A, 11);
        EXPECT_EQ(rec.B, 4);
    }
}

// GUVI: collars V long at both ends of the stretch, the second one with
// flats W apart.
TEST(TessalyScrewSets, GuviHasFlatsOnItsSecondCollar) {
    const auto built = BuildWithoutEngraving(Request::From(RowOf("GUVI13-25")));
    const auto bodies = Bodies(*built);
    ASSERT_EQ(bodies.size(), 2u);
    const double W = 15, H = 19, r = H / 2;
    // Circle segment beyond a flat W/2 off the axis.
    const double seg = r * r * std::acos(W / 2 / r) - W / 2 * std::sqrt(r * r - W * W / 4);
    const double sleeve = Disc(H) * 4 + Disc(13) * 25 + (Disc(H) - 2 * seg) * 4 - Disc(9) * 33;
    EXPECT_NEAR(VolumeOf(bodies[1]), sleeve, 1e-6 * sleeve);
    ExpectProbes(bodies[1], {{31, 7.7, 0, false}, {31, 7.3, 0, true}, {2, 9, 0, true}, {31, 0, 9, true}});
}

// GAZE t 15: thread 8, counterbore from x = 35 to 50, screw head from 35 to 43
// with its prism-and-point socket; screw first, then the collar.
TEST(TessalyScrewSets, GazeCounterboreAndScrewFollowT) {
    const Request q = Request::From(RowOf("GAZE30-15"));
    const auto built = BuildWithoutEngraving(q);
    EXPECT_TRUE(built->messages.empty());
    const double socket = Hexagon(6) * 4 + Hexagon(6) * 2 / 3;
    const double screw = Disc(14) * 8 + Disc(8) * 45 - socket;
    const auto bodies = Bodies(*built);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_TRUE(IsValidSolid(bodies[0]));
    EXPECT_TRUE(IsValidSolid(bodies[1]));
    EXPECT_NEAR(VolumeOf(bodies[0]), screw, 1e-6 * screw);
    const Box box = BoxOf(bodies[0]);
    EXPECT_NEAR(box.lo.x(), -10, 1e-6);
    EXPECT_NEAR(box.hi.x(), 43, 1e-6);
    ExpectProbes(bodies[0], {{42, 0, 0, false}, {37.5, 0, 0, false}, {36.5, 0, 0, true}, {38, 0, 2.5, true}});
    // Bores and their chamfered rims.
    ExpectProbes(bodies[1], {{34, 4.4, 0, false}, {34, 4.6, 0, true}, {36, 7.4, 0, false}, {36, 7.6, 0, true},
                             {0.2, 4.7, 0, false}, {49.8, 7.7, 0, false}, {1, 4.7, 0, true}});
    const ModelParam rec = BuildRecord(q);
    EXPECT_EQ(rec.M, 8);
    EXPECT_EQ(rec.E, 8);
    EXPECT_EQ(rec.A, 13);
    EXPECT_EQ(rec.B, 6);
}

// GOR: bolt then sleeve; the Type GORH makes the head 3 long whatever H was
// ordered, and C = 4 goes back.
TEST(TessalyScrewSets, GorHeadAndSleeve) {
    const double bolt8 = Disc(16) * 8 + kPi * 25 / 3 * (4.4 * 4.4 + 4.4 * 4 + 16) + Disc(8) * 15 - Hexagon(6) * 4;
    const double sleeve = (Disc(14) - Disc(9)) * 30;
    struct Case {
        const char* order;
        double H;
    };
    for (const Case& c : {Case{"GOR8-30", 8}, Case{"GORH8-30", 3}}) {
        SCOPED_TRACE(c.order);
        const Request q = Request::From(RowOf(c.order));
        const auto built = BuildWithoutEngraving(q);
        EXPECT_TRUE(built->messages.empty());
        const auto bodies = Bodies(*built);
        ASSERT_EQ(bodies.size(), 2u);
        EXPECT_TRUE(IsValidSolid(bodies[0]));
        EXPECT_NEAR(BoxOf(bodies[0]).hi.x(), 40 + c.H, 1e-6);
        EXPECT_NEAR(BoxOf(bodies[1]).lo.x(), c.H, 1e-6);
        EXPECT_NEAR(VolumeOf(bodies[1]), sleeve, 1e-6 * sleeve);
        if (c.H == 8) EXPECT_NEAR(VolumeOf(bodies[0]), bolt8, 1e-6 * bolt8);
        ExpectProbes(bodies[0], {{0.5, 0, 0, false}, {3.5, 0, 0, false}, {4.5, 0, 0, true}});
        const ModelParam rec = BuildRecord(q);
        EXPECT_EQ(rec.H, c.H);
        EXPECT_EQ(rec.C, 4);
    }
}

// FEPO 6 has the spigot 5 across and 7 long behind the collar; 6.5 has none.
TEST(TessalyScrewSets, FepoSpigotOnlyForSix) {
    struct Case {
        const char* order;
        double D, spigot;
    };
    for (const Case& c : {Case{"FEPO6-20", 6, 7}, Case{"FEPO6.5-20", 6.5, 0}}) {
        SCOPED_TRACE(c.order);
        const auto built = BuildWithoutEngraving(Request::From(RowOf(c.order)));
        ASSERT_NE(built->Body(), nullptr);
        EXPECT_TRUE(IsValidSolid(built->Body()));
        const double r = c.D / 2, chamfer = 0.045 * 2 * kPi * (r - 0.1);
        const double volume = Disc(10) * 3 + Disc(c.D) * 20 + Disc(5) * c.spigot - chamfer;
        EXPECT_NEAR(VolumeOf(built->Body()), volume, 1e-6 * volume);
        EXPECT_NEAR(BoxOf(built->Body()).lo.x(), -c.spigot, 1e-6);
        EXPECT_EQ(SolidAt(built->Body(), SPAposition(-3, 0, 0)), c.spigot > 0);
    }
}

// GORED: the recess and the tapped hole in the head face, the flats F apart
// between x = 5 and 15.
TEST(TessalyScrewSets, GoredRecessTappedHoleAndFlats) {
    const auto built = BuildWithoutEngraving(Request::From(RowOf("GORED16-20")));
    ASSERT_NE(built->Body(), nullptr);
    EXPECT_TRUE(built->messages.empty());
    EXPECT_TRUE(IsValidSolid(built->Body()));
    const double lo[3] = {0, -8, -8}, hi[3] = {35, 8, 8};
    ExpectBox(built->Body(), lo, hi);
    ExpectProbes(built->Body(), {{1, 3.9, 0, false}, {1, 4.1, 0, true}, {6, 0, 0, false}, {6, 2.6, 0, true},
                                 {10, 7, 0, false}, {10, -7, 0, false}, {10, 0, 7, true}, {16, 7, 0, true},
                                 {25, 4.9, 0, true}, {25, 5.1, 0, false}});
}

TEST(TessalyScrewSets, SizesThatMakeNoPartGiveNoModelAndSayWhy) {
    struct Case {
        const char* order;
        std::pair<const char*, double> spoilt;
        const wchar_t* says;
    };
    const Case cases[] = {
        {"GOR8-30", {"D", 9}, L"Cannot build GOR: the sleeve D=9 leaves no wall round the bolt M=8"},
        {"FEPO6-20", {"L", 0}, L"Cannot build FEPO: L=0 is not above 0, the pin L=0 is too short for its end chamfer (0.3)"},
        {"GAZE30-15", {"d", 30}, L"Cannot build GAZE: the counterbore d=30 leaves no wall in D=30"},
        {"GUVE13-30", {"d", 13}, L"Cannot build GUVE: the bore d=13 leaves no wall in D=13"},
        {"GUVI13-25", {"W", 8}, L"Cannot build GUVI: the wrench flats W=8 do not fit between the bore d=9 and the collar H=19"},
        {"GORED16-20", {"F", 16}, L"Cannot build GORED: the wrench flats F=16 between x = 5 and 15 do not fit on the head H=16 L=20"},
    };
    for (const Case& c : cases) {
        Request q = Request::From(RowOf(c.order));
        q.Set(c.spoilt.first, c.spoilt.second);
        const auto built = BuildWithoutEngraving(q);
        EXPECT_EQ(built->model, nullptr) << c.order;
        ASSERT_FALSE(built->messages.empty()) << c.order;
        EXPECT_EQ(built->messages.back(), c.says);
    }
}
