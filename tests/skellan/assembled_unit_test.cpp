// The assembled slide unit worked out by hand from its sample parts (part A
// 120 long, 40 wide, z 8 to 40; part B 90 by 20 by z -12 to 8; part C 60 by
// 50 by z -8 to 8, all before the unit's quarter turn about +x, which takes
// (x, y, z) to (x, -z, y)). Output: B, C, A.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/catalog.h"
#include "round_build.h"

using namespace skellan_test;

namespace {

const catalog::Row& RowOf(const std::string& order) {
    static const auto rows = catalog::Load("skellan.tsv");
    for (const catalog::Row& r : rows)
        if (r.order == order) return r;
    throw std::runtime_error("no catalog row " + order);
}

Built Unit(const std::string& order, const Pairs& changes = {}) {
    const catalog::Row& r = RowOf(order);
    Pairs pairs = RowPairs(r.dims);
    for (const auto& c : changes) {
        bool replaced = false;
        for (auto& p : pairs)
            if (p.first == c.first) p.second = c.second, replaced = true;
        if (!replaced) pairs.push_back(c);
    }
    return BuildPart(10, Wide(r.type), Wide(r.order), pairs);
}

void ExpectSolids(const Built& b, size_t count) {
    ASSERT_NE(b.model, nullptr) << b.rec.Message.utf8();
    ASSERT_EQ(b.leaves.size(), count);
    for (const asm_leaf& l : b.leaves) EXPECT_TRUE(plugin_build::IsValidSolid(l.body));
    EXPECT_EQ(b.rec.Message.utf8(), "");
}

}  // namespace

// The marked body loses the text, the others stay; RF-VORMUP hands out B and
// C only, its text on B.
TEST(SkellanAssembledUnit, EveryCatalogRowMarksItsPart) {
    for (const catalog::Row& r : catalog::Load("skellan.tsv")) {
        if (r.classType != 10) continue;
        SCOPED_TRACE(r.Where());
        const bool housing = r.type != "RF-VORMUP";
        std::vector<double> plain;
        {
            InstallRoot root(false);
            const Built b = Unit(r.order);
            ExpectSolids(b, housing ? 3 : 2);
            for (const asm_leaf& l : b.leaves) plain.push_back(plugin_build::VolumeOf(l.body));
        }
        InstallRoot root(true);
        const Built b = Unit(r.order);
        ExpectSolids(b, housing ? 3 : 2);
        const size_t marked = housing ? 2 : 0;
        for (size_t i = 0; i < b.leaves.size() && i < plain.size(); ++i) {
            const double loss = plain[i] - plugin_build::VolumeOf(b.leaves[i].body);
            if (i == marked)
                EXPECT_GT(loss, 0.05) << i;
            else
                EXPECT_NEAR(loss, 0, 1e-6) << i;
        }
    }
}

// RF-VORMUP lies flat at height 0 whatever its row says: B and C stay where
// their files put them, turned a quarter about +x.
TEST(SkellanAssembledUnit, RfVormupKeepsBAndCInPlace) {
    InstallRoot root(false);
    const Built b = Unit("RF-VORMUP20-100");
    ExpectSolids(b, 2);
    EXPECT_EQ(b.rec.Angle, 0);
    EXPECT_EQ(b.rec.G, 0);
    const plugin_build::Box slide = plugin_build::BoxOf(b.leaves[0].body);
    EXPECT_NEAR(slide.lo.x(), -45, 1e-6);
    EXPECT_NEAR(slide.lo.y(), -8, 1e-6);
    EXPECT_NEAR(slide.hi.y(), 12, 1e-6);
    EXPECT_NEAR(slide.lo.z(), -10, 1e-6);
    const plugin_build::Box base = plugin_build::BoxOf(b.leaves[1].body);
    EXPECT_NEAR(base.lo.y(), -8, 1e-6);
    EXPECT_NEAR(base.hi.z(), 25, 1e-6);
}

