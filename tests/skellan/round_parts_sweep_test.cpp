// The round parts of the catalog (stepped screws and bushings): every row
// built from the intake on, with the part number engraved and without, checked
// as a user would: one valid closed solid named after the Order text, in the
// record's colour, filling the box its dimensions give.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "../support/catalog.h"
#include "round_build.h"

using namespace skellan_test;

namespace {

const std::set<int> kRoundClasses = {2, 9};

// A row's value as the intake reads it: l comes from ll while L is not zero.
double Dim(const catalog::Row& r, const std::string& key) {
    if (key == "l" && std::fabs(r.Get("L")) >= 0.1) return r.Get("ll");
    return r.Get(key);
}

// The box the dimensions give: the screw lies along +x from its head face,
// the bushing stands on z = 0.
void BoxOf(const catalog::Row& r, double lo[3], double hi[3]) {
    const double D = Dim(r, "D"), L = Dim(r, "L");
    if (r.classType == 2) {
        const double low[3] = {0, -D / 2, -D / 2}, high[3] = {L + Dim(r, "l"), D / 2, D / 2};
        std::copy(low, low + 3, lo);
        std::copy(high, high + 3, hi);
    } else {
        const double low[3] = {-D / 2, -D / 2, 0}, high[3] = {D / 2, D / 2, L};
        std::copy(low, low + 3, lo);
        std::copy(high, high + 3, hi);
    }
}

Built BuildRow(const catalog::Row& r) {
    Pairs dims;
    for (const auto& kv : r.dims) dims.emplace_back(Wide(kv.first), Wide(kv.second));
    return BuildPart(r.classType, Wide(r.type), Wide(r.order), dims);
}

void ExpectOneSolidInItsBox(const Built& b, const catalog::Row& r) {
    ASSERT_NE(b.model, nullptr);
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
    double lo[3], hi[3];
    BoxOf(r, lo, hi);
    SPAposition low, high;
    ASSERT_TRUE(api_get_entity_box(AsEntity(b.Body()), low, high).ok());
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(low.coordinate(i), lo[i], 1e-3) << "low " << "xyz"[i];
        EXPECT_NEAR(high.coordinate(i), hi[i], 1e-3) << "high " << "xyz"[i];
    }
    for (double p : b.rec.OutPos) EXPECT_EQ(p, 0);
}

}  // namespace

TEST(SkellanRoundParts, EveryCatalogRowWithAndWithoutThePartNumber) {
    int rows = 0;
    for (const catalog::Row& r : catalog::Load("skellan.tsv")) {
        if (!kRoundClasses.count(r.classType)) continue;
        ++rows;
        SCOPED_TRACE(r.Where());
        double plain = 0;
        {
            InstallRoot root(false);
            const Built b = BuildRow(r);
            ExpectOneSolidInItsBox(b, r);
            plain = b.Volume();
        }
        InstallRoot root(true);
        const Built b = BuildRow(r);
        ExpectOneSolidInItsBox(b, r);
        // The text is cut 0.1 deep: a little material goes, never much.
        const double engraved = b.Volume();
        EXPECT_LT(engraved, plain - 1e-3);
        EXPECT_GT(engraved, 0.99 * plain);
    }
    EXPECT_GE(rows, 4);  // the catalog holds round parts of both series
}
