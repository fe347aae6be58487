// The stretched template assembly GVELTTK built from its catalog rows and the
// sample templates (tools/templates/tessaly_gvelttk.cpp), checked as a user
// would: one valid solid, its length along the stroke, its volume where the
// section is known, and rays fired at the ports, slots, side parts and
// rod-end tapped holes the build re-cuts and places.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>

#include "tessaly_build.h"

using namespace tessaly;

namespace {

const double kNone = std::numeric_limits<double>::infinity();

std::wstring Said(const Result& r) {
    std::wstring all;
    for (const auto& m : r.messages) all += m;
    return all;
}

catalog::Row RowOf(const std::string& order) {
    for (const auto& r : catalog::Load("tessaly.tsv"))
        if (r.order == order) return r;
    ADD_FAILURE() << "no catalog row " << order;
    return {};
}

struct Ray {
    SPAposition from;
    SPAvector along;
    double hit;  // distance to the first face met
};

void ExpectRays(BODY* body, std::initializer_list<Ray> rays) {
    for (const Ray& r : rays) {
        SCOPED_TRACE(std::to_string(r.from.x()) + " " + std::to_string(r.from.y()) + " " + std::to_string(r.from.z()));
        const double hit = FirstHit(body, r.from, r.along);
        if (std::isinf(r.hit))
            EXPECT_TRUE(std::isinf(hit)) << hit;
        else
            EXPECT_NEAR(hit, r.hit, 1e-5);
    }
}

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("tessaly.tsv"))
        if (r.classType == 40) rows.push_back(r);
    return rows;
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

// Every row: one valid solid, the same with engraving on and off (the class
// engraves no part number), named after the part number.
class CatalogGvelttk : public ::testing::TestWithParam<catalog::Row> {};

TEST_P(CatalogGvelttk, BuildsOneValidSolidWithEngravingOnAndOff) {
    const catalog::Row& r = GetParam();
    const Request q = Request::From(r);
    const auto on = Build(q);
    const auto off = BuildWithoutEngraving(q);
    for (const Result* built : {on.get(), off.get()}) {
        ASSERT_EQ(built->Leaves().size(), 1u) << CString(Said(*built)).utf8();
        EXPECT_TRUE(plugin_build::IsValidSolid(built->Body()));
        EXPECT_EQ(built->Leaves()[0].name, plugin_build::Wide(r.order) + L"_1");
    }
    EXPECT_NEAR(VolumeOf(on->Body()), VolumeOf(off->Body()), 1e-9 * VolumeOf(off->Body()));
}

INSTANTIATE_TEST_SUITE_P(Tessaly, CatalogGvelttk, ::testing::ValuesIn(Rows()), TestName);

// The template's box lengthened by b along z (by index 2) or y (1).
void ExpectBox(BODY* body, SPAposition lo, SPAposition hi) {
    const Box box = BoxOf(body);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.lo.coordinate(i), lo.coordinate(i), 1e-5) << "low, axis " << i;
        EXPECT_NEAR(box.hi.coordinate(i), hi.coordinate(i), 1e-5) << "high, axis " << i;
    }
}

// G-VELT-TK 40 x 30, drawn 65 long at the stroke 5 with the rod 16 across
// and 20 long on top; the ordered stroke adds ST - 5 to the body. The two
// strokes of the catalog lie either side of the 4095 slabs of 0.1 the
// stretch once filled at most: both come out whole.
TEST(GvelttkBuild, VelLengthFollowsTheStrokeInOnePiece) {
    const double template_volume = 40 * 30 * 65 + kPi * (64 * 20 - 4.5 * 4.5 * 30 - 16 * 12);
    for (const char* order : {"VELT40ST400-FAB", "VELT40ST450-FAB"}) {
        SCOPED_TRACE(order);
        const catalog::Row row = RowOf(order);
        const auto built = Build(Request::From(row));
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body));
        const double b = row.Get("ST") - 5;
        ExpectBox(body, SPAposition(-20, -15, 0), SPAposition(20, 15, 85 + b));
        EXPECT_NEAR(VolumeOf(body), template_volume + 1200 * b, 1e-6 * template_volume);
        // The port 8 across and 12 deep moved up with the head.
        ExpectRays(body, {{SPAposition(30, 0, 55 + b), SPAvector(-1, 0, 0), 22},
                          {SPAposition(30, 0, 55), SPAvector(-1, 0, 0), 10}});
    }
}