// F-VORMI, L 100: part A loses 5 each side of its middle, 5 on +x only with
// ECR, nothing with EDR. Its seat, 20 by 16 turned by 5 degrees within
// |x| < 50, goes with the middle.
TEST(SkellanAssembledUnit, FVormiLengthFitting) {
    InstallRoot root(false);
    struct Case {
        const char* order;
        double lo, hi;
    };
    const double seat = 100 * 20 * 16 / std::cos(5 * kPi / 180);
    for (const Case& c : {Case{"F-VORMI20-100", -55, 55}, Case{"F-VORMI20-100-ECR", -60, 55},
                          Case{"F-VORMI20-100-EDR", -60, 60}}) {
        SCOPED_TRACE(c.order);
        const Built b = Unit(c.order);
        ExpectSolids(b, 3);
        BODY* housing = b.leaves[2].body;
        const plugin_build::Box box = plugin_build::BoxOf(housing);
        EXPECT_NEAR(box.lo.x(), c.lo, 1e-6);
        EXPECT_NEAR(box.hi.x(), c.hi, 1e-6);
        EXPECT_NEAR(plugin_build::VolumeOf(housing), (c.hi - c.lo) * 40 * 32 - seat, 1e-3);
    }
}

// A unit up to 3.9 degrees of size 20 takes the first part "-AB" (130 long).
TEST(SkellanAssembledUnit, FirstPartByAngleAndSize) {
    InstallRoot root(false);
    struct Case {
        const char* order;
        double half;
    };
    for (const Case& c : {Case{"F-VORMU20-100", 60}, Case{"F-VORMU20-100-A3", 65},
                          Case{"F-VORMU25-100", 65}, Case{"RF-VORMU20-100-N24", 65}}) {
        SCOPED_TRACE(c.order);
        const Built b = Unit(c.order);
        ExpectSolids(b, 3);
        EXPECT_NEAR(plugin_build::BoxOf(b.leaves[2].body).hi.x(), c.half, 1e-6);
    }
}

// RF-VORMU's pocket 30 by 20 in C's top face, h1 6 deep, with its corner
// reliefs: N1 30 leaves room for radius 2.5 on the corners (2 2.5 + 20 < 30);
// N1 24 makes them radius 2, 2 inside the corners in y. Rays along +x from
// inside the pocket, 5 below the top face, at y 9.5 and 5 before the turn.
TEST(SkellanAssembledUnit, PocketCornerReliefs) {
    InstallRoot root(false);
    struct Case {
        const wchar_t* N1;
        double at95;
    };
    for (const Case& c : {Case{L"30", 15 + std::sqrt(6.0)}, Case{L"24", 15 + std::sqrt(1.75)}}) {
        SCOPED_TRACE(CString(c.N1).utf8());
        const Built b = Unit("RF-VORMU20-100-N24", {{L"N1", c.N1}});
        ExpectSolids(b, 3);
        BODY* base = b.leaves[1].body;
        EXPECT_NEAR(FirstHit(base, SPAposition(0, -5, 9.5), SPAvector(1, 0, 0)), c.at95, 1e-6);
        EXPECT_NEAR(FirstHit(base, SPAposition(0, -5, 5), SPAvector(1, 0, 0)), 15, 1e-6);
        // The bore 8 across through C.
        EXPECT_NEAR(FirstHit(base, SPAposition(0, 0, 0), SPAvector(0, 0, 1)), 4, 1e-6);
    }
}

// RF-VORMUP's text on B is cut 0.05 deep for a D up to 0.2, else 0.1: the
// same letters take half the material.
TEST(SkellanAssembledUnit, RfVormupTextDepthByD) {
    double plain = 0;
    {
        InstallRoot root(false);
        const Built b = Unit("RF-VORMUP20-100");
        ExpectSolids(b, 2);
        plain = plugin_build::VolumeOf(b.leaves[0].body);
    }
    InstallRoot root(true);
    // With D sent, the bore d is read from dd.
    const Built shallow = Unit("RF-VORMUP20-100", {{L"D", L"0.2"}, {L"dd", L"8"}});
    const Built deep = Unit("RF-VORMUP20-100", {{L"D", L"0.3"}, {L"dd", L"8"}});
    ExpectSolids(shallow, 2);
    ExpectSolids(deep, 2);
    const double lostShallow = plain - plugin_build::VolumeOf(shallow.leaves[0].body);
    const double lostDeep = plain - plugin_build::VolumeOf(deep.leaves[0].body);
    EXPECT_GT(lostShallow, 0.02);
    EXPECT_NEAR(lostDeep / lostShallow, 2, 0.05);
}
