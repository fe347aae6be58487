// Part-number engraving: the switch, the glyph font, the text body and the
// three marking wrappers, cut into parts as a build cuts them. The font is the
// one of the sample install root named by Corvane_Path_TRV.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "API_Support.h"
#include "Engraving.h"
#include "InstallPaths.h"
#include "PartNumberSwitch.h"
#include "geometry_test_support.h"

namespace {

// Boxes of the layer carry the kernel's 1e-7 of vertex tolerance.
constexpr double kTol = 1e-6;

// Fixture giving each test a CAPI_Support and two helpers: one loads the glyph font of the install
// root, the other engraves as a build does.
class EngravingTest : public GeometryTest {
protected:
    void LoadFont(ENTITY_LIST& font) {
        // kGlyphFontPath is resolved below Corvane_Path_TRV; an empty result means no font there.
        const std::string path = ResolveInstallPath(kGlyphFontPath);
        ASSERT_FALSE(path.empty()) << "no glyph font below Corvane_Path_TRV";
        ASSERT_TRUE(s_.api_kvz_restore_sat(CString(path.c_str()), font).ok());
    }
    // Width and height the wrappers give a text of n characters.
    static double TextWidth(int n, double g, double h) { return g * h * n + 0.1 * g * h * (n - 1); }

    // What a build does after its geometry: engrave when the switch is on.
    void EngraveIfOn(BODY* part, const CString& order) {
        // Only a switch value of exactly 1 engraves. Values such as 2 or -1, which IsPartNumberOn
        // can return, do not.
        if (s_.IsPartNumberOn() != 1) return;
        BODY* text = nullptr;
        // As the plate test below shows, this tool reaches from z = -5 to 0.5, so it cuts 0.5 into
        // the part's face at z = 0. It is centred (align 0) and at most 40 wide and 5 high.
        s_.api_kvz_engrave_plate(text, order, 40, 5, 0.5, 0.7, 0);
        EXPECT_TRUE(api_kvz_subtract_text(text, part).ok());
    }