// G-VELPAR1 with DDD 80, drawn at the stroke 25: its port refilled at z = 75
// and cut again at L + ST - RB = 250; the side slots at ST + L - FC = 235
// unless the stroke is below ST1.
TEST(GvelttkBuild, ParPortAndSideSlotsAreCutAtTheOrderedStroke) {
    const catalog::Row row = RowOf("VPAR80ST200-FAB");
    const auto built = Build(Request::From(row));
    BODY* body = built->Body();
    ASSERT_TRUE(plugin_build::IsValidSolid(body));
    ExpectBox(body, SPAposition(-20, -15, 0), SPAposition(20, 15, 105 + 175));
    ExpectRays(body, {
                         {SPAposition(30, 0, 250), SPAvector(-1, 0, 0), 10 + 0.5 + 3 + 8},  // the port's bore end
                         {SPAposition(30, 0, 75), SPAvector(-1, 0, 0), 10},                  // refilled
                         {SPAposition(-12, 40, 235), SPAvector(0, -1, 0), kNone},            // slot bores through
                         {SPAposition(12, 40, 235), SPAvector(0, -1, 0), kNone},
                         {SPAposition(0, 40, 235), SPAvector(0, -1, 0), 25},
                         {SPAposition(-30, 12, 235), SPAvector(1, 0, 0), 23},  // opened to the side face
                     });

    const auto unslotted = Build(Request::From(row).Set("ST1", 300));
    ASSERT_TRUE(plugin_build::IsValidSolid(unslotted->Body()));
    ExpectRays(unslotted->Body(), {{SPAposition(-12, 40, 235), SPAvector(0, -1, 0), 25}});
}

// F-NU-TK70: the housing 50 x 50 drawn 65 long lengthened by ST - 5 = 95,
// the rod end of the second template 30 across down to z = -40, its tapped
// hole M1 16 with the point 28.8 deep, M 12 for "-CRD", none for "-IS".
TEST(GvelttkBuild, NuSecondTemplateAndRodEndTaps) {
    struct Case {
        const char* order;
        double point;  // depth of the tap's point above z = -40, 0 for none
        double M1, H1; // as written back
    };
    const Case cases[] = {
        {"F-NU-TK70-50-100-FA", 28.8, 16, 20},
        {"F-NU-TK70-50-100-FA-CRD", 21.6, 12, 15},
        {"F-NU-TK70-50-100-IN", 28.8, 16, 20},
        {"F-NU-TK70-50-100-IS", 0, 16, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const Request q = Request::From(RowOf(c.order));
        const auto built = Build(q);
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body));
        ExpectBox(body, SPAposition(-25, -25, -40), SPAposition(25, 25, 160));
        // Fired 1 off the axis: the 120-degree point is met tan 30 short of its tip.
        const double tap = c.point > 0 ? c.point - std::tan(kPi / 6) : 0;
        ExpectRays(body, {{SPAposition(1, 0, -50), SPAvector(0, 0, 1), 10 + tap},
                          {SPAposition(35, 0, 150), SPAvector(-1, 0, 0), 22}});
        const ModelParam rec = BuildRecord(q);
        EXPECT_EQ(rec.M1, c.M1);
        EXPECT_EQ(rec.H1, c.H1);
    }
}

