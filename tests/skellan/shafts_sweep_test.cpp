// The shafts of the catalog, every row built from the intake on, checked as a
// user would: one valid closed solid named after the Order text, in the
// record's colour, lying along +x from x = 0 to L within the diameter D, and
// no message. The part number is engraved on the first row of each series.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/catalog.h"
#include "round_build.h"

using namespace skellan_test;

namespace {

void ExpectShaft(const Built& b, const catalog::Row& r) {
    ASSERT_NE(b.model, nullptr) << b.rec.Message.utf8();
    EXPECT_EQ(b.rec.Message.utf8(), "");
    ASSERT_EQ(b.leaves.size(), 1u);
    std::string why;
    EXPECT_TRUE(api_check_solid(b.Body(), &why)) << why;
    EXPECT_EQ(b.leaves[0].name, Wide(r.order) + L"_1");
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(b.Body()), c));
    EXPECT_NEAR(c.red, 1.0, 1e-9);
    EXPECT_NEAR(c.green, 128.0 / 255, 1e-9);
    EXPECT_NEAR(c.blue, 0.0, 1e-9);
    const double D = r.Get("D"), L = r.Get("L");
    const double lo[3] = {0, -D / 2, -D / 2}, hi[3] = {L, D / 2, D / 2};
    SPAposition low, high;
    ASSERT_TRUE(api_get_entity_box(AsEntity(b.Body()), low, high).ok());
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(low.coordinate(i), lo[i], 1e-3) << "low " << "xyz"[i];
        EXPECT_NEAR(high.coordinate(i), hi[i], 1e-3) << "high " << "xyz"[i];
    }
    for (double p : b.rec.OutPos) EXPECT_EQ(p, 0);
}

}  // namespace

TEST(SkellanShafts, EveryCatalogRowWithThePartNumberOncePerSeries) {
    std::set<int> engraved;
    int rows = 0;
    for (const catalog::Row& r : catalog::Load("skellan.tsv")) {
        if (r.classType != 5 && r.classType != 6) continue;
        ++rows;
        SCOPED_TRACE(r.Where());
        double plain = 0;
        {
            InstallRoot root(false);
            const Built b = BuildPart(r.classType, Wide(r.type), Wide(r.order), RowPairs(r.dims));
            ExpectShaft(b, r);
            plain = b.Volume();
        }
        if (!engraved.insert(r.classType).second) continue;
        InstallRoot root(true);
        const Built b = BuildPart(r.classType, Wide(r.type), Wide(r.order), RowPairs(r.dims));
        ExpectShaft(b, r);
        // The text is cut 0.1 deep: a little material goes, never much.
        EXPECT_LT(b.Volume(), plain - 1e-3);
        EXPECT_GT(b.Volume(), 0.99 * plain);
    }
    EXPECT_GE(rows, 8);  // both series, every end form, with and without alterations
}