    CAPI_Support s_;
};

// IsPartNumberOn returns the integer after PartNumber= in the [Setting] section of
// HOOPS_Ctrl/setting.ini. Section and key match in any case and with spaces, and a byte-order mark
// and a leading zero are accepted. Lines starting with ; are skipped, and the first [Setting]
// wins. A non-number, a key outside that section, or an empty file gives 0.
TEST_F(EngravingTest, OnlyPartNumberOneSwitchesEngravingOn) {
    const struct {
        const char* ini;
        int value;
    } cases[] = {
        {"[Setting]\r\nPartNumber=1\r\n", 1},
        {"[Setting]\nPartNumber=2\n", 2},
        {"[Setting]\nPartNumber=0\n", 0},
        {"\xEF\xBB\xBF[ setting ]\n  partnumber = 01 \n", 1},
        {"[Setting]\n; PartNumber=0\nPartNumber=1\n", 1},
        {"[Setting]\nPartNumber=1\n[Setting]\nPartNumber=2\n", 1},
        {"[Setting]\nPartNumber=-1\n", -1},
        {"[Setting]\nPartNumber=yes\n", 0},
        {"[Setting]\nOther=1\n", 0},
        {"[Other]\nPartNumber=1\n[Setting]\n", 0},
        {"PartNumber=1\n", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        TempDir root;
        root.Write("HOOPS_Ctrl/setting.ini", c.ini);
        // EnvGuard points the root at this case's folder and restores the variable when the
        // iteration ends.
        EnvGuard env("Corvane_Path_TRV", root.path().c_str());
        EXPECT_EQ(s_.IsPartNumberOn(), c.value) << c.ini;
    }
    TempDir empty;
    {
        EnvGuard env("Corvane_Path_TRV", empty.path().c_str());
        EXPECT_EQ(s_.IsPartNumberOn(), 0);  // no settings file
    }
    {
        // Passing nullptr unsets the variable.
        EnvGuard env("Corvane_Path_TRV", nullptr);
        EXPECT_EQ(s_.IsPartNumberOn(), 0);  // no install root
    }
    // With the guards gone, the root is again the sample install, which turns engraving on.
    EXPECT_EQ(s_.IsPartNumberOn(), 1);  // the sample installation engraves
}

// Setting kPartNumberOverrideVariable to exactly "1" or "0" decides the switch. Any other value, "
// 1" with its space included, leaves setting.ini in charge.
TEST_F(EngravingTest, HostOverridesTheSwitchWithoutTouchingTheRoot) {
    const struct {
        const char* ini;
        const char* forced;
        int value;
    } cases[] = {
        {"[Setting]\nPartNumber=1\n", "0", 0},
        {"[Setting]\nPartNumber=0\n", "1", 1},
        {"", "1", 1},
        {"[Setting]\nPartNumber=2\n", "0", 0},
        // Anything but "1" or "0" leaves the settings file in charge.
        {"[Setting]\nPartNumber=1\n", "", 1},
        {"[Setting]\nPartNumber=0\n", "yes", 0},
        {"[Setting]\nPartNumber=0\n", " 1", 0},
    };
    for (const auto& c : cases) {
        TempDir root;
        root.Write("HOOPS_Ctrl/setting.ini", c.ini);
        EnvGuard env("Corvane_Path_TRV", root.path().c_str());
        EnvGuard forced(kPartNumberOverrideVariable, c.forced);
        EXPECT_EQ(s_.IsPartNumberOn(), c.value) << c.ini << " forced '" << c.forced << "'";
    }
    EnvGuard env("Corvane_Path_TRV", nullptr);
    EnvGuard forced(kPartNumberOverrideVariable, "1");
    // The override works even with no install root to read.
    EXPECT_EQ(s_.IsPartNumberOn(), 1);  // no install root at all
}

// The font is a list of 47 flat sheet bodies indexed by glyph code. Each lies in z = 0 with its
// left edge at x = 0.
TEST_F(EngravingTest, FontHoldsFlatUprightGlyphsStartingAtZero) {
    ENTITY_LIST font;
    LoadFont(font);
    // The 46 marking characters and the point (its own code, 46).
    ASSERT_EQ(font.count(), 47);
    for (int code = 0; code < 47; ++code) {
        BODY* glyph = AsBody(font[code]);
        ASSERT_NE(glyph, nullptr);
        const Box box = BoxOf(glyph);
        EXPECT_NEAR(box.low.x(), 0, kTol) << code;
        EXPECT_EQ(box.low.z(), 0) << code;
        EXPECT_EQ(box.high.z(), 0) << code;
        EXPECT_GT(api_face_count(glyph), 0) << code;
        // Glyphs are faces, not solids; api_kvz_make_text gives them their depth.
        EXPECT_FALSE(is_solid_body(AsEntity(glyph))) << code;
    }
    EXPECT_GT(BoxOf(AsBody(font[GlyphCode('I')])).dy(), 3 * BoxOf(AsBody(font[GlyphCode('I')])).dx());
    EXPECT_GT(BoxOf(AsBody(font[GlyphCode('-')])).dx(), BoxOf(AsBody(font[GlyphCode('-')])).dy());
    // Letters with counters have holes: a ray through the middle of an O meets nothing.
    for (char c : {'O', '0', 'D'}) {
        BODY* glyph = AsBody(font[GlyphCode(c)]);
        const Box box = BoxOf(glyph);
        ENTITY_LIST hits;
        // The ray starts 1 above the centre of the glyph's box and looks down at faces only, so a
        // hole there means no hit.
        EXPECT_TRUE(api_ray_fire(AsEntity(glyph), interpolate(0.5, box.low, box.high) + SPAvector(0, 0, 1),
                                 SPAunit_vector(0, 0, -1), 1e-4, 0, hits, nullptr, ray_filter::faces).ok());
        EXPECT_EQ(hits.count(), 0) << c;
    }
}

// Digits map to 0-9, A-Z to 10-35, and the ten symbols to 36-45. Space gives -1. Any other
// character, such as a or ., comes back as its own code; for . that is 46, the point glyph.
TEST_F(EngravingTest, GlyphCodes) {
    const struct {
        char c;
        int code;
    } cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'Z', 35}, {'/', 36}, {'\\', 37}, {'-', 38}, {'>', 39},
                 {'<', 40}, {'+', 41}, {'#', 42}, {'%', 43}, {'@', 44}, {'&', 45}, {' ', -1}, {'a', 'a'},
                 {'.', '.'}};
    for (const auto& c : cases) EXPECT_EQ(GlyphCode(static_cast<unsigned char>(c.c)), c.code) << c.c;
}

