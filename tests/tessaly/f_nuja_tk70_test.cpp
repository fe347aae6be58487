// The stroke units F_NUJA_TK70 built from their catalog rows and the sample
// templates (tools/templates/tessaly_stroke.cpp): the template names, the two
// stretches, the port block of "-PSC", the mounting block and its rod, and
// the mounting and tapped holes on the face the Order names.
#include "MOC_StrokeSteps.h"
#include "stroke_units.h"

using namespace stroke_units;

namespace {

class CatalogFNujaTk70 : public ::testing::TestWithParam<catalog::Row> {};
TEST_P(CatalogFNujaTk70, BuildsOneValidSolidEngravedOrNot) { ExpectCatalogRowBuilds(GetParam(), true); }
INSTANTIATE_TEST_SUITE_P(Tessaly, CatalogFNujaTk70, ::testing::ValuesIn(RowsOf(44)), RowName);

TEST(FNujaTk70, TemplateNameFollowsTheSeriesAndTheOrder) {
    struct Case {
        const wchar_t* type;
        const wchar_t* order;
        const wchar_t* name;
    };
    const Case cases[] = {
        {L"F-NUJA-TK70", L"F-NUJA-TK70-50-100-STD", L"F-NUJA-TK70-50-5-STD"},
        {L"F-NUJA-TK140", L"F-NUJA-TK140-50-300-STD", L"F-NUJA-TK70-50-5-STD"},
        {L"F-NUJA-EX140", L"F-NUJA-EX140-50-100-DIF-BHK", L"F-NUJA-EX70-50-5-SAM"},
        {L"F-NUJA-TK70", L"F-NUJA-TK70-50-100-STD-VIT-BHK", L"F-NUJA-TK70-50-5-STD"},
        {L"F-NUJA-TK70", L"F-NUJA-TK70-50-100-STD-PSC", L"F-NUJA-TK70-50-5-STD-PSC"},
        {L"F-NUJA-TK70", L"F-NUJA-TK70-50-100-BHK-PSC", L"F-NUJA-TK70-50-5-100-PSC"},
        // Another series keeps its size; short Orders clamp.
        {L"F-NUJA-TK70", L"F-NUJA-TK140-50-100-STD", L"F-NUJA-TK140-5-5-STD"},
        {L"F-NUJA-TK70", L"F-NUJA", L"F-NUJA-5NUJA"},
        {L"F-NUJA-TK70", L"", L"-5"},
    };
    for (const Case& c : cases) EXPECT_EQ(NujaTemplateOf(c.type, c.order), CString(c.name)) << CString(c.order).utf8();
}

// F-NUJA-TK70 50 x 50, drawn 65 long with its rod 16 across 15 above: the
// rod and then the unit lengthened by ST - 5 = 95 (unit 160, rod top 270);
// the mounting block 12 x 20 x 30 on the face x = 25 from z = 2, its rod 10
// across GS + ST (+ 5 for "-DIF") above it; the mounting holes (cone 3 and
// bore 8: 11 deep) at (-15, 10) and (15, RF + RRR + ST = 150), the tapped
// holes M6 (point 9 deep) at z = a1 = 10 and L + ST - a1 = 150, on y = 25 or,
// with "-BHK", on y = -25. The EX units stand all of it on their mount TC.
TEST(FNujaTk70, StretchesBlockRodAndHoles) {
    struct Case {
        const char* order;
        double mount;  // TCD as built
        double e;      // the rod's extra length
        double face;   // +1: holes on y = 25, -1: on y = -25
    };
    const Case cases[] = {
        {"F-NUJA-TK70-50-100-STD", 0, 0, 1},
        {"F-NUJA-TK70-50-100-DIF-BHK", 0, 5, -1},
        {"F-NUJA-EX70-50-100-STD", 15, 0, 1},
        {"F-NUJA-EX140-50-100-DIF-BHK", 15, 5, -1},
    };
    const double tap = 24 - std::tan(kPi / 6);  // fired 1 off the axis of the point
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const Request q = Request::From(RowOf(c.order));
        const auto built = BuildWithoutEngraving(q);
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body)) << Said(*built);
        const double m = c.mount, f = c.face;
        ExpectBox(body, SPAposition(-25, -25, 0), SPAposition(37, 25, m + 270));
        ExpectRays(body, {
                             {SPAposition(-20, 0, 1000), SPAvector(0, 0, -1), 1000 - (m + 160)},
                             {SPAposition(31, 0, 300), SPAvector(0, 0, -1), 300 - (m + 152 + c.e)},
                             {SPAposition(60, 0, m + 20), SPAvector(-1, 0, 0), 23},
                             {SPAposition(-15, 40 * f, m + 10), SPAvector(0, -f, 0), 26},
                             {SPAposition(15, 40 * f, m + 150), SPAvector(0, -f, 0), 26},
                             {SPAposition(-15, -40 * f, m + 10), SPAvector(0, f, 0), 15},
                             {SPAposition(1, 40 * f, m + 10), SPAvector(0, -f, 0), tap},
                             {SPAposition(1, 40 * f, m + 150), SPAvector(0, -f, 0), tap},
                             {SPAposition(1, -40 * f, m + 150), SPAvector(0, f, 0), 15},
                         });
        EXPECT_EQ(BuildRecord(q).TCD, m);
    }
    // The TK units are built without a mount whatever TC says.
    const catalog::Row tk140 = RowOf("F-NUJA-TK140-50-300-STD");
    EXPECT_EQ(tk140.Get("TC"), 15);
    const auto longer = BuildWithoutEngraving(Request::From(tk140));
    ASSERT_TRUE(plugin_build::IsValidSolid(longer->Body()));
    ExpectBox(longer->Body(), SPAposition(-25, -25, 0), SPAposition(37, 25, 80 + 2 * 295));
}

