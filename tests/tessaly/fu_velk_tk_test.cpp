// The stroke units FU_VELK_TK built from their catalog rows and the sample
// templates (tools/templates/tessaly_stroke.cpp): the stroke rounding, the
// template names, the length along the stroke, the foot cut and side slots of
// the PT units, the attachments of the QV units and the lugs of FU-TARVQV.
#include "MOC_StrokeSteps.h"
#include "stroke_units.h"

using namespace stroke_units;

namespace {

class CatalogFuVelkTk : public ::testing::TestWithParam<catalog::Row> {};
TEST_P(CatalogFuVelkTk, BuildsOneValidSolidEngravedOrNot) { ExpectCatalogRowBuilds(GetParam(), true); }
INSTANTIATE_TEST_SUITE_P(Tessaly, CatalogFuVelkTk, ::testing::ValuesIn(RowsOf(43)), RowName);

TEST(FuVelkTk, StrokeIsRoundedUpWhereItEndsIn5) {
    struct Case {
        const wchar_t* type;
        double ordered, built;
    };
    const Case cases[] = {
        {L"FU-VELK-TK", 45, 45},   {L"FU-VELK-TK", 55, 60},    {L"FU-VELK-TK", 55.5, 60.5},
        {L"FU-VELK-TK", 50, 50},   {L"FU-VELK2QV-TK", 115, 120}, {L"FU-VELK-PT", 25, 30},
        {L"FU-VELK-PT", 95, 100},  {L"FU-VELKQV-PT", 105, 110}, {L"FU-TARV", 55, 55},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FuVelkStroke(c.type, c.ordered), c.built) << CString(c.type).utf8() << " " << c.ordered;
}

TEST(FuVelkTk, TemplateNameFollowsTheSeriesAndTheOrder) {
    struct Case {
        const wchar_t* type;
        const wchar_t* order;
        double ST;  // rounded
        const wchar_t* name;
        double stroke;
    };
    const Case cases[] = {
        {L"FU-VELK-TK", L"FU-VELK-TK20-ST60-C", 60, L"FU-VELK-TK20-ST5-C", 5},
        {L"FU-VELK2-TK", L"FU-VELK2-TK20-ST150-C", 150, L"FU-VELK2-TK20-ST105-C", 105},
        {L"FU-VELKQV-TK", L"FU-VELKQV-TK32-ST100-KH", 100, L"FU-VELKQV-TK32-ST10-C", 10},
        {L"FU-VELKQV-TK", L"FU-VELKQV-TK32-ST100-9-CH", 100, L"FU-VELKQV-TK32-ST10-8-C", 10},
        {L"FU-VELK2QV-TK", L"FU-VELK2QV-TK32-ST150-CK", 150, L"FU-VELK2QV-TK32-ST105-C", 105},
        {L"FU-VELK-PT", L"FU-VELK-PT20-ST95-C", 100, L"FU-VELK-PT20-ST5-C", 5},
        {L"FU-VELK-PT", L"FU-VELK-PT20-ST105-C", 110, L"FU-VELK-PT20-ST105-C", 105},
        {L"FU-TARV", L"FU-TARV30-ST80-3-C", 80, L"FU-TARV30-ST5-1-C", 5},
        {L"FU-TARV", L"FU-TARV30-ST80-9-9", 80, L"FU-TARV30-ST5-1-1", 5},
        {L"FU-TARVQV", L"FU-TARVQV30-ST80-CH", 80, L"FU-TARV30-ST5", 5},
        // Orders too short for the rules: no exception, a name no template has.
        {L"FU-VELK-TK", L"FU-VELK-TK20", 60, L"ST5-VELK-TK20", 5},
        {L"FU-VELK-TK", L"ST", 60, L"ST5ST", 5},
        {L"FU-TARVQV", L"", 60, L"ST5", 5},
    };
    for (const Case& c : cases) {
        const FuVelkTemplate t = FuVelkTemplateOf(c.type, c.order, c.ST);
        EXPECT_EQ(t.name, CString(c.name)) << CString(c.order).utf8();
        EXPECT_EQ(t.stroke, c.stroke) << CString(c.order).utf8();
    }
}

// FU-VELK-TK 30 x 30, drawn 65 long (TL 60 at the stroke 5) with a bore 8
// across through x at z = 10: built at ST 60 and 160 it is TL + ST long, the
// ST 160 part exactly 100 longer, the bore left at z = 10.
TEST(FuVelkTk, LengthFollowsTheStroke) {
    double lengths[2];
    int i = 0;
    for (const char* order : {"FU-VELK-TK20-ST60-C", "FU-VELK-TK20-ST160-C"}) {
        SCOPED_TRACE(order);
        const catalog::Row row = RowOf(order);
        const auto built = BuildWithoutEngraving(Request::From(row));
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body));
        const double ST = row.Get("ST");
        ExpectBox(body, SPAposition(-15, -15, 0), SPAposition(15, 15, 60 + ST));
        EXPECT_NEAR(VolumeOf(body), 900 * (60 + ST) - kPi * 16 * 30, 1e-6 * 900 * (60 + ST));
        ExpectRays(body, {{SPAposition(-30, 0, 10), SPAvector(1, 0, 0), kNone}});
        lengths[i++] = BoxOf(body).hi.z() - BoxOf(body).lo.z();
    }
    EXPECT_NEAR(lengths[1] - lengths[0], 100, 1e-9);

    // An ordered 55 is built at 60, and the record says so.
    const Request q = Request::From(RowOf("FU-VELK-TK20-ST60-C")).Set("ST", 55);
    EXPECT_EQ(BuildRecord(q).ST, 60);
    EXPECT_NEAR(BoxOf(BuildWithoutEngraving(q)->Body()).hi.z(), 120, 1e-5);
}