// make_text scales the text to fit 40 x 5, so one side meets its limit. It centres the box on the
// placed origin, with the depth of 2 running from -1 to 1 across the glyph plane, and returns the
// box corners in box.
TEST_F(EngravingTest, TextFitsItsBoxCentredOnThePlacedOrigin) {
    ENTITY_LIST font;
    LoadFont(font);
    BODY* text = nullptr;
    SPAposition box[2];
    ASSERT_TRUE(s_.api_kvz_make_text(font, text, L"AB-12", 0.1, 2, 40, 5, SPAposition(0, 0, 0),
                                     SPAunit_vector(1, 0, 0), SPAunit_vector(0, 1, 0), box).ok());
    const Box b = BoxOf(text);
    EXPECT_LE(b.dx(), 40 + kTol);
    EXPECT_LE(b.dy(), 5 + kTol);
    EXPECT_TRUE(std::fabs(b.dx() - 40) < kTol || std::fabs(b.dy() - 5) < kTol);
    ExpectBox(text, SPAposition(-b.dx() / 2, -b.dy() / 2, -1), SPAposition(b.dx() / 2, b.dy() / 2, 1));
    EXPECT_NEAR(distance_to_point(box[0], b.low), 0, kTol);
    EXPECT_NEAR(distance_to_point(box[1], b.high), 0, kTol);
    EXPECT_TRUE(api_check_solid(text));
    const double volume = Volume(text);

    // A negative depth extrudes below the glyph plane; centred, it is the same body.
    BODY* below = nullptr;
    // The sign of the depth only flips which way the prism is extruded. Centred, its box and
    // volume match the first text within tolerance.
    ASSERT_TRUE(s_.api_kvz_make_text(font, below, L"AB-12", 0.1, -2, 40, 5, SPAposition(0, 0, 0),
                                     SPAunit_vector(1, 0, 0), SPAunit_vector(0, 1, 0), nullptr).ok());
    ExpectBox(below, b.low, b.high, kTol);
    EXPECT_NEAR(Volume(below), volume, 1e-9 * volume);

    // Placed by a frame: the text line along global y, its height along z.
    BODY* placed = nullptr;
    // With the text's x along global y and its y along global z, the depth runs along global x,
    // from 9 to 11 about the origin at 10.
    ASSERT_TRUE(s_.api_kvz_make_text(font, placed, L"AB-12", 0.1, 2, 40, 5, SPAposition(10, 20, 30),
                                     SPAunit_vector(0, 1, 0), SPAunit_vector(0, 0, 1), box).ok());
    ExpectBox(placed, SPAposition(9, 20 - b.dx() / 2, 30 - b.dy() / 2),
              SPAposition(11, 20 + b.dx() / 2, 30 + b.dy() / 2), kTol);
}

// Before scaling, each glyph is followed by a gap of 0.1 of its own width, so AB is 1.1·A + B.
// Each space adds twice that gap, 0.2·A, giving 1.3·A + B and 1.5·A + B. Leading and trailing
// spaces add nothing.
TEST_F(EngravingTest, SpacesAdvanceByTwiceTheGapOfTheLastGlyph) {
    ENTITY_LIST font;
    LoadFont(font);
    const Box a = BoxOf(AsBody(font[GlyphCode('A')]));
    const Box bb = BoxOf(AsBody(font[GlyphCode('B')]));
    const double height = std::fmax(a.high.y(), bb.high.y()) - std::fmin(a.low.y(), bb.low.y());
    const double s = 10 / height;  // the height decides the fit: the width allowed is huge
    const struct {
        const wchar_t* text;
        double width;  // before scaling
    } cases[] = {{L"AB", 1.1 * a.dx() + bb.dx()},
                 {L"A B", 1.3 * a.dx() + bb.dx()},
                 {L"A  B", 1.5 * a.dx() + bb.dx()},
                 {L" AB ", 1.1 * a.dx() + bb.dx()}};
    // The width limit of 1e6 never binds, so the height of 10 alone sets the scale s.
    for (const auto& c : cases) {
        BODY* text = nullptr;
        ASSERT_TRUE(s_.api_kvz_make_text(font, text, c.text, 0.1, 1, 1e6, 10, SPAposition(0, 0, 0),
                                         SPAunit_vector(1, 0, 0), SPAunit_vector(0, 1, 0), nullptr).ok());
        EXPECT_NEAR(BoxOf(text).dx(), s * c.width, kTol) << CString(c.text).utf8();
    }
}

