// Items handed out in several parts, one body per part of the sample
// template in its order: each a valid closed solid, named Order_1, Order_2,
// ... and coloured, in the box its template gives after the series' turns;
// the part number on the part and face the series names.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <tuple>

#include "halvik_build.h"

using namespace halvik;

namespace {

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("halvik.tsv"))
        if (r.classType == 4 || r.classType == 5 || r.classType == 10) rows.push_back(r);
    return rows;
}

// The boxes of the parts, in order.
std::vector<Box> ExpectedFor(const catalog::Row& r) {
    const double D = r.Get("D");
    auto box = [](double x0, double y0, double z0, double x1, double y1, double z1) {
        return Box{SPAposition(x0, y0, z0), SPAposition(x1, y1, z1)};
    };
    switch (r.classType) {
    case 4: {  // nut turned so its flats face +-y, the sheath through it
        const double corner = 13 / std::sqrt(3.0);
        return {box(-corner, -6.5, 0, corner, 6.5, 10), box(-D / 2, -D / 2, -20, D / 2, D / 2, 60)};
    }
    case 5: {  // band and terminal box, as in the template
        const double R = r.type == "G-FIRE" ? 19.75 : 20.5;
        return {box(-R, -R, 0, R, R, 10), box(-6, R + 0.5, 0, 6, R + 10.5, 10)};
    }
    default:  // head, tube and tip laid along x
        return {box(0, -5, -5, 15, 5, 5), box(-60, -2.3, -2.3, 0, 2.3, 2.3), box(-80, -1, -1, -60, 1, 1)};
    }
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

class MultiPartItem : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(MultiPartItem, EveryPartAValidSolidInItsBox) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const auto built = BuildWithoutEngraving(Request::From(r));
    EXPECT_TRUE(built->messages.empty()) << CString(built->messages.front()).utf8();
    const auto leaves = built->Leaves();
    const auto boxes = ExpectedFor(r);
    ASSERT_EQ(leaves.size(), boxes.size());
    for (size_t k = 0; k < leaves.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(leaves[k].name, Wide(r.order) + L"_" + std::to_wstring(k + 1));
        std::string why;
        EXPECT_TRUE(api_check_solid(leaves[k].body, &why)) << why;
        rgb_color c;
        ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(leaves[k].body), c));
        EXPECT_NEAR(c.green, 128 / 255.0, 1e-9);
        const Box box = BoxOf(leaves[k].body);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(box.lo.coordinate(i), boxes[k].lo.coordinate(i), 1e-3) << "low end of axis " << i;
            EXPECT_NEAR(box.hi.coordinate(i), boxes[k].hi.coordinate(i), 1e-3) << "high end of axis " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Halvik, MultiPartItem, ::testing::ValuesIn(Rows()), TestName);

// The gland's number stands on the nut's flat at y = -6.5 across its height;
// the ring heater's runs round the -y side of the band at mid-height.
TEST(HalvikMultiPart, PartNumberOnTheFirstPart) {
    struct Case {
        const char* order;
        Box region;
    };
    const Case cases[] = {
        {"GKW3.2", {SPAposition(-3.75, -6.5, 2), SPAposition(3.75, -6.4, 8)}},
        {"R-IR41", {SPAposition(-20.5, -20.5, 2.5), SPAposition(20.5, 0, 7.5)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        catalog::Row row;
        for (const auto& r : Rows())
            if (r.order == c.order) row = r;
        ASSERT_EQ(row.order, c.order);
        const Request q = Request::From(row);
        const auto off = BuildWithoutEngraving(q);
        const auto on = Build(q);
        const auto plain = off->Leaves(), marked = on->Leaves();
        ASSERT_EQ(plain.size(), 2u);
        ASSERT_EQ(marked.size(), 2u);
        EXPECT_TRUE(api_check_solid(marked[0].body));
        EXPECT_NEAR(VolumeOf(marked[1].body), VolumeOf(plain[1].body), 1e-9);
        kernel_scope scope;
        BODY* removed = nullptr;
        BODY* kept = nullptr;
        ASSERT_TRUE(api_copy_body(plain[0].body, removed).ok());
        ASSERT_TRUE(api_copy_body(marked[0].body, kept).ok());
        ASSERT_TRUE(api_subtract(kept, removed).ok());
        ASSERT_GT(VolumeOf(removed), 1e-3) << "no part number cut";
        const Box where = BoxOf(removed);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(where.lo.coordinate(i), c.region.lo.coordinate(i) - 1e-3) << "low end of axis " << i;
            EXPECT_LE(where.hi.coordinate(i), c.region.hi.coordinate(i) + 1e-3) << "high end of axis " << i;
        }
    }
}

TEST(HalvikMultiPart, SizesWithoutATemplateAreRefused) {
    const std::tuple<int, const char*, const wchar_t*, std::wstring> cases[] = {
        {4, "GKW", L"1.60000001", L"No GKW for D=1.60000001: the sizes are 1, 1.6, 2.3, 3.2 and 4.8"},
        {5, "FIRE", L"40", L"No ring heater of type FIRE: the types are R-IR, G-R-IR and G-FIRE"},
    };
    for (const auto& [classType, type, D, message] : cases) {
        Request q;
        q.classType = classType;
        q.pairs = {{L"Type", Wide(type)}, {L"Order", L"X-1"}, {L"D", D}};
        const auto built = BuildWithoutEngraving(q);
        EXPECT_EQ(built->model, nullptr);
        EXPECT_EQ(built->messages, std::vector<std::wstring>{message});
    }
}