// FU-VELK-PT: the foot 40 across from y = -10 to 0, the body 24 across above
// it. Ordered 95 it is built at 100 (template ST5, 160 long); the foot cut
// 5 high from z = 5 to 15; the side slots at SXR + S + the ordered stroke =
// 20 + 10 + 95 = 125: a bore 6.6 through the foot at x = +-12, a counterbore
// 11 across and 6 deep from y = 0, opened to the side faces. Ordered 105 it
// is built at 110 from the ST105 template lengthened by 5.
TEST(FuVelkTk, PtFootCutAndSideSlotsAtTheOrderedStroke) {
    const Request q = Request::From(RowOf("FU-VELK-PT20-ST95-C"));
    const auto built = BuildWithoutEngraving(q);
    BODY* body = built->Body();
    ASSERT_TRUE(plugin_build::IsValidSolid(body));
    ExpectBox(body, SPAposition(-20, -10, 0), SPAposition(20, 24, 160));
    ExpectRays(body, {
                         {SPAposition(0, -30, 10), SPAvector(0, 1, 0), 25},    // the foot cut
                         {SPAposition(0, -30, 20), SPAvector(0, 1, 0), 20},
                         {SPAposition(14, -30, 125), SPAvector(0, 1, 0), kNone},  // the bores
                         {SPAposition(-14, -30, 125), SPAvector(0, 1, 0), kNone},
                         {SPAposition(14, -30, 130), SPAvector(0, 1, 0), 20},      // not at the rounded stroke
                         {SPAposition(30, -3, 125), SPAvector(-1, 0, 0), 23.5},    // counterbores opened
                         {SPAposition(-30, -3, 125), SPAvector(1, 0, 0), 23.5},
                         {SPAposition(30, -8, 125), SPAvector(-1, 0, 0), 10},      // below them the foot
                     });
    const ModelParam rec = BuildRecord(q);
    EXPECT_EQ(rec.ST, 100);
    EXPECT_EQ(rec.SXR, 20);

    // The part number, centred along the side x = -20 at half the rounded
    // length: what the engraving takes lies about z = 80 (not 77.5).
    const auto marked = Build(q);
    BODY* text = nullptr;
    BODY* cutter = nullptr;
    ASSERT_TRUE(api_copy_body(body, text).ok());
    ASSERT_TRUE(api_copy_body(marked->Body(), cutter).ok());
    ASSERT_TRUE(api_subtract(cutter, text).ok());
    const Box letters = BoxOf(text);
    EXPECT_NEAR(letters.lo.x(), -20, 1e-6);
    EXPECT_NEAR((letters.lo.z() + letters.hi.z()) / 2, 80, 0.5);
    api_del_entity(AsEntity(text));

    const auto longer = BuildWithoutEngraving(Request::From(RowOf("FU-VELK-PT20-ST105-C")));
    ASSERT_TRUE(plugin_build::IsValidSolid(longer->Body()));
    ExpectBox(longer->Body(), SPAposition(-20, -10, 0), SPAposition(20, 24, 170));
    ExpectRays(longer->Body(), {{SPAposition(14, -30, 135), SPAvector(0, 1, 0), kNone}});
}