// Any character the font lacks (lowercase, underscore, accented or CJK letters), or a text with no
// glyph at all, makes make_text fail and leaves body null.
TEST_F(EngravingTest, TextsWithoutEveryGlyphEngraveNothing) {
    ENTITY_LIST font;
    LoadFont(font);
    for (const wchar_t* text : {L"   ", L"AB-1a", L"a", L"AB_12", L"AB\u00e912", L"AB\u4e0012", L""}) {
        BODY* body = nullptr;
        EXPECT_FALSE(s_.api_kvz_make_text(font, body, text, 0.1, 1, 40, 5, SPAposition(0, 0, 0),
                                          SPAunit_vector(1, 0, 0), SPAunit_vector(0, 1, 0), nullptr).ok());
        EXPECT_EQ(body, nullptr);

        // The plate and cylinder wrappers still return a body with no faces. Subtracting it leaves
        // the 60 x 20 x 10 block at 12000.
        BODY* part = Block(SPAposition(-30, -10, 0), SPAposition(30, 10, 10));
        BODY* plate = nullptr;
        BODY* cylinder = nullptr;
        s_.api_kvz_engrave_plate(plate, text, 40, 5, 0.5, 0.7, 0);
        s_.api_kvz_engrave_cylinder(cylinder, text, 10, 0, 40, 5, 0.2, 0.7, 0);
        ASSERT_NE(plate, nullptr);
        ASSERT_NE(cylinder, nullptr);
        EXPECT_EQ(api_face_count(plate), 0);
        EXPECT_EQ(api_face_count(cylinder), 0);
        EXPECT_TRUE(api_kvz_subtract_text(plate, part).ok());
        EXPECT_NEAR(Volume(part), 12000, 1e-6);
    }
    // None of these failures writes a message.
    EXPECT_TRUE(s_.m_strMessage.IsEmpty());
}

// The root here switches engraving on but holds no glyph font, so the build's engraving leaves the
// part whole.
TEST_F(EngravingTest, AMissingFontEngravesNothingAndSaysNothing) {
    TempDir root;
    root.Write("HOOPS_Ctrl/setting.ini", "[Setting]\nPartNumber=1\n");
    EnvGuard env("Corvane_Path_TRV", root.path().c_str());
    ASSERT_EQ(s_.IsPartNumberOn(), 1);
    BODY* part = Block(SPAposition(-30, -10, 0), SPAposition(30, 10, 10));
    EngraveIfOn(part, L"AB-12");
    EXPECT_NEAR(Volume(part), 12000, 1e-9);
    BODY* text = nullptr;
    // The ring wrapper reports the failure yet still hands back a faceless body, and still writes
    // no message.
    EXPECT_FALSE(s_.api_kvz_engrave_ring(text, L"AB-12", 20, 40, 5, 0.2, 0.7).ok());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(api_face_count(text), 0);
    EXPECT_TRUE(s_.m_strMessage.IsEmpty());
}

