// Every plate with two holes of the catalog built through the entry point
// with engraving off, and the first size of each series with engraving on
// too: one valid closed solid in the box its dimensions give, the volume
// worked out by hand, the holes and the slot where the pitch puts them and the
// part number on the long side. Then the colour the Color text forces and the
// sizes no plate can be made of.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>

#include "tessaly_build.h"

using namespace tessaly;

namespace {

const std::map<int, std::string>& Series() {
    static const std::map<int, std::string> s = {
        {16, "GALM"}, {17, "GALRM"}, {18, "GALT"}, {19, "GALTX"}, {20, "GALX"}};
    return s;
}

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("tessaly.tsv"))
        if (Series().count(r.classType)) rows.push_back(r);
    return rows;
}

// Engraving is slow: only the first size of each series is engraved.
bool Engraved(const catalog::Row& r) {
    for (const auto& other : Rows())
        if (other.classType == r.classType) return other.line == r.line;
    return false;
}

// Thickness, hole diameter, slot length and character height of a row.
struct Plate {
    double t, dia, slot, g;
};
Plate PlateOf(const catalog::Row& r) {
    const double T = r.Get("T"), d = r.Get("d"), D = r.Get("D"), S = r.Get("S");
    switch (r.classType) {
    case 16: return {5, d, 0, 2};
    case 17: return {12, d, 0, 6};
    case 18: return {6, d, S, 3};
    case 19: return {T, D, S, T / 2};
    default: return {T, D, 0, T / 2};
    }
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

void ExpectPlate(const Result& built, const catalog::Row& r, const char* what) {
    SCOPED_TRACE(what);
    const Plate pl = PlateOf(r);
    const double A = r.Get("A"), B = r.Get("B"), C = r.Get("C"), m = (A - C) / 2;
    EXPECT_TRUE(built.messages.empty()) << CString(built.messages.front()).utf8();
    const auto leaves = built.Leaves();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].name, Wide(r.order) + L"_1");
    BODY* b = leaves[0].body;
    std::string why;
    EXPECT_TRUE(api_check_solid(b, &why)) << why;
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(b), c));
    EXPECT_NEAR(c.green, 128 / 255.0, 1e-9);
    const Box box = BoxOf(b);
    const double lo[3] = {-m, -B / 2, 0}, hi[3] = {C + m, B / 2, pl.t};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.lo.coordinate(i), lo[i], 1e-3) << "low end of axis " << i;
        EXPECT_NEAR(box.hi.coordinate(i), hi[i], 1e-3) << "high end of axis " << i;
    }
    // Straight down through the holes and the slot; the web between meets the top.
    const SPAvector down(0, 0, -1);
    auto through = [&](double x) { return std::isinf(FirstHit(b, SPAposition(x, 0, pl.t + 1), down)); };
    EXPECT_TRUE(through(0));
    EXPECT_TRUE(through(C));
    EXPECT_FALSE(through(pl.dia / 2 + 0.5));
    EXPECT_FALSE(through(-pl.dia / 2 - 0.5));
    EXPECT_FALSE(through(C + pl.dia / 2 + 0.5));
    EXPECT_EQ(through(C - pl.dia / 2 - 0.5), pl.slot > 0);
    if (pl.slot > 0) {
        EXPECT_TRUE(through(C - pl.slot / 2));
        EXPECT_TRUE(through(C - pl.slot));
        EXPECT_FALSE(through(C - pl.slot - pl.dia / 2 - 0.5));
    }
}

class CatalogPlate : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(CatalogPlate, BuildsOneValidSolidWithEngravingOnAndOff) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Request q = Request::From(r);
    const Plate pl = PlateOf(r);
    const double A = r.Get("A"), B = r.Get("B"), C = r.Get("C");
    const auto off = BuildWithoutEngraving(q);
    ExpectPlate(*off, r, "engraving off");
    BODY* plain = off->Body();
    if (!plain) return;
    const double volume = pl.t * (A * B - kPi * pl.dia * pl.dia / 2 - pl.slot * pl.dia);
    EXPECT_NEAR(VolumeOf(plain), volume, 1e-6 * volume);
    if (!Engraved(r)) return;

    const auto on = Build(q);
    ExpectPlate(*on, r, "engraving on");
    BODY* marked = on->Body();
    if (!marked) return;
    const double cut = VolumeOf(plain) - VolumeOf(marked);
    ASSERT_GT(cut, 1e-3) << "no part number cut: is the sample root's font there?";
    // The text lies 0.1 deep in the side y = -B/2, centred between the holes
    // and on the thickness.
    kernel_scope scope;
    BODY* removed = nullptr;
    BODY* kept = nullptr;
    ASSERT_TRUE(api_copy_body(plain, removed).ok());
    ASSERT_TRUE(api_copy_body(marked, kept).ok());
    ASSERT_TRUE(api_subtract(kept, removed).ok());
    const Box where = BoxOf(removed);
    EXPECT_GE(where.lo.x(), C / 2 - 0.3 * A - 1e-3);
    EXPECT_LE(where.hi.x(), C / 2 + 0.3 * A + 1e-3);
    EXPECT_NEAR(where.lo.y(), -B / 2, 1e-3);
    EXPECT_NEAR(where.hi.y(), -B / 2 + 0.1, 1e-3);
    EXPECT_GE(where.lo.z(), pl.t / 2 - pl.g / 2 - 1e-3);
    EXPECT_LE(where.hi.z(), pl.t / 2 + pl.g / 2 + 1e-3);
    EXPECT_NEAR((where.lo.x() + where.hi.x()) / 2, C / 2, 0.05 * A);
}

