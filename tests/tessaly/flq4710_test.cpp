// The part-number family FLQ4710 built from its catalog rows and the sample
// templates (tools/templates/tessaly_stroke.cpp): the template stem, the
// length A + ST, the choices by CS, the hole pairs by bore and stroke, the
// grooves, ports and seal rings on their faces, the top holes, fittings and
// attachments, the strip of the GL codes and the "-IN" bore.
#include "MOC_StrokeSteps.h"
#include "stroke_units.h"

using namespace stroke_units;

namespace {

class CatalogFlq4710 : public ::testing::TestWithParam<catalog::Row> {};
TEST_P(CatalogFlq4710, BuildsOneValidSolidNeverEngraved) { ExpectCatalogRowBuilds(GetParam(), false); }
INSTANTIATE_TEST_SUITE_P(Tessaly, CatalogFlq4710, ::testing::ValuesIn(RowsOf(42)), RowName);

TEST(Flq4710, TemplateStemFromTheOrder) {
    struct Case {
        const wchar_t* type;
        const wchar_t* order;
        const wchar_t* stem;
    };
    const Case cases[] = {
        // j = 8 characters between the code and "ST": the first 3 are kept.
        {L"FLR63-12", L"FLR63-12-40-A50-ST100-IS", L"FLQ47-10-40-IS"},
        {L"FLR63-12", L"FLR63-12-40-A50-ST100-XX-IN", L"FLQ47-10-40-IN"},
        {L"FLR63-12", L"FLR63-12-IN-A50-ST100-IS", L"FLQ47-10-IN-IN"},
        {L"FLR63-12", L"FLR63-12-40-A50-ST100", L"FLQ47-10-40"},
        {L"FLQ47-10", L"FLQ47-10-40-A50-ST100-IN", L"FLQ47-10-40-IN"},
        {L"FLQ92-18", L"FLQ92-18-40-A50-ST100", L"FLQ92-18-40"},
        {L"GLQ31K-18", L"GLQ31K-18-40-A50-ST100-IS", L"FLQ92-18-40-IS"},
        // Orders too short for the counts: j = 3 cuts into the code; no "ST".
        {L"FLR63-12", L"FLR63-12-4-ST100", L"FLQ47-"},
        {L"FLR63-12", L"FLR63-12-40", L""},
        {L"FLR63-12", L"FLR63-12-IN", L"-IN"},
        {L"FLR63-12", L"", L""},
        {L"FLQ47-11", L"FLQ47-11-40-A50-ST100-IS", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(FlqTemplateOf(c.type, c.order), CString(c.stem)) << CString(c.order).utf8();
}

// The hole pairs d1 = 9 across at x = +-20 through y: the lower one always,
// the upper one by the bore D and the stroke. Heights by hand: -12 and -14
// sets h_ and H - h1_ of the CS chosen (defaults NM -+ h3/2 = 45 and 75),
// FLQ63-12 and the GL sets hh = 12 below, the GL sets H - h1 above; H = A +
// ST with A chosen by CS in the FL sets (A_01 50, A_04 60, A_06 70).
TEST(Flq4710, HolePairsByBoreAndStroke) {
    struct Case {
        const char* order;
        double H, z1, z2;
        bool upper;
    };
    const Case cases[] = {
        {"FLQ92-12-40-A50-ST100-IS", 160, 15, 146, true},   // D 50, CS 204
        {"FLQ92-12-40-A50-ST80-IS", 130, 15, 116, false},   // D 50, ST 80, CS 201
        {"FLQ63-12-40-A50-ST100-IN", 170, 12, 154, true},   // hh whatever CS says
        {"FLQ92-14-40-A50-ST150-IS", 200, 45, 75, false},   // D 125 at 150
        {"FLQ92-14-40-A50-ST160-IS", 210, 45, 75, true},    // D 125 at 160
        {"FLQ63-14-40-A50-ST200-IN", 270, 18, 254, false},  // D 140: never
        {"FLR92-14-40-A50-ST50-IS", 110, 15, 96, true},     // D 64: always
        {"GLQ31-12-40-A50-ST80-IS", 130, 12, 115, false},   // D 50 at 80
        {"GLQ31K-12-40-A50-ST130-IN", 180, 12, 165, true},  // D 80 at 130
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const auto built = BuildWithoutEngraving(Request::From(RowOf(c.order)));
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body)) << Said(*built);
        EXPECT_NEAR(BoxOf(body).hi.z(), c.H, 1e-5);
        EXPECT_NEAR(BoxOf(body).lo.z(), 0, 1e-5);
        for (double x : {-20.0, 20.0})
            ExpectRays(body, {{SPAposition(x, 40, c.z1), SPAvector(0, -1, 0), kNone},
                              {SPAposition(x, 40, c.z2), SPAvector(0, -1, 0), c.upper ? kNone : 20}});
    }
}

// FLQ92-12 with CS 204: A = A_04 = 60 written back and in H = 160; the
// ports (a hole 6 across, 5 deep, in a seal groove 20 across about a core 16
// across, 3 deep) at L41_04 = 20 and H - L51_04 = 135 on the face y = 20,
// the seal ring (section 3 about the radius 8.5) standing in each groove:
// met 0.5 off its crest at 1.5 - sqrt(2) below the face. The groove 3 deep
// and 8 high at NM = 60 across the width.
TEST(Flq4710, ChoicesByCsPortsAndSealRings) {
    const Request q = Request::From(RowOf("FLQ92-12-40-A50-ST100-IS"));
    EXPECT_EQ(BuildRecord(q).A, 60);
    const auto built = BuildWithoutEngraving(q);
    BODY* body = built->Body();
    ASSERT_TRUE(plugin_build::IsValidSolid(body));
    const double ring = 40 - (18.5 + std::sqrt(2.0));
    ExpectRays(body, {
                         {SPAposition(0, 40, 20), SPAvector(0, -1, 0), 25},
                         {SPAposition(0, 40, 135), SPAvector(0, -1, 0), 25},
                         {SPAposition(0, 40, 45), SPAvector(0, -1, 0), 20},  // not at the defaults
                         {SPAposition(9, 40, 135), SPAvector(0, -1, 0), ring},
                         {SPAposition(0, 40, 135 - 9), SPAvector(0, -1, 0), ring},
                         {SPAposition(25, 40, 60), SPAvector(0, -1, 0), 23},
                         {SPAposition(0, -40, 135), SPAvector(0, 1, 0), 20},
                     });
    // Another CS keeps A as sent.
    EXPECT_EQ(BuildRecord(Request::From(RowOf("FLR63-12-40-A50-ST120-IN"))).A, 50);
}

// The GL codes are turned half about z at the end. GLQ31-12: groove and
// ports on -y before, on +y after (ports at L41 = 30 and H - L51 = 110);
// GLQ31-14: groove on +y after, ports (NM = N = 60 -+ 15) on -y. The strip
// (4 x 3, at x = 25..29 before the turn) and its pieces stand on the other
// face: from z = 1 to H - 1.
TEST(Flq4710, GlFacesAndStrip) {
    const auto gl12 = BuildWithoutEngraving(Request::From(RowOf("GLQ31-12-40-A50-ST80-IS")));
    BODY* body = gl12->Body();
    ASSERT_TRUE(plugin_build::IsValidSolid(body));
    ExpectBox(body, SPAposition(-38, -24.7, 0), SPAposition(30, 20, 130));
    ExpectRays(body, {
                         {SPAposition(0, 40, 110), SPAvector(0, -1, 0), 25},
                         {SPAposition(0, 40, 30), SPAvector(0, -1, 0), 25},
                         {SPAposition(0, -40, 110), SPAvector(0, 1, 0), 20},
                         {SPAposition(0, 40, 60), SPAvector(0, -1, 0), 23},
                         {SPAposition(0, -40, 60), SPAvector(0, 1, 0), 20},
                         {SPAposition(-27, -40, 60), SPAvector(0, 1, 0), 17},  // the strip
                         {SPAposition(-27, -21.5, -5), SPAvector(0, 0, 1), 6},
                         {SPAposition(-27, -21.5, 140), SPAvector(0, 0, -1), 11},
                     });

    // NM follows N whatever NM the host sends.
    Request q14 = Request::From(RowOf("GLQ31-14-40-A50-ST100-IS"));
    q14.Set("NM", 99);
    EXPECT_EQ(BuildRecord(q14).NM, 60);
    const auto gl14 = BuildWithoutEngraving(q14);
    ASSERT_TRUE(plugin_build::IsValidSolid(gl14->Body()));
    ExpectRays(gl14->Body(), {
                                 {SPAposition(0, 40, 60), SPAvector(0, -1, 0), 23},
                                 {SPAposition(0, -40, 75), SPAvector(0, 1, 0), 25},
                                 {SPAposition(0, -40, 45), SPAvector(0, 1, 0), 25},
                                 {SPAposition(0, 40, 75), SPAvector(0, -1, 0), 20},
                             });
}

// FLQ92-18 (CS 204: H = 160): four holes 6.6 across and 6 deep in the top at
// (+-20, +-12), no groove and no ports; null1 becomes "NM": the fittings
// (counterbore 10 x 3, cone 1, bore 6 to 25 deep) in the face x = 30 at
// L4_04 = 30 and H - L5_04 = 130.
TEST(Flq4710, EighteenTopHolesAndFittings) {
    const Request q = Request::From(RowOf("FLQ92-18-40-A50-ST100-IS"));
    EXPECT_EQ(BuildRecord(q).null1, CString(L"NM"));
    const auto built = BuildWithoutEngraving(q);
    BODY* body = built->Body();
    ASSERT_TRUE(plugin_build::IsValidSolid(body));
    ExpectBox(body, SPAposition(-30, -20, 0), SPAposition(30, 20, 160));
    ExpectRays(body, {
                         {SPAposition(20, 12, 200), SPAvector(0, 0, -1), 46},
                         {SPAposition(-20, -12, 200), SPAvector(0, 0, -1), 46},
                         {SPAposition(0, 0, 200), SPAvector(0, 0, -1), 40},
                         {SPAposition(0, 40, 60), SPAvector(0, -1, 0), 20},
                         {SPAposition(40, 0, 30), SPAvector(-1, 0, 0), 35},
                         {SPAposition(40, 0, 130), SPAvector(-1, 0, 0), 35},
                         {SPAposition(40, 4.5, 130), SPAvector(-1, 0, 0), 13},  // the counterbore's floor
                         {SPAposition(-40, 0, 30), SPAvector(1, 0, 0), 10},
                     });
}

// Attachments (12 x 16 x 12, 10 out of the face) at L16 + B and H - (L17 +
// B): FLR92-12 with CS 208 (L16 = L17 = 16 written, H = 210) and null1 "UN"
// on the face x = 30; an empty SSS adds none; an SSS outside the template
// folder finds no template and gives no part.
TEST(Flq4710, AttachmentsNamedBySss) {
    const Request q = Request::From(RowOf("FLR92-12-40-A50-ST130-IS"));
    const ModelParam rec = BuildRecord(q);
    EXPECT_EQ(rec.L16, 16);
    EXPECT_EQ(rec.L17, 16);
    const auto with = BuildWithoutEngraving(q);
    ASSERT_TRUE(plugin_build::IsValidSolid(with->Body()));
    ExpectRays(with->Body(), {{SPAposition(50, 0, 21), SPAvector(-1, 0, 0), 10},
                              {SPAposition(50, 0, 189), SPAvector(-1, 0, 0), 10},
                              {SPAposition(-50, 0, 21), SPAvector(1, 0, 0), 20}});

    Request bare = q;
    const auto without = BuildWithoutEngraving(bare.Set("SSS", ""));
    ASSERT_TRUE(plugin_build::IsValidSolid(without->Body()));
    EXPECT_NEAR(VolumeOf(with->Body()) - VolumeOf(without->Body()), 2 * 10 * 16 * 12, 1e-6);
    ExpectRays(without->Body(), {{SPAposition(50, 0, 21), SPAvector(-1, 0, 0), 20}});

    Request outside = q;
    const auto refused = BuildWithoutEngraving(outside.Set("SSS", "../Tessaly/Cv_FLQ_SSS"));
    EXPECT_EQ(refused->Leaves().size(), 0u);
    EXPECT_NE(Said(*refused).find("Cv_FLQ_SSS"), std::string::npos) << Said(*refused);
}

// "-IN": the bore 10 across from the base to TL = 30, the counterbore 14
// across on to the 120-degree point at 1.3 TL = 39 (fired 1 off the axis:
// met tan 30 short of the tip); "-IS" has none.
TEST(Flq4710, InBore) {
    const auto in = BuildWithoutEngraving(Request::From(RowOf("FLR47-10-40-A50-ST100-IN")));
    ASSERT_TRUE(plugin_build::IsValidSolid(in->Body()));
    ExpectRays(in->Body(), {{SPAposition(1, 0, -10), SPAvector(0, 0, 1), 49 - std::tan(kPi / 6)},
                            {SPAposition(6, 0, 32), SPAvector(0, 0, -1), 2}});
    const auto is = BuildWithoutEngraving(Request::From(RowOf("FLQ47-10-40-A50-ST100-IS")));
    ASSERT_TRUE(plugin_build::IsValidSolid(is->Body()));
    ExpectRays(is->Body(), {{SPAposition(1, 0, -10), SPAvector(0, 0, 1), 10}});
}

}  // namespace