TEST_F(EngravingTest, PlateEngravingCutsTheOrderIntoTheFace) {
    // T = 5·0.7·5 + 0.1·5·0.7·4 = 17.5 + 1.4 = 18.9, the width of five characters 5 high.
    const double T = TextWidth(5, 5, 0.7);
    BODY* text = nullptr;
    ASSERT_TRUE(s_.api_kvz_engrave_plate(text, L"AB-12", 40, 5, 0.5, 0.7, 0).ok());
    const Box b = BoxOf(text);
    // The tool stands 5 clear outside the face z = 0 and reaches 0.5 into it.
    EXPECT_NEAR(b.low.z(), -5, kTol);
    EXPECT_NEAR(b.high.z(), 0.5, kTol);
    EXPECT_GE(b.low.x(), -T / 2 - kTol);
    EXPECT_LE(b.high.x(), T / 2 + kTol);
    EXPECT_NEAR(b.low.x() + b.high.x(), 0, kTol);  // centred
    EXPECT_GE(b.low.y(), -2.5 - kTol);
    EXPECT_LE(b.high.y(), 2.5 + kTol);

    // A build with the switch on: the face of z = 0 gets the text 0.5 deep.
    BODY* part = Block(SPAposition(-30, -10, 0), SPAposition(30, 10, 10));
    EngraveIfOn(part, L"AB-12");
    EXPECT_TRUE(api_check_solid(part));
    const double removed = 12000 - Volume(part);
    // Glyph strokes fill only part of their T x 5 box, so the loss at 0.5 deep lies between 10%
    // and all of 18.9·5·0.5 = 47.25.
    EXPECT_GT(removed, 0.1 * T * 5 * 0.5);
    EXPECT_LT(removed, T * 5 * 0.5);
    // Engraving only cuts inward, so the part's box is unchanged.
    ExpectBox(part, SPAposition(-30, -10, 0), SPAposition(30, 10, 10));

    // The same build with the switch off leaves the part alone.
    TempDir off;
    // From here on, the root is one whose settings turn engraving off.
    off.Write("HOOPS_Ctrl/setting.ini", "[Setting]\nPartNumber=0\n");
    EnvGuard env("Corvane_Path_TRV", off.path().c_str());
    BODY* plain = Block(SPAposition(-30, -10, 0), SPAposition(30, 10, 10));
    EngraveIfOn(plain, L"AB-12");
    EXPECT_NEAR(Volume(plain), 12000, kTol);
}

// Align 1 puts the text's right end at x = 0 and 2 its left end, and -1 acts like 2. Align 0,
// tested above, centres it.
TEST_F(EngravingTest, PlateAlignmentAndWidthLimit) {
    const double T = TextWidth(5, 5, 0.7);
    const struct {
        int align;
        double low, high;
    } cases[] = {{1, -T, 0}, {2, 0, T}, {-1, 0, T}};
    for (const auto& c : cases) {
        BODY* text = nullptr;
        ASSERT_TRUE(s_.api_kvz_engrave_plate(text, L"AB-12", 40, 5, 0.5, 0.7, c.align).ok());
        const Box b = BoxOf(text);
        EXPECT_GE(b.low.x(), c.low - kTol) << c.align;
        EXPECT_LE(b.high.x(), c.high + kTol) << c.align;
        EXPECT_NEAR(b.low.x() + b.high.x(), c.low + c.high, kTol) << c.align;
    }
    // Too wide: the height shrinks so that the text keeps within the width.
    BODY* narrow = nullptr;
    // At a width of 10, the 18.9-wide text cannot keep its height of 5, so the whole text is
    // scaled down until its width fits.
    ASSERT_TRUE(s_.api_kvz_engrave_plate(narrow, L"AB-12", 10, 5, 0.5, 0.7, 0).ok());
    const Box b = BoxOf(narrow);
    EXPECT_LE(b.dx(), 10 + kTol);
    EXPECT_LE(b.dy(), 10 / (5 * 0.7) + kTol);
}

TEST_F(EngravingTest, GlyphsThatTouchCutAsSeparateTools) {
    ENTITY_LIST font;
    LoadFont(font);
    BODY* text = nullptr;
    // Spacing 0 makes the neighbouring glyphs of HHIH touch. A depth of 1 centred on z = 10 puts
    // half the prism, from 9.5 to 10, inside the block's top.
    ASSERT_TRUE(s_.api_kvz_make_text(font, text, L"HHIH", 0, 1, 1e6, 5, SPAposition(0, 0, 10),
                                     SPAunit_vector(1, 0, 0), SPAunit_vector(0, 1, 0), nullptr).ok());
    const double inside = Volume(text) / 2;  // half the depth lies inside the block
    BODY* part = Block(SPAposition(-30, -10, 0), SPAposition(30, 10, 10));
    // Subtracted glyph by glyph, the tools remove exactly the inside half, with nothing lost or
    // counted twice where they touch.
    EXPECT_TRUE(api_kvz_subtract_text(text, part).ok());
    EXPECT_TRUE(api_check_solid(part));
    EXPECT_NEAR(12000 - Volume(part), inside, 1e-6 * inside);
}

