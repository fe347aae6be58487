// Every dimension-built heating item of the catalog, built through the entry
// point with engraving on (the sample root) and off: one valid closed solid,
// named after the part number and coloured as asked, in the box its
// dimensions give; the part number cut 0.1 deep where the series puts it (or
// nowhere, for the fitting that carries none).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "halvik_build.h"

using namespace halvik;

namespace {

const std::map<int, std::string>& Series() {
    static const std::map<int, std::string> s = {
        {2, "RGIE"}, {13, "KGIJ"}, {28, "TINK"}, {31, "REI"}};
    return s;
}

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("halvik.tsv"))
        if (Series().count(r.classType)) rows.push_back(r);
    return rows;
}

// d as the intake reads it: dd when above 0.
double Bore(const catalog::Row& r) { return r.Get("dd") > 0 ? r.Get("dd") : r.Get("d"); }

struct Region {
    double lo[3], hi[3];
};

struct Expect {
    Region box;
    bool engraved = true;
    Region text;  // where the part number is cut
};

Region Make(double x0, double y0, double z0, double x1, double y1, double z1) {
    return Region{{x0, y0, z0}, {x1, y1, z1}};
}

Expect ExpectedFor(const catalog::Row& r) {
    Expect e;
    const double L = r.Get("L"), B = r.Get("B");
    switch (r.classType) {
    case 2: {  // head corners on the z axis, flats at y = +-B/2; text on the -y flat over the head
        const double a = B / std::sqrt(3.0);
        e.box = Make(0, -B / 2, -a, L, B / 2, a);
        e.text = Make(0.8, -B / 2, -2, 7.2, -B / 2 + 0.1, 2);
        break;
    }
    case 13: {  // prism corners on x
        const double a = B / std::sqrt(3.0);
        e.box = Make(-a, -B / 2, 0, a, B / 2, L);
        e.engraved = false;
        break;
    }
    case 28: {  // text on the first collar, -y side
        const double n = r.Get("No");
        e.box = Make(0, -n / 2, -n / 2, L, n / 2, n / 2);
        e.text = Make(0.5, -n / 2, -n / 4, 4.5, -n / 2 + 0.2, n / 4);
        break;
    }
    case 31: {
        const double D = r.Get("D"), H = r.Get("H"), R = D / 2, lead = D / 25;
        const double e7 = std::sqrt((R + 7.05) * (R + 7.05) - 49);
        const double rise = H / 2 + 100, axis = std::hypot(lead, rise);
        const double xMax = std::max(R + 4.5, 14.0);
        e.box = Make(-xMax, std::min(-(R + 4.5), -e7 - 3.55), 0, xMax,
                     R + 4.5 + lead + lead * rise / axis, H + 100 + lead * lead / axis);
        // Along z at mid-height on the -x side, at most 0.8 H long.
        e.text = Make(-(R + 4.5), -R, 0.1 * H, -(R + 4.5) + 0.2, R, 0.9 * H);
        break;
    }
    }
    return e;
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

void ExpectOneValidSolid(const Result& built, const catalog::Row& r, const Expect& e,
                         const char* what) {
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
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.lo.coordinate(i), e.box.lo[i], 1e-3) << "low end of axis " << i;
        EXPECT_NEAR(box.hi.coordinate(i), e.box.hi[i], 1e-3) << "high end of axis " << i;
    }
}

class CatalogItem : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(CatalogItem, BuildsOneValidSolidWithEngravingOnAndOff) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Request q = Request::From(r);
    const Expect e = ExpectedFor(r);
    const auto on = Build(q);
    const auto off = BuildWithoutEngraving(q);
    ExpectOneValidSolid(*on, r, e, "engraving on");
    ExpectOneValidSolid(*off, r, e, "engraving off");
    BODY* plain = off->Body();
    BODY* marked = on->Body();
    if (!plain || !marked) return;

    const double cut = VolumeOf(plain) - VolumeOf(marked);
    if (!e.engraved) {
        EXPECT_NEAR(cut, 0, 1e-9 * VolumeOf(plain));
        return;
    }
    ASSERT_GT(cut, 1e-3) << "no part number cut: is the sample root's font there?";
    // What the text took away lies in a skin 0.1 deep where the series puts it
    // (the volumes of many small lettered faces agree to a few percent only).
    kernel_scope scope;
    BODY* removed = nullptr;
    BODY* kept = nullptr;
    ASSERT_TRUE(api_copy_body(plain, removed).ok());
    ASSERT_TRUE(api_copy_body(marked, kept).ok());
    ASSERT_TRUE(api_subtract(kept, removed).ok());
    EXPECT_NEAR(VolumeOf(removed), cut, 0.1 * cut);
    const Box where = BoxOf(removed);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(where.lo.coordinate(i), e.text.lo[i] - 1e-3) << "text, low end of axis " << i;
        EXPECT_LE(where.hi.coordinate(i), e.text.hi[i] + 1e-3) << "text, high end of axis " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Halvik, CatalogItem, ::testing::ValuesIn(Rows()), TestName);

TEST(HalvikCatalog, EverySeriesHasTwoSizes) {
    std::map<int, int> sizes;
    for (const auto& r : Rows()) ++sizes[r.classType];
    for (const auto& [type, code] : Series()) EXPECT_GE(sizes[type], 2) << code;
}