INSTANTIATE_TEST_SUITE_P(Tessaly, CatalogPlate, ::testing::ValuesIn(Rows()), TestName);

TEST(TessalyCatalog, EveryPlateSeriesHasTwoSizes) {
    std::map<int, int> sizes;
    for (const auto& r : Rows()) ++sizes[r.classType];
    for (const auto& [type, code] : Series()) EXPECT_GE(sizes[type], 2) << code;
}

TEST(TessalyPlates, ColorTextForcesTheColour) {
    struct Case {
        const char* text;
        double r, g, b;  // channels of the result, 0..255
    };
    const Case cases[] = {
        {"R", 255, 0, 0}, {"Y", 255, 255, 0}, {"N", 0, 0, 0}, {"y", 10, 20, 30}, {"RY", 10, 20, 30},
    };
    for (const Case& c : cases) {
        Request q;
        q.classType = 16;
        q.colour[0] = 10, q.colour[1] = 20, q.colour[2] = 30;
        q.Set("Type", "GALM").Set("Order", "P").Set("A", 60).Set("B", 20).Set("C", 40).Set("d", 9);
        q.Set("Color", c.text);
        const auto built = BuildWithoutEngraving(q);
        ASSERT_NE(built->Body(), nullptr) << c.text;
        rgb_color got;
        ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(built->Body()), got));
        EXPECT_NEAR(got.red, c.r / 255, 1e-9) << c.text;
        EXPECT_NEAR(got.green, c.g / 255, 1e-9) << c.text;
        EXPECT_NEAR(got.blue, c.b / 255, 1e-9) << c.text;
        const ModelParam rec = BuildRecord(q);
        EXPECT_EQ(rec.ad_ColorR, c.r) << c.text;
        EXPECT_EQ(rec.ad_ColorG, c.g) << c.text;
        EXPECT_EQ(rec.ad_ColorB, c.b) << c.text;
    }
}

TEST(TessalyPlates, WrenchFlatsOrderedOnAPlateCutNothing) {
    Request q;
    q.classType = 18;
    q.Set("Type", "GALT").Set("Order", "P").Set("A", 60).Set("B", 20).Set("C", 40).Set("d", 9);
    q.Set("S", 10).Set("L", 40).Set("D", 16);
    const auto plain = BuildWithoutEngraving(q);
    const auto ordered = BuildWithoutEngraving(q.Set("SC", 0));
    ASSERT_NE(ordered->Body(), nullptr);
    EXPECT_TRUE(ordered->messages.empty());
    EXPECT_NEAR(VolumeOf(ordered->Body()), VolumeOf(plain->Body()), 1e-9);
}

// A slot as long as the pitch or longer runs through the hole at x = 0; one
// reaching past the plate's end at x = -10 opens the plate there.
TEST(TessalyPlates, SlotLongerThanThePitch) {
    struct Case {
        double S, removed;  // removed: area taken out of the 60 x 20 plate
    };
    const Case cases[] = {
        {45, 45 * 9 + kPi * 4.5 * 4.5},   // slot 40 - 45 = -5 to 40, within the plate
        {55, 50 * 9 + kPi * 4.5 * 4.5 / 2},  // from -15: open at -10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.S);
        Request q;
        q.classType = 18;
        q.Set("Type", "GALT").Set("Order", "X-1").Set("A", 60).Set("B", 20).Set("C", 40).Set("d", 9);
        q.Set("S", c.S);
        const auto built = BuildWithoutEngraving(q);
        ASSERT_NE(built->Body(), nullptr);
        EXPECT_TRUE(built->messages.empty());
        std::string why;
        EXPECT_TRUE(api_check_solid(built->Body(), &why)) << why;
        EXPECT_NEAR(VolumeOf(built->Body()), 6 * (60 * 20 - c.removed), 1e-6);
        const Box box = BoxOf(built->Body());
        EXPECT_NEAR(box.lo.x(), -10, 1e-6);
        EXPECT_NEAR(box.hi.x(), 50, 1e-6);
    }
}

TEST(TessalyPlates, SizesThatMakeNoPlateGiveNoModelAndSayWhy) {
    struct Case {
        int classType;
        const char* type;
        std::vector<std::pair<const char*, double>> dims;
        const wchar_t* says;
    };
    const Case cases[] = {
        {16, "GALM", {{"A", 60}, {"B", 20}, {"C", 40}}, L"Cannot build GALM: d=0 is not above 0"},
        {16, "GALM", {{"A", 45}, {"B", 20}, {"C", 40}, {"d", 9}},
         L"Cannot build GALM: the holes 9 across at the pitch C=40 do not fit in the plate A=45"},
        {20, "GALX", {{"A", 70}, {"B", 10}, {"C", 45}, {"D", 11}, {"T", 10}},
         L"Cannot build GALX: the holes 11 across do not fit in the width B=10"},
        {18, "GALT", {{"A", 60}, {"B", 20}, {"C", 40}, {"d", 9}},
         L"Cannot build GALT: S=0 is not above 0"},
    };
    for (const Case& c : cases) {
        Request q;
        q.classType = c.classType;
        q.Set("Type", c.type).Set("Order", "X-1");
        for (const auto& [k, v] : c.dims) q.Set(k, v);
        const auto built = BuildWithoutEngraving(q);
        EXPECT_EQ(built->model, nullptr) << c.type;
        ASSERT_FALSE(built->messages.empty()) << c.type;
        EXPECT_EQ(built->messages.back(), c.says);
    }
}