TEST_F(EngravingTest, EveryGlyphCutsCleanlyIntoPlateAndShank) {
    // Every glyph of the font is cut into an 80 x 20 x 10 plate of 16000 and a radius-4 shank;
    // 6.5-18 includes the point.
    for (const wchar_t* text : {L"0123456789AB", L"CDEFGHIJKLMN", L"OPQRSTUVWXYZ", L"/\\-><+#%@&", L"6.5-18"}) {
        BODY* plate = Block(SPAposition(-40, -10, 0), SPAposition(40, 10, 10));
        BODY* mark = nullptr;
        ASSERT_TRUE(s_.api_kvz_engrave_plate(mark, text, 60, 5, 0.3, 0.7, 0).ok());
        EXPECT_TRUE(api_kvz_subtract_text(mark, plate).ok()) << CString(text).utf8();
        EXPECT_TRUE(api_check_solid(plate)) << CString(text).utf8();
        EXPECT_LT(Volume(plate), 16000) << CString(text).utf8();

        BODY* shank = nullptr;
        ASSERT_TRUE(s_.api_kvz_solid_cylinder(shank, SPAposition(-40, 0, 0), SPAposition(40, 0, 0), 4).ok());
        const double before = Volume(shank);
        // The cylinder wrapper takes the shank's diameter 8, the text centre x = 0, width 60,
        // height 4, depth 0.2, the ratio 0.7 and align 0.
        ASSERT_TRUE(s_.api_kvz_engrave_cylinder(mark, text, 8, 0, 60, 4, 0.2, 0.7, 0).ok());
        EXPECT_TRUE(api_kvz_subtract_text(mark, shank).ok()) << CString(text).utf8();
        EXPECT_TRUE(api_check_solid(shank)) << CString(text).utf8();
        EXPECT_LT(Volume(shank), before) << CString(text).utf8();
    }
}

// The text prism the long way: 500 deep, cut by a 10000 long half shell.
BODY* LongPrismCylinderText(CAPI_Support& s, ENTITY_LIST& font, const CString& text, double d, double x0,
                            double T, double g, double depth, int align) {
    // Built 500 deep, the prism reaches through the whole shell wall. Placed centred at T/2 + x0,
    // it spans x0 to x0 + T.
    BODY* body = nullptr;
    EXPECT_TRUE(s.api_kvz_make_text(font, body, text, 0.1, 500, T, g, SPAposition(T / 2 + x0, 0, 0),
                                    SPAunit_vector(1, 0, 0), SPAunit_vector(0, 1, 0), nullptr).ok());
    // A half turn about x turns the glyphs over, taking y to -y and z to -z.
    EXPECT_TRUE(api_transform_entity(AsEntity(body), rotate_transf(M_PI, SPAvector(1, 0, 0))).ok());
    BODY* shell = nullptr;
    BODY* bore = nullptr;
    // The shell is a tube along x from radius d/2 - depth to d/2 + 1, the reach the wrapper's box
    // checks allow.
    EXPECT_TRUE(s.api_kvz_solid_cylinder(shell, SPAposition(-5000, 0, 0), SPAposition(5000, 0, 0), d / 2 + 1).ok());
    EXPECT_TRUE(s.api_kvz_solid_cylinder(bore, SPAposition(-5000, 0, 0), SPAposition(5000, 0, 0), d / 2 - depth).ok());
    EXPECT_TRUE(api_subtract(bore, shell).ok());
    // Taking away the block of z ≥ 0 keeps only the half tube with z < 0.
    EXPECT_TRUE(api_subtract(Block(SPAposition(-6000, -6000, 0), SPAposition(6000, 6000, 6000)), shell).ok());
    // The intersection leaves in body the part of the text prism inside that half tube.
    EXPECT_TRUE(api_intersect(shell, body).ok());
    // A quarter turn of -π/2 about x takes z < 0 to y < 0, the side the wrapper engraves.
    EXPECT_TRUE(api_transform_entity(AsEntity(body), rotate_transf(-M_PI / 2, SPAvector(1, 0, 0))).ok());
    // Align 0 shifts by -T/2, centring the text on x0. Align 1 shifts by -T, ending it at x0. Any
    // other value leaves it starting at x0.
    const double shift = align == 0 ? -T / 2 : align == 1 ? -T : 0;
    EXPECT_TRUE(api_transform_entity(AsEntity(body), translate_transf(SPAvector(shift, 0, 0))).ok());
    return body;
}