// F-NI-TK70: 40 x 40 about the y axis, drawn 115 long, lengthened by 95
// along y, the rod end 30 out below y = 0. The port seat (4 deep cone, then
// 10 of bore: 14 deep) at y = G + RA = 25 and HA + G + L + ST + HB - RB = 185
// on the face the port option names; with "-BCS" the plug stands 12 out of
// the face x = 20 and the fitting (0.5 + 8.5 deep) is cut into x = -20.
TEST(GvelttkBuild, NiSidePartsFollowThePortOption) {
    struct Case {
        const char* order;
        SPAposition from;
        SPAvector along;
    };
    const Case cases[] = {
        {"F-NI-TK70-40-100", SPAposition(0, 0, 30), SPAvector(0, 0, -1)},
        {"F-NI-TK70-40-100-BPC", SPAposition(30, 0, 0), SPAvector(-1, 0, 0)},
        {"F-NI-TK70-40-100-CPC", SPAposition(0, 0, -30), SPAvector(0, 0, 1)},
        {"F-NI-TK70-40-100-DPC", SPAposition(-30, 0, 0), SPAvector(1, 0, 0)},
        {"F-NI-TK70-40-100-BCS", SPAposition(0, 0, 30), SPAvector(0, 0, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const auto built = Build(Request::From(RowOf(c.order)));
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body));
        const bool plug = std::string(c.order).find("-BCS") != std::string::npos;
        ExpectBox(body, SPAposition(-20, -30, -20), SPAposition(plug ? 32 : 20, 210, 20));
        for (double y : {25.0, 185.0}) {
            const SPAposition at(c.from.x(), y, c.from.z());
            ExpectRays(body, {{at, c.along, 10 + 14}, {SPAposition(at.x(), 100, at.z()), c.along, 10}});
            if (plug)
                ExpectRays(body, {{SPAposition(40, y, 0), SPAvector(-1, 0, 0), 8},
                                  {SPAposition(-30, y, 0), SPAvector(1, 0, 0), 19}});
        }
    }
}

// G-VELTR-TK: lengthened by ST - 5 = 95 like G-VELT-TK, then its rod, drawn
// 150 below z = 0, shortened to C = 100; "-IN" taps M1 10 into the rod end,
// drilled to H1 + 5 = 20 as 1.8 M1 is less.
TEST(GvelttkBuild, ShortenedSeriesReachTheOrderedLengthAndTakeTheTap) {
    const auto built = Build(Request::From(RowOf("VELTR40-IN-ST100-FAB")));
    BODY* body = built->Body();
    ASSERT_TRUE(plugin_build::IsValidSolid(body));
    ExpectBox(body, SPAposition(-20, -15, -100), SPAposition(20, 15, 180));
    ExpectRays(body, {{SPAposition(1, 0, -110), SPAvector(0, 0, 1), 10 + 20 - std::tan(kPi / 6)},
                      {SPAposition(30, 0, 150), SPAvector(-1, 0, 0), 22}});
}

// G-VELD-PW: both halves lengthened by 95 at their own planes, so the whole
// section 40 x 30 grows by 95; the foot below z = 0 and the mounting hole
// stay where they were.
TEST(GvelttkBuild, VeldHalvesGrowTogetherAndKeepTheMountingHole) {
    const auto built = Build(Request::From(RowOf("VELD40ST100-FAB")));
    BODY* body = built->Body();
    ASSERT_TRUE(plugin_build::IsValidSolid(body));
    ExpectBox(body, SPAposition(-20, -15, -20), SPAposition(20, 15, 160));
    const double hole = kPi * 3 / 3 * (16 + 12 + 9) + kPi * 6.25 * 8;  // cone 3 deep, then the bore
    EXPECT_NEAR(VolumeOf(body), 1200 * 180 - hole, 1e-6 * 1200 * 180);
    ExpectRays(body, {{SPAposition(-10, 25, 10), SPAvector(0, -1, 0), 21}});
}

// G-TARV: drawn 120 long along y, lengthened by ST - 5 = 25 there.
TEST(GvelttkBuild, TarvStretchesAlongItsOwnAxis) {
    const auto built = Build(Request::From(RowOf("G-TARV16-ST30-L60F-FB")));
    BODY* body = built->Body();
    ASSERT_TRUE(plugin_build::IsValidSolid(body));
    ExpectBox(body, SPAposition(-15, 0, -15), SPAposition(15, 145, 15));
    EXPECT_NEAR(VolumeOf(body), 900 * 145, 1e-6 * 900 * 145);
}

// The NU J forms: the second rod end turned over onto the far end (ST + L =
// 160 for TK70, TC + L + ST = 175 for EX70 with TC 15), lengthened by ST
// there, and tapped from both ends.
TEST(GvelttkBuild, NuJFormCarriesTheRodEndAtBothEnds) {
    struct Case {
        const char* order;
        double top;
    };
    for (const Case& c : {Case{"F-NUJ-TK70-50-100-FA", 300}, Case{"F-NUJ-EX70-50-100-FA", 315}}) {
        SCOPED_TRACE(c.order);
        const auto built = Build(Request::From(RowOf(c.order)));
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body));
        ExpectBox(body, SPAposition(-25, -25, -40), SPAposition(25, 25, c.top));
        const double tap = 10 + 28.8 - std::tan(kPi / 6);
        ExpectRays(body, {{SPAposition(1, 0, -50), SPAvector(0, 0, 1), tap},
                          {SPAposition(1, 0, c.top + 10), SPAvector(0, 0, -1), tap},
                          {SPAposition(0, 30, c.top - 50), SPAvector(0, -1, 0), 15}});
    }
}

