// The block units of the catalog, every row built from the intake on, checked
// as a user would: valid closed solids named after the Order text in the order
// the series hands them out, in the record's colour, each filling the box its
// dimensions give, and no message. The part number is engraved on the first
// row of each series.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../support/catalog.h"
#include "round_build.h"

using namespace skellan_test;

namespace {

struct Box {
    double lo[3], hi[3];
};

// The boxes of the bodies a row gives, in output order.
std::vector<Box> BoxesOf(const catalog::Row& r) {
    const double A = r.Get("A"), B = r.Get("B"), C = r.Get("C"), E = r.Get("E"), L = r.Get("L"),
                 W = r.Get("W");
    switch (r.classType) {
    case 3: return {{{0, 0, 0}, {E + L, A, C + B}}};
    case 4: {
        // The pin lies in the cross bore, 8 across at z = 18, centred on y = 0.
        const double n = W > 40 ? 40 : (W > 30 ? 25 : 20);
        return {{{-4, -n / 2, 14}, {4, n / 2, 22}}, {{-L / 2, -W / 2, 0}, {L / 2, W / 2, 28}}};
    }
    default: {
        const bool lowered = r.Has("TC");
        const double b = r.Has("HC") ? r.Get("HC") : W;
        const double top = lowered ? r.Get("T") - (r.Get("tt") - r.Get("TC")) : r.Get("T");
        return {{{-L / 2, -b / 2, 0}, {L / 2, b / 2, top}}};
    }
    }
}

void ExpectBodies(const Built& b, const catalog::Row& r) {
    ASSERT_NE(b.model, nullptr) << b.rec.Message.utf8();
    EXPECT_EQ(b.rec.Message.utf8(), "");
    const std::vector<Box> boxes = BoxesOf(r);
    ASSERT_EQ(b.leaves.size(), boxes.size());
    for (size_t k = 0; k < boxes.size(); ++k) {
        SCOPED_TRACE(k);
        BODY* body = b.leaves[k].body;
        std::string why;
        EXPECT_TRUE(api_check_solid(body, &why)) << why;
        EXPECT_EQ(b.leaves[k].name, Wide(r.order) + L"_" + std::to_wstring(k + 1));
        rgb_color c;
        ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(body), c));
        EXPECT_NEAR(c.red, 1.0, 1e-9);
        EXPECT_NEAR(c.green, 128.0 / 255, 1e-9);
        EXPECT_NEAR(c.blue, 0.0, 1e-9);
        SPAposition low, high;
        ASSERT_TRUE(api_get_entity_box(AsEntity(body), low, high).ok());
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(low.coordinate(i), boxes[k].lo[i], 1e-3) << "low " << "xyz"[i];
            EXPECT_NEAR(high.coordinate(i), boxes[k].hi[i], 1e-3) << "high " << "xyz"[i];
        }
    }
    for (double p : b.rec.OutPos) EXPECT_EQ(p, 0);
}

}  // namespace

TEST(SkellanBlocks, EveryCatalogRowWithThePartNumberOncePerSeries) {
    std::set<int> engraved;
    int rows = 0;
    for (const catalog::Row& r : catalog::Load("skellan.tsv")) {
        if (r.classType != 3 && r.classType != 4 && r.classType != 7) continue;
        ++rows;
        SCOPED_TRACE(r.Where());
        double plain = 0;
        {
            InstallRoot root(false);
            const Built b = BuildPart(r.classType, Wide(r.type), Wide(r.order), RowPairs(r.dims));
            ExpectBodies(b, r);
            plain = b.Volume();
        }
        if (!engraved.insert(r.classType).second) continue;
        InstallRoot root(true);
        const Built b = BuildPart(r.classType, Wide(r.type), Wide(r.order), RowPairs(r.dims));
        ExpectBodies(b, r);
        // The text is cut 0.1 deep: a little material goes, never much.
        EXPECT_LT(b.Volume(), plain - 1e-3);
        EXPECT_GT(b.Volume(), 0.99 * plain);
    }
    EXPECT_GE(rows, 7);  // each series in at least two sizes, the base plate also altered
}