// The ring text the long way: 500 deep, cut by a 600 long half shell.
BODY* LongPrismRingText(CAPI_Support& s, ENTITY_LIST& font, const CString& text, double d, double T, double g,
                        double depth) {
    // Placed at T/2, the prism starts at x = 0. The two turns about x add up to a quarter turn,
    // putting the glyph height along z and the depth along y, and the shift by -T/2 centres the
    // text on the origin.
    BODY* body = nullptr;
    EXPECT_TRUE(s.api_kvz_make_text(font, body, text, 0.1, 500, T, g, SPAposition(T / 2, 0, 0),
                                    SPAunit_vector(1, 0, 0), SPAunit_vector(0, 1, 0), nullptr).ok());
    EXPECT_TRUE(api_transform_entity(AsEntity(body), rotate_transf(M_PI, SPAvector(1, 0, 0))).ok());
    EXPECT_TRUE(api_transform_entity(AsEntity(body), rotate_transf(-M_PI / 2, SPAvector(1, 0, 0))).ok());
    EXPECT_TRUE(api_transform_entity(AsEntity(body), translate_transf(SPAvector(-T / 2, 0, 0))).ok());
    BODY* shell = nullptr;
    BODY* bore = nullptr;
    // This tube runs along z, 600 long, between radius d/2 - depth and d/2 + 1.
    EXPECT_TRUE(s.api_kvz_solid_cylinder(shell, SPAposition(0, 0, -300), SPAposition(0, 0, 300), d / 2 + 1).ok());
    EXPECT_TRUE(s.api_kvz_solid_cylinder(bore, SPAposition(0, 0, -300), SPAposition(0, 0, 300), d / 2 - depth).ok());
    EXPECT_TRUE(api_subtract(bore, shell).ok());
    // The block removes y ≥ 0, leaving the half on the -y side.
    EXPECT_TRUE(api_subtract(Block(SPAposition(-6000, 0, -6000), SPAposition(6000, 6000, 6000)), shell).ok());
    EXPECT_TRUE(api_intersect(shell, body).ok());
    return body;
}

// Two bodies count as the same solid when their volumes agree to 1e-7 of a's, their boxes agree to
// 2e-7, and each Boolean difference is all but empty.
void ExpectSameSolid(BODY* a, BODY* b) {
    const double va = Volume(a);
    ASSERT_GT(va, 0);
    EXPECT_NEAR(Volume(b), va, 1e-7 * va);
    const Box box = BoxOf(a);
    // Boxes agree to the intersection edges' own tolerance (1e-7) on either side.
    ExpectBox(b, box.low, box.high, 2e-7);
    // Every operand is a copy, so a and b themselves are left as they were.
    BODY* a_minus_b = Copy(a);
    BODY* b_minus_a = Copy(b);
    EXPECT_TRUE(api_subtract(Copy(b), a_minus_b).ok());
    EXPECT_TRUE(api_subtract(Copy(a), b_minus_a).ok());
    EXPECT_LT(Volume(a_minus_b), 1e-7 * va);
    EXPECT_LT(Volume(b_minus_a), 1e-7 * va);
}

