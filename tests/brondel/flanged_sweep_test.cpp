// Every flanged sprue bushing of the catalog, built with the part number
// engraved and without, checked as a user would: valid closed solids named
// after the Order text in the record's colour, the screws first and each in
// its bolt hole, the bushing in the box its dimensions give, the text cut
// into it (once per class). Then the rules that change what is handed out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "part_build.h"

using namespace brondel_test;

namespace {

const std::set<int> kFlangedClasses = {1, 2, 5, 6, 7, 11, 17};

bool Is(const catalog::Row& r, std::initializer_list<const char*> types) {
    for (const char* t : types)
        if (r.type == t) return true;
    return false;
}

// What the dimensions of a row promise, in the output frame: the flange's
// shank-side face on z = 0, the nozzle face up, the shank down.
struct Expect {
    double radius = 0, top = 0, bottom = 0;
    std::vector<std::pair<double, double>> screws;  // screw axes (x, y), any order
};

Expect ExpectedFor(const catalog::Row& r) {
    Expect e;
    const double L = r.Get("L");
    auto pair = [&](double x, double y) {
        e.screws.push_back({x, y});
        e.screws.push_back({-x, -y});
    };
    switch (r.classType) {
    case 5:
        e.radius = 15, e.top = 8, e.bottom = -L;
        pair(0, 11);
        break;
    case 6:
        if (Is(r, {"G-KEESM", "G-KEEZM"})) {
            e.radius = r.Get("H") / 2, e.top = r.Get("T_"), e.bottom = -L;
        } else {
            e.radius = 20, e.top = 10, e.bottom = -L;
            pair(0, 15);
        }
        break;
    case 11:
        e.radius = r.Get("H") / 2, e.top = r.Get("T_"), e.bottom = r.Get("T_") - L;
        pair(0, r.Get("A") / 2);
        break;
    case 17:
        e.radius = 10, e.top = r.Get("T_"), e.bottom = -L;
        break;
    case 7:
        e.radius = 20, e.top = 10, e.bottom = -L;
        if (Is(r, {"KEER", "KEERA", "KEERI", "KEEL", "KEELA", "KEELI", "KETR", "KETRA", "KETRI",
                   "KETL", "KETLA", "KETLI"})) {
            pair(16, 0);
            pair(0, 16);
        } else if (!Is(r, {"G-KEES", "G-KEEZ"})) {
            pair(0, 15);
        }
        break;
    default:  // 1 and 2: the 40 x 10 flange with two slots
        e.radius = 20, e.top = 10, e.bottom = -L;
        pair(0, 15);
    }
    return e;
}

void ExpectParts(const Built& b, const catalog::Row& r, const Expect& e) {
    ASSERT_NE(b.model, nullptr) << b.rec.Message.utf8();
    EXPECT_EQ(b.rec.Message.utf8(), "");
    ASSERT_EQ(b.leaves.size(), e.screws.size() + 1);
    for (size_t i = 0; i < b.leaves.size(); ++i) {
        SCOPED_TRACE("body " + std::to_string(i + 1));
        EXPECT_EQ(b.leaves[i].name, Wide(r.order) + L"_" + std::to_wstring(i + 1));
        EXPECT_TRUE(IsValidSolid(b.leaves[i].body));
        rgb_color c;
        ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(b.leaves[i].body), c));
        EXPECT_NEAR(c.red, 1.0, 1e-9);
        EXPECT_NEAR(c.green, 128.0 / 255, 1e-9);
        EXPECT_NEAR(c.blue, 0.0, 1e-9);
    }
    const Box box = BoxOf(b.Part());
    EXPECT_NEAR(box.lo.x(), -e.radius, 1e-3);
    EXPECT_NEAR(box.hi.x(), e.radius, 1e-3);
    EXPECT_NEAR(box.lo.y(), -e.radius, 1e-3);
    EXPECT_NEAR(box.hi.y(), e.radius, 1e-3);
    EXPECT_NEAR(box.lo.z(), e.bottom, 1e-3);
    EXPECT_NEAR(box.hi.z(), e.top, 1e-3);

    // Each screw stands on its axis, its head sunk below the nozzle face and
    // its shank reaching out of the flange's underside.
    std::vector<std::pair<double, double>> found;
    for (size_t i = 0; i + 1 < b.leaves.size(); ++i) {
        const Box s = BoxOf(b.leaves[i].body);
        found.push_back({std::round(s.MidX() * 1000) / 1000, std::round(s.MidY() * 1000) / 1000});
        EXPECT_LT(s.hi.z(), e.top - 0.4);
        EXPECT_LT(s.lo.z(), 0);
    }
    auto expected = e.screws;
    for (auto& p : expected) p = {std::round(p.first * 1000) / 1000 + 0.0, std::round(p.second * 1000) / 1000 + 0.0};
    for (auto& p : found) p = {p.first + 0.0, p.second + 0.0};
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

std::vector<catalog::Row> FlangedRows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("brondel.tsv"))
        if (kFlangedClasses.count(r.classType)) rows.push_back(r);
    return rows;
}

}  // namespace

TEST(BrondelFlangedBushings, EveryCatalogRowAndThePartNumberOncePerClass) {
    // Engraving is slow: the first size of each class is built with it too.
    std::map<int, int> sizes;
    for (const catalog::Row& r : FlangedRows()) {
        SCOPED_TRACE(r.Where());
        const Expect e = ExpectedFor(r);
        double plain = 0;
        {
            InstallRoot root(false);
            const Built b = BuildRow(r);
            ExpectParts(b, r, e);
            plain = b.Part() ? VolumeOf(b.Part()) : 0;
        }
        if (sizes[r.classType]++ > 0) continue;
        InstallRoot root(true);
        const Built b = BuildRow(r);
        ExpectParts(b, r, e);
        // The text is cut 0.1 deep into the flange: a little goes, never much.
        const double engraved = b.Part() ? VolumeOf(b.Part()) : 0;
        EXPECT_LT(engraved, plain - 1e-3);
        EXPECT_GT(engraved, 0.995 * plain);
    }
    for (int c : kFlangedClasses) EXPECT_GE(sizes[c], 2) << "class " << c;
}
