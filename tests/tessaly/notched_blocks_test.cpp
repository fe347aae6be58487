// The notched blocks FODR and FODXZ: the notch's corners, the holes, the slot
// and the far-end chamfers where a user probes for them; the colour the Color
// text forces; the short start of a block without end margin; an ordered "SC"
// that does nothing; FODXZ's part number on its start face.
#include <gtest/gtest.h>

#include <cmath>

#include "probes.h"

using namespace tessaly;

namespace {

const catalog::Row& RowOf(const std::string& order) {
    static const std::vector<catalog::Row> rows = catalog::Load("tessaly.tsv");
    for (const auto& r : rows)
        if (r.order == order) return r;
    throw std::runtime_error("no catalog row " + order);
}

}  // namespace

// d 10, B 30, L 40, l 10, T 20, C 3: the notch runs from x = -5 to its corners
// near (8.848, -15) and (4.830, 1.294) on the hole; the far end's vertical
// edges are chamfered 3.
TEST(TessalyNotchedBlocks, NotchHolesAndChamfersWhereTheSizesPutThem) {
    struct Case {
        const char* order;
        double start;
        std::vector<Probe> probes;
    };
    const std::vector<Probe> shared = {
        {0, 0, 10, false},         {40, 0, 10, false},        {0, -10, 10, false},
        {-5.5, -10, 10, true},     {8.6, -14.9, 10, false},   {9.1, -14.9, 10, true},
        {8.0, -14, 10, false},     {9.5, -14, 10, true},      {5.0, -1, 10, false},
        {5.6, 0, 10, true},      {49.5, 14.5, 10, false},   {49.5, -14.5, 10, false},
        {46, 14.5, 10, true},      {20, 0, 10, true},
    };
    std::vector<Case> cases = {{"FODR10-40", -15, {{-14.5, 0, 10, true}}},
                               // The slot from x = 30 to the hole at 40.
                               {"FODXZ10-40", -15, {{30, 0, 10, false}, {35, 4.5, 10, false},
                                                    {24.5, 0, 10, true}, {35, 5.5, 10, true}}}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.order);
        const auto built = BuildWithoutEngraving(Request::From(RowOf(c.order)));
        ASSERT_NE(built->Body(), nullptr);
        EXPECT_TRUE(built->messages.empty());
        EXPECT_TRUE(IsValidSolid(built->Body()));
        const double lo[3] = {c.start, -15, 0}, hi[3] = {50, 15, 20};
        ExpectBox(built->Body(), lo, hi);
        c.probes.insert(c.probes.end(), shared.begin(), shared.end());
        ExpectProbes(built->Body(), c.probes);
    }
}

// l = 0: the block starts 5 before the first hole and ends at the second,
// which it cuts in half; LL goes back as 0.
TEST(TessalyNotchedBlocks, NoEndMarginStartsFiveBeforeTheFirstHole) {
    Request q = Request::From(RowOf("FODR10-40"));
    q.Set("l", 0);
    const auto built = BuildWithoutEngraving(q);
    ASSERT_NE(built->Body(), nullptr);
    EXPECT_TRUE(IsValidSolid(built->Body()));
    const Box box = BoxOf(built->Body());
    EXPECT_NEAR(box.lo.x(), -5, 1e-6);
    EXPECT_NEAR(box.hi.x(), 40, 1e-6);
    EXPECT_EQ(BuildRecord(q).LL, 0);
}

TEST(TessalyNotchedBlocks, ColorTextForcesTheColour) {
    struct Case {
        const char* order;
        double r, g, b;
    };
    for (const Case& c : {Case{"FODR10-40-R", 255, 0, 0}, Case{"FODR10-40-N", 0, 0, 0},
                          Case{"FODXZ10-40-Y", 255, 255, 0}, Case{"FODXZ10-40", 255, 128, 0}}) {
        SCOPED_TRACE(c.order);
        const Request q = Request::From(RowOf(c.order));
        const auto built = BuildWithoutEngraving(q);
        ASSERT_NE(built->Body(), nullptr);
        rgb_color got;
        ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(built->Body()), got));
        EXPECT_NEAR(got.red, c.r / 255, 1e-9);
        EXPECT_NEAR(got.green, c.g / 255, 1e-9);
        EXPECT_NEAR(got.blue, c.b / 255, 1e-9);
        const ModelParam rec = BuildRecord(q);
        EXPECT_EQ(rec.ad_ColorR, c.r);
        EXPECT_EQ(rec.ad_ColorG, c.g);
        EXPECT_EQ(rec.ad_ColorB, c.b);
    }
}

// The row FODR10-40-N orders "SC": the block is the one without it, and no
// box is shown.
TEST(TessalyNotchedBlocks, WrenchFlatsOrderedOnABlockCutNothing) {
    const auto plain = BuildWithoutEngraving(Request::From(RowOf("FODR10-40")));
    const auto ordered = BuildWithoutEngraving(Request::From(RowOf("FODR10-40-N")));
    ASSERT_NE(ordered->Body(), nullptr);
    EXPECT_TRUE(ordered->messages.empty());
    EXPECT_NEAR(VolumeOf(ordered->Body()), VolumeOf(plain->Body()), 1e-6);
}

// FODXZ marks its start face x = -l1: the text goes 0.1 into it, centred on
// the width and the height.
TEST(TessalyNotchedBlocks, FodxzMarksItsStartFace) {
    const Request q = Request::From(RowOf("FODXZ10-40"));
    const auto plain = BuildWithoutEngraving(q);
    const auto marked = Build(q);
    ASSERT_NE(marked->Body(), nullptr);
    EXPECT_TRUE(IsValidSolid(marked->Body()));
    kernel_scope scope;
    BODY* removed = nullptr;
    BODY* kept = nullptr;
    ASSERT_TRUE(api_copy_body(plain->Body(), removed).ok());
    ASSERT_TRUE(api_copy_body(marked->Body(), kept).ok());
    ASSERT_TRUE(api_subtract(kept, removed).ok());
    ASSERT_GT(VolumeOf(removed), 1e-3);
    const Box where = BoxOf(removed);
    EXPECT_NEAR(where.lo.x(), -15, 1e-3);
    EXPECT_NEAR(where.hi.x(), -14.9, 1e-3);
    EXPECT_NEAR(where.MidY(), 0, 3);
    EXPECT_GE(where.lo.z(), 5 - 1e-3);
    EXPECT_LE(where.hi.z(), 15 + 1e-3);
}

TEST(TessalyNotchedBlocks, SizesThatMakeNoBlockGiveNoModelAndSayWhy) {
    struct Case {
        const char* order;
        std::pair<const char*, double> spoilt;
        const wchar_t* says;
    };
    const Case cases[] = {
        {"FODR10-40", {"d", 30}, L"Cannot build FODR: the holes d=30 do not fit in the block B=30 at the pitch L=40"},
        {"FODXZ10-40", {"S", 35}, L"Cannot build FODXZ: the slot S=35 reaches the first hole at the pitch L=40"},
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