// FU-VELKQV-TK at ST 100 (template ST10, 160 long): the attachment 12 x 16
// standing 10 out of each side face, at RD and TL + ST - HD - 22.5 by the
// size DDD; the CH form bored 5 across outside the unit. A size outside the
// table keeps the RD and HD sent; another form has no attachment.
TEST(FuVelkTk, QvAttachmentsBySizeAndForm) {
    const double unit = 900 * 160 - kPi * 16 * 30, out = 10 * 12 * 16;
    struct Case {
        const char* order;
        const char* null4;
        double DDD, RD, HD;  // RD and HD as written back
        double volume;
    };
    const Case cases[] = {
        {"FU-VELKQV-TK32-ST100-C", "C", 32, 30, 5, unit + 2 * out},
        {"FU-VELKQV-TK32-ST100-CK", "CK", 80, 47, 20, unit + 2 * out},
        {"FU-VELKQV-TK32-ST100-CH", "CH", 32, 30, 5, unit + 2 * out - 2 * kPi * 6.25 * 12},
        {"FU-VELKQV-TK32-ST100-KH", "KH", 45, 25, 6, unit + 2 * out - 2 * kPi * 6.25 * 12},
        {"FU-VELKQV-TK32-ST100-C", "X", 32, 30, 5, unit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " " + c.null4);
        const Request q = Request::From(RowOf(c.order)).Set("null4", c.null4).Set("DDD", c.DDD).Set("RD", 25).Set("HD", 6);
        const auto built = BuildWithoutEngraving(q);
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body)) << Said(*built);
        EXPECT_NEAR(VolumeOf(body), c.volume, 1e-6 * unit);
        EXPECT_TRUE(built->messages.empty()) << Said(*built);
        const ModelParam rec = BuildRecord(q);
        EXPECT_EQ(rec.RD, c.RD);
        EXPECT_EQ(rec.HD, c.HD);
        if (std::string(c.null4) == "X") continue;
        ExpectRays(body, {{SPAposition(-20, 0, 0), SPAvector(0, 0, 1), c.RD - 8},
                          {SPAposition(20, 0, 200), SPAvector(0, 0, -1), 200 - (160 - c.HD - 22.5 + 8)}});
    }
}

// FU-VELKQV-PT: A2 = 40 and the counterbore depth AE - T written back; its
// attachments on the 40-degree faces join the unit.
TEST(FuVelkTk, QvPtWritesItsAngleAndCounterbore) {
    const Request q = Request::From(RowOf("FU-VELKQV-PT32-ST50-C"));
    const ModelParam rec = BuildRecord(q);
    EXPECT_EQ(rec.A2, 40);
    EXPECT_EQ(rec.T, 6);
    EXPECT_EQ(rec.ST, 50);
    const auto built = BuildWithoutEngraving(q);
    ASSERT_TRUE(plugin_build::IsValidSolid(built->Body()));
    // The bore 6.6 at z = SXR + S + ST = 80 through the foot (on the -x
    // side; on the +x side the upper attachment stands above it).
    ExpectRays(built->Body(), {{SPAposition(-14, -30, 80), SPAvector(0, 1, 0), kNone}});
}

// FU-TARV 30 x 30, TL 80: 160 long at ST 80. FU-TARVQV adds the lugs 15 x 8
// x 22.5 (10 of their width outside the unit) at u = TL + ST - HB - SAH = 140
// (below it, on -y) and v = HA + G + SAR = 25 (above it, on +y).
TEST(FuVelkTk, TarvLengthAndLugs) {
    const auto plain = BuildWithoutEngraving(Request::From(RowOf("FU-TARV30-ST80-C")));
    ASSERT_TRUE(plugin_build::IsValidSolid(plain->Body()));
    EXPECT_NEAR(VolumeOf(plain->Body()), 900 * 160, 1e-6 * 900 * 160);

    const auto lugs = BuildWithoutEngraving(Request::From(RowOf("FU-TARVQV30-ST80-CH")));
    BODY* body = lugs->Body();
    ASSERT_TRUE(plugin_build::IsValidSolid(body));
    EXPECT_NEAR(VolumeOf(body), 900 * 160 + 2 * 10 * 8 * 22.5, 1e-6 * 900 * 160);
    ExpectBox(body, SPAposition(-15, -15, 0), SPAposition(25, 15, 160));
    ExpectRays(body, {{SPAposition(20, -5, 0), SPAvector(0, 0, 1), 140 - 22.5},
                      {SPAposition(20, 5, 0), SPAvector(0, 0, 1), 25}});
}

}  // namespace