// G-TARVU: the housing 30 x 30 drawn 120 long with the rod 12 across
// standing 150 out of both ends, lengthened by ST - 5 along y, then turned
// onto z; the rod end then moves by 150 - C = 50: with null3 "FB" the upper
// end comes down, with any other text the lower end comes up.
TEST(GvelttkBuild, TarvuNull3MovesTheRodEndsInOppositeDirections) {
    struct Case {
        const char* order;
        double low, high;
    };
    const Case cases[] = {
        {"G-TARVU16-ST30-L60F-FB", -150, 120 + 25 + 150 - 50},
        {"G-TARVU16-ST31-L60F-FB", -100, 120 + 26 + 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const auto built = Build(Request::From(RowOf(c.order)));
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body));
        ExpectBox(body, SPAposition(-15, -15, c.low), SPAposition(15, 15, c.high));
        const double housing = 900 * (c.high < 250 ? 145 : 146);
        EXPECT_NEAR(VolumeOf(body), housing + kPi * 36 * 250, 1e-6 * housing);
    }
}

// G-TARVR: drawn along z and turned onto y at load, then as G-TARVU with its
// lower rod end brought up to C = 100.
TEST(GvelttkBuild, TarvSTurnedAtLoadThenStretchedAndShortened) {
    const auto built = Build(Request::From(RowOf("G-TARVR16-ST30-C150-L6-F-FB")));
    BODY* body = built->Body();
    ASSERT_TRUE(plugin_build::IsValidSolid(body));
    ExpectBox(body, SPAposition(-15, -15, -100), SPAposition(15, 15, 295));
    EXPECT_NEAR(VolumeOf(body), 900 * 145 + kPi * 36 * 250, 1e-6 * 900 * 145);
}

// F-NU-PW70: the mounting pocket crosses the stretch plane; filled before
// the stretch and cut again, it keeps its 20 of height.
TEST(GvelttkBuild, NuPwPocketKeepsItsHeightAcrossTheStretch) {
    const auto built = Build(Request::From(RowOf("F-NU-PW70-50-100-FA")));
    BODY* body = built->Body();
    ASSERT_TRUE(plugin_build::IsValidSolid(body));
    ExpectBox(body, SPAposition(-25, -25, -40), SPAposition(25, 25, 160));
    ExpectRays(body, {{SPAposition(0, -40, 50), SPAvector(0, 1, 0), 25},
                      {SPAposition(0, -40, 62), SPAvector(0, 1, 0), 15},
                      {SPAposition(0, -40, 100), SPAvector(0, 1, 0), 15}});
}

// The NI J forms: the rod end turned over onto the far end y1 = 2 (G + HA)
// + L + ST = 210 (TK70; 2 HA + T + G + L + ST for EX70, the same with T = G)
// and its core (MMM 20, the whole rod) lengthened by ST there.
TEST(GvelttkBuild, NiJFormLengthensTheFarRod) {
    for (const char* order : {"F-NIJ-TK70-40-100", "F-NIJ-EX70-40-100"}) {
        SCOPED_TRACE(order);
        const auto built = Build(Request::From(RowOf(order)));
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body));
        ExpectBox(body, SPAposition(-20, -30, -20), SPAposition(20, 340, 20));
        ExpectRays(body, {{SPAposition(0, 300, 30), SPAvector(0, 0, -1), 20},
                          {SPAposition(0, 185, 30), SPAvector(0, 0, -1), 10 + 14}});
    }
}