TEST_F(EngravingTest, CylinderEngravingWrapsTheTextRoundTheShank) {
    // With g = 5 and h = 0.7, T is 18.9 as for the plate, centred on x0 = 3 round a shank of
    // diameter 10.
    const double d = 10, depth = 0.2, g = 5, h = 0.7, x0 = 3;
    const double T = TextWidth(5, g, h);
    BODY* text = nullptr;
    ASSERT_TRUE(s_.api_kvz_engrave_cylinder(text, L"AB-12", d, x0, 40, g, depth, h, 0).ok());
    EXPECT_TRUE(s_.m_strMessage.IsEmpty());
    const Box b = BoxOf(text);
    EXPECT_NEAR(b.low.x() + b.high.x(), 2 * x0, kTol);  // centred on x0
    EXPECT_LE(b.dx(), T + kTol);
    // The text lies on the -y side and reaches no further out than radius d/2 + 1 = 6.
    EXPECT_LE(b.high.y(), 0);                      // on the -y side
    EXPECT_GE(b.low.y(), -(d / 2 + 1) - kTol);     // at most 1 proud of the surface
    EXPECT_LE(b.dz(), g + kTol);

    // The same body as the long prism cut by a long half shell.
    ENTITY_LIST font;
    LoadFont(font);
    // The wrapper must give the same solid as cutting the long prism with the long half tube,
    // built step by step above.
    ExpectSameSolid(text, LongPrismCylinderText(s_, font, L"AB-12", d, x0, T, g, depth, 0));

    // Cut into the shank: a valid solid a little lighter.
    BODY* shank = nullptr;
    ASSERT_TRUE(s_.api_kvz_solid_cylinder(shank, SPAposition(-30, 0, 0), SPAposition(30, 0, 0), d / 2).ok());
    const double before = Volume(shank);
    BODY* cut = nullptr;
    ASSERT_TRUE(s_.api_kvz_engrave_cylinder(cut, L"AB-12", d, x0, 40, g, depth, h, 0).ok());
    EXPECT_TRUE(api_kvz_subtract_text(cut, shank).ok());
    EXPECT_TRUE(api_check_solid(shank));
    const double removed = before - Volume(shank);
    // The loss lies between 10% and all of 18.9·5·0.2 = 18.9.
    EXPECT_GT(removed, 0.1 * T * g * depth);
    EXPECT_LT(removed, T * g * depth);
    // The 10-diameter shank's box is unchanged by the cut.
    ExpectBox(shank, SPAposition(-30, -d / 2, -d / 2), SPAposition(30, d / 2, d / 2), 1e-6);
}

TEST_F(EngravingTest, RingEngravingRunsAcrossTheAxis) {
    // The text runs along x across the ring's axis z, with its height along z and centred in x and
    // z. T = 4·0.7·5 + 0.1·4·0.7·4 = 15.12 for the ring of diameter 30.
    const double d = 30, depth = 0.2, g = 4, h = 0.7;
    const double T = TextWidth(5, g, h);
    BODY* text = nullptr;
    ASSERT_TRUE(s_.api_kvz_engrave_ring(text, L"AB-12", d, 40, g, depth, h).ok());
    const Box b = BoxOf(text);
    EXPECT_NEAR(b.low.x() + b.high.x(), 0, kTol);
    EXPECT_LE(b.dx(), T + kTol);
    EXPECT_LE(b.high.y(), 0);
    EXPECT_GE(b.low.y(), -(d / 2 + 1) - kTol);
    EXPECT_NEAR(b.low.z() + b.high.z(), 0, kTol);
    EXPECT_LE(b.dz(), g + kTol);

    ENTITY_LIST font;
    LoadFont(font);
    // It is compared with the prism cut by the half tube along z.
    ExpectSameSolid(text, LongPrismRingText(s_, font, L"AB-12", d, T, g, depth));

    BODY* ring = nullptr;
    // The ring is a cylinder along z of radius 15, 20 long.
    ASSERT_TRUE(s_.api_kvz_solid_cylinder(ring, SPAposition(0, 0, -10), SPAposition(0, 0, 10), d / 2).ok());
    const double before = Volume(ring);
    EXPECT_TRUE(api_kvz_subtract_text(text, ring).ok());
    EXPECT_TRUE(api_check_solid(ring));
    const double removed = before - Volume(ring);
    // The loss lies between 10% and all of 15.12·4·0.2 ≈ 12.1.
    EXPECT_GT(removed, 0.1 * T * g * depth);
    EXPECT_LT(removed, T * g * depth);
}

}  // namespace
