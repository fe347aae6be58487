// Every template-end heater of the catalog, built through the entry point
// from the sample root's lead end files: one valid closed solid named after
// the part number and coloured as asked, with the sheath along -x from the
// origin to x = -L, the lead end reaching 30 to +x and the collars of its
// type. Every row is built without engraving; the first row of each series
// also with it, where the part number is cut 0.1 deep along the middle of the
// sheath on its -y side. Every series engraves with the same step once its
// heater lies along x, so two are engraved: one whose sheath is rebuilt at the
// cut lead end and one whose sheath starts at its collar.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "halvik_build.h"

using namespace halvik;

namespace {

// Where the lead end of every sample file ends, beyond the origin along +x.
constexpr double kLeadEnd = 30;

const std::set<int>& Classes() {
    static const std::set<int> s = {1, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    return s;
}

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("halvik.tsv"))
        if (Classes().count(r.classType)) rows.push_back(r);
    return rows;
}

// The first catalog row of the two engraved series.
bool EngravedInTheSweep(const catalog::Row& r) {
    static const std::set<int> engraved = {18, 14};
    if (!engraved.count(r.classType)) return false;
    for (const auto& other : Rows())
        if (other.classType == r.classType) return other.line == r.line;
    return false;
}

struct Expect {
    double xLo, xHi, radius;
};

Expect ExpectedFor(const catalog::Row& r) {
    const double D = r.Get("D"), L = r.Get("L");
    Expect e{-L, kLeadEnd, D / 2};
    // Collars of D + 1 on the lead side.
    if (r.type == "RMGIO" || r.type == "RMGIE" || r.type == "RMGIM") e.radius = (D + 1) / 2;
    // F types of the series laid along x first: the sheath is 8.5 shorter.
    if (r.classType == 1 && (r.type == "RFGIM" || r.type == "G-RFGIM")) e.xLo = 8.5 - L;
    return e;
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

void ExpectOneValidSolid(const Result& built, const catalog::Row& r, const Expect& e, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(built.messages.empty()) << CString(built.messages.front()).utf8();
    EXPECT_EQ(built.pos.x(), 0);
    EXPECT_EQ(built.pos.y(), 0);
    EXPECT_EQ(built.pos.z(), 0);
    const auto leaves = built.Leaves();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].name, Wide(r.order) + L"_1");
    std::string why;
    EXPECT_TRUE(api_check_solid(leaves[0].body, &why)) << why;
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(leaves[0].body), c));
    EXPECT_NEAR(c.red, 1, 1e-9);
    EXPECT_NEAR(c.green, 128 / 255.0, 1e-9);
    EXPECT_NEAR(c.blue, 0, 1e-9);
    const Box box = BoxOf(leaves[0].body);
    const double lo[3] = {e.xLo, -e.radius, -e.radius}, hi[3] = {e.xHi, e.radius, e.radius};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.lo.coordinate(i), lo[i], 1e-3) << "low end of axis " << i;
        EXPECT_NEAR(box.hi.coordinate(i), hi[i], 1e-3) << "high end of axis " << i;
    }
}

class TemplateHeater : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(TemplateHeater, BuildsOneValidSolidInTheBoxOfItsDimensions) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Request q = Request::From(r);
    const Expect e = ExpectedFor(r);
    const auto off = BuildWithoutEngraving(q);
    ExpectOneValidSolid(*off, r, e, "engraving off");
    if (!EngravedInTheSweep(r)) return;

    const auto on = Build(q);
    ExpectOneValidSolid(*on, r, e, "engraving on");
    BODY* plain = off->Body();
    BODY* marked = on->Body();
    if (!plain || !marked) return;
    const double cut = VolumeOf(plain) - VolumeOf(marked);
    ASSERT_GT(cut, 1e-3) << "no part number cut: is the sample root's font there?";
    kernel_scope scope;
    BODY* removed = nullptr;
    BODY* kept = nullptr;
    ASSERT_TRUE(api_copy_body(plain, removed).ok());
    ASSERT_TRUE(api_copy_body(marked, kept).ok());
    ASSERT_TRUE(api_subtract(kept, removed).ok());
    EXPECT_NEAR(VolumeOf(removed), cut, 0.1 * cut);
    // Centred on the middle of the sheath, at most 0.8 L long, at most D/2
    // high, in the -y skin of the sheath.
    const double D = r.Get("D"), L = r.Get("L");
    const Box where = BoxOf(removed);
    const double lo[3] = {-0.9 * L, -D / 2, -D / 4}, hi[3] = {-0.1 * L, -0.4 * D, D / 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(where.lo.coordinate(i), lo[i] - 1e-3) << "text, low end of axis " << i;
        EXPECT_LE(where.hi.coordinate(i), hi[i] + 1e-3) << "text, high end of axis " << i;
    }
    EXPECT_NEAR(0.5 * (where.lo.x() + where.hi.x()), -L / 2, 0.1 * L);
}

INSTANTIATE_TEST_SUITE_P(Halvik, TemplateHeater, ::testing::ValuesIn(Rows()), TestName);

TEST(HalvikTemplateCatalog, EverySeriesHasTwoSizes) {
    std::map<int, int> sizes;
    for (const auto& r : Rows()) ++sizes[r.classType];
    for (int type : Classes()) EXPECT_GE(sizes[type], 2) << "ClassType " << type;
}