// Further sets, each lengthened at its own plane: the box along the stroke
// and the port carried up with the head.
TEST(GvelttkBuild, FurtherSetsReachTheirLengths) {
    struct Case {
        const char* order;
        double low, high;   // along z
        double portZ;       // the port on the face x = half the width (0: none)
        double half;        // half the width across x
    };
    const Case cases[] = {
        {"VPAR8-32ST100-FAB", 0, 180, 0, 20},       // PAR8: stroke 5, plane 59.9 - J
        {"VTUQ40ST100-FAB", -100, 180, 150, 20},    // VEL2: stroke 15, rod to C = 100
        {"VPARR80ST200-FABC", -100, 280, 250, 20},  // PAR13-S: re-cut port, rod to C
        {"F-NU-EX70-50-100-FA", -40, 175, 165, 25}, // NU EX: plane moved up by TC
        {"VTRQ40ST100-FAB-RX2", -100, 180, 0, 20},  // VELS2: rod 150 to C
        {"VTRQ25ST100-FAB-RX2", -100, 180, 0, 20},  // VELS2 below 30: rod 120 to C
        {"VPR8-40ST100-FABC", -100, 180, 0, 20},    // G-VELPARR8: stroke 10
        {"VPSR8-40ST100-FABC", -100, 180, 0, 20},   // G-VELPOSR8: stroke 15
        {"VPOS8-40ST100-FAB", 0, 180, 0, 20},       // POS8: stroke 15
        {"VTAI40ST100-FAB", 0, 180, 0, 20},         // G-VELTAI-TK: plane J back
        {"VDOE40ST100-FAB", 0, 180, 0, 20},         // G-VELDOE-PW: plane 1 back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const auto built = Build(Request::From(RowOf(c.order)));
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body)) << CString(Said(*built)).utf8();
        const Box box = BoxOf(body);
        EXPECT_NEAR(box.lo.z(), c.low, 1e-5);
        EXPECT_NEAR(box.hi.z(), c.high, 1e-5);
        EXPECT_NEAR(box.hi.x(), c.half, 1e-5);
        if (c.portZ > 0) {
            const double depth = c.half == 25 ? 12 : std::string(c.order).find("PARR") != std::string::npos ? 11.5 : 12;
            ExpectRays(body, {{SPAposition(c.half + 10, 0, c.portZ), SPAvector(-1, 0, 0), 10 + depth}});
        }
    }
}

// The NI series with other mounts and names: the EX mount stretched over T,
// the 210 size with its own second template, the insert "-IN" naming the
// second template by the insert code. Each 40 x 40 lengthened to y = 210
// over the rod end 30 long, its port seats at y = 25 and 185.
TEST(GvelttkBuild, NiMountsAndInsertsReachTheirLengths) {
    for (const char* order : {"F-NI-EX70-40-100", "F-NI-TK210-40-100", "F-NI-TK70-40-IN100"}) {
        SCOPED_TRACE(order);
        const auto built = Build(Request::From(RowOf(order)));
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body)) << CString(Said(*built)).utf8();
        ExpectBox(body, SPAposition(-20, -30, -20), SPAposition(20, 210, 20));
        ExpectRays(body, {{SPAposition(0, 25, 30), SPAvector(0, 0, -1), 24},
                          {SPAposition(0, 185, 30), SPAvector(0, 0, -1), 24}});
    }
}

TEST(GvelttkBuild, SizesWithoutATemplateGiveNoModelAndSayWhy) {
    // PAR13 has no stroke code for DDD 70.
    auto q = Request::From(RowOf("VPAR80ST200-FAB")).Set("DDD", 70);
    auto built = Build(q);
    EXPECT_EQ(built->model, nullptr);
    EXPECT_NE(Said(*built).find(L"no template for VPAR80ST200-FAB with DDD=70"), std::wstring::npos) << CString(Said(*built)).utf8();
    // A stroke code whose template is not installed.
    built = Build(Request::From(RowOf("VELT40ST400-FAB")).Set("Order", "VELT40ST405-FAB"));
    EXPECT_EQ(built->model, nullptr);
    EXPECT_NE(Said(*built).find(L"VELT40ST55-F is not installed"), std::wstring::npos) << CString(Said(*built)).utf8();
    // A rod ordered longer than the template's nominal length 150.
    built = Build(Request::From(RowOf("VELTR40-IN-ST100-FAB")).Set("C", 160));
    EXPECT_EQ(built->model, nullptr);
    EXPECT_NE(Said(*built).find(L"above the template's nominal length"), std::wstring::npos) << CString(Said(*built)).utf8();
}

}  // namespace