// "-PSC": the port block 10 thick and 65 wide, k off the face x = 25 and h
// high by the port size; the mounting block and rod stand on it. A size
// outside the table gives no block, and the message says so.
TEST(FNujaTk70, PortBlockBySize) {
    struct Case {
        const char* order;
        double mount, k, h;
    };
    const Case cases[] = {
        {"F-NUJA-TK70-50-100-STD-PSC", 0, 3.5, 110},  {"F-NUJA-TK70-50-150-STD-PSC", 0, 1, 110},
        {"F-NUJA-TK70-50-200-STD-PSC", 0, 2.5, 113},  {"F-NUJA-TK140-50-100-STD-PSC", 0, 2, 115},
        {"F-NUJA-EX70-50-100-STD-PSC", 15, 2, 118},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const auto built = BuildWithoutEngraving(Request::From(RowOf(c.order)));
        BODY* body = built->Body();
        ASSERT_TRUE(plugin_build::IsValidSolid(body)) << Said(*built);
        EXPECT_TRUE(built->messages.empty()) << Said(*built);
        const double outer = 25 + c.k + 10;
        ExpectRays(body, {{SPAposition(60, 25, c.h - 1), SPAvector(-1, 0, 0), 60 - outer},
                          {SPAposition(60, 25, c.h + 1), SPAvector(-1, 0, 0), 35},
                          {SPAposition(60, 0, c.mount + 20), SPAvector(-1, 0, 0), 60 - (outer + 12)}});
    }
    const auto unknown =
        BuildWithoutEngraving(Request::From(RowOf("F-NUJA-TK70-50-100-STD-PSC")).Set("null1", "25"));
    ASSERT_TRUE(plugin_build::IsValidSolid(unknown->Body()));
    EXPECT_NE(Said(*unknown).find("No port block for null1=25"), std::string::npos) << Said(*unknown);
    ExpectRays(unknown->Body(), {{SPAposition(60, 25, 50), SPAvector(-1, 0, 0), 35},
                                 {SPAposition(60, 0, 20), SPAvector(-1, 0, 0), 23}});
}

}  // namespace
