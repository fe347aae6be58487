// The cooled sprue bushing KEGZ, in the output frame with T_ = 0: the
// nozzle face on z = 0, the Ø40 x 10 flange under it, the shank to -(L + 10);
// the screws first, then the two O-rings, then the bushing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "part_build.h"

using namespace brondel_test;

namespace {

const Pairs kKegz = {{"D", "20"}, {"L", "60"}, {"SR", "11"}, {"P", "3.5"}, {"A", "2"},
                     {"N", "15"}, {"CW", "8"},  {"F", "3"},   {"dd", "16"}};

Pairs With(Pairs dims, const Pairs& more) {
    for (const auto& kv : more) dims.push_back(kv);
    return dims;
}

// Distance from (0, 12, z) to the shank along -y.
double Side(BODY* b, double z) { return FirstHit(b, SPAposition(0, 12, z), SPAvector(0, -1, 0)); }

// Volume the two bodies share.
double Shared(BODY* a, BODY* b) {
    BODY *ca = nullptr, *cb = nullptr;
    api_copy_body(a, ca);
    api_copy_body(b, cb);
    if (!api_intersect(ca, cb).ok()) return 0;
    const double v = VolumeOf(cb);
    api_del_entity(AsEntity(cb));
    return v;
}

}  // namespace

TEST(BrondelCooled, ChannelLandsAndEndSection) {
    // z0 = L + 10 - N - CC - CW = 70 - 15 - 3 - 8 = 44: the channel from 44
    // to 52 (build frame), 3 deep, its bottom corners rounded 2; the land to
    // 55; the end section Ø16 from 55 to 70.
    InstallRoot root(false);
    const Built b = BuildPart(15, "KEGZ", "KEGZ", kKegz);
    ASSERT_EQ(b.leaves.size(), 5u) << b.rec.Message.utf8();
    BODY* body = b.Part();
    EXPECT_TRUE(IsValidSolid(body));
    EXPECT_NEAR(Side(body, -43), 2, 1e-6);
    EXPECT_NEAR(Side(body, -48), 12 - 7, 1e-6);
    // 0.5 into the channel the R2 round has risen 2 - √(4 - 2.25) from its floor.
    EXPECT_NEAR(Side(body, -44.5), 12 - (7 + 2 - std::sqrt(4 - 1.5 * 1.5)), 1e-6);
    EXPECT_NEAR(Side(body, -53.5), 2, 1e-6);
    EXPECT_NEAR(Side(body, -56), 4, 1e-6);
    EXPECT_NEAR(Side(body, -69), 4, 1e-6);
    EXPECT_NEAR(BoxOf(body).lo.z(), -70, 1e-6);
    // The sprue P = 3.5 wide 3 under the nozzle face, opening at 1°, open
    // from the seat to the tip.
    for (double zb : {20.0, 65.0})
        EXPECT_NEAR(FirstHit(body, SPAposition(0, 0, -zb), SPAvector(0, 1, 0)), 1.75 + std::tan(Rad(1)) * (zb - 3),
                    1e-6);
    EXPECT_EQ(FirstHit(body, SPAposition(0, 0, 1), SPAvector(0, 0, -1)), std::numeric_limits<double>::infinity());
}

TEST(BrondelCooled, ORingsBySizeAndWithoutGrooves) {
    // The first O-ring's circle is u/2 + 0.75 wide, u = 15.5 over D 17, else
    // 11.5; the second 6.5. With SR = 3 no channel is cut, but both are
    // handed out all the same.
    struct Case {
        Pairs more;
        double firstR;
        double at48;  // from (0, 12, -48) to the shank
    };
    const Case cases[] = {
        {{}, 8.5, 5},
        {{{"D", "16"}, {"dd", "12"}}, 6.5, 12 - 5},
        {{{"SR", "3"}}, 8.5, 2},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstR);
        const Built b = BuildPart(15, "KEGZ", "KEGZ-O", With(kKegz, c.more));
        ASSERT_EQ(b.leaves.size(), 5u) << b.rec.Message.utf8();
        const Box first = BoxOf(b.leaves[2].body), second = BoxOf(b.leaves[3].body);
        EXPECT_NEAR(first.hi.x(), c.firstR + 0.75, 1e-3);
        EXPECT_NEAR(second.hi.x(), 6.5 + 0.75, 1e-3);
        EXPECT_NEAR(Side(b.Part(), -48), c.at48, 1e-6);
        for (const asm_leaf& l : b.leaves) EXPECT_TRUE(IsValidSolid(l.body));
    }
}

TEST(BrondelCooled, BoltsOfThisClass) {
    // KETK: four bolts on the Ø32 circle (the copies first); KEEL: two on Ø30.
    struct Case {
        const char* type;
        size_t bodies;
        double pitchR;
    };
    InstallRoot root(false);
    for (const Case& c : {Case{"KETK", 7, 16}, Case{"KEEL", 5, 15}, Case{"KEGZ", 5, 15}}) {
        SCOPED_TRACE(c.type);
        const Built b = BuildPart(15, c.type, "KEGZ-B", With(kKegz, {{"V", "16"}, {"G", "2"}}));
        ASSERT_EQ(b.leaves.size(), c.bodies) << b.rec.Message.utf8();
        for (size_t i = 0; i + 3 < b.leaves.size(); ++i) {
            const Box s = BoxOf(b.leaves[i].body);
            EXPECT_NEAR(std::hypot(s.MidX(), s.MidY()), c.pitchR, 1e-3) << i;
        }
    }
}

TEST(BrondelCooled, EveryCatalogRow) {
    for (const catalog::Row& r : catalog::Load("brondel.tsv")) {
        if (r.classType != 15) continue;
        SCOPED_TRACE(r.Where());
        double plain = 0;
        for (const bool marked : {false, true}) {
            InstallRoot root(marked);
            const Built b = BuildRow(r);
            ASSERT_GE(b.leaves.size(), 5u) << b.rec.Message.utf8();
            EXPECT_EQ(b.rec.Message.utf8(), "");
            const size_t n = b.leaves.size();
            for (size_t i = 0; i < n; ++i) {
                EXPECT_EQ(b.leaves[i].name, Wide(r.order) + L"_" + std::to_wstring(i + 1));
                EXPECT_TRUE(IsValidSolid(b.leaves[i].body));
            }
            BODY* body = b.Part();
            // Screws rest in their counterbores and the O-rings in their
            // grooves: nothing shares material with the bushing.
            for (size_t i = 0; i + 1 < n; ++i) EXPECT_LT(Shared(b.leaves[i].body, body), 1e-3) << i;
            // The O-rings touch their groove floors: 1.6 under... the lower
            // one's circle is 8.5 and the groove floor 10 - 2.25 = 7.75 wide.
            EXPECT_NEAR(BoxOf(b.leaves[n - 3].body).hi.x(), 9.25, 1e-3);
            EXPECT_EQ(FirstHit(body, SPAposition(0, 0, 1), SPAvector(0, 0, -1)), std::numeric_limits<double>::infinity());
            if (!marked) {
                plain = VolumeOf(body);
            } else {
                EXPECT_LT(VolumeOf(body), plain - 1e-3);
                EXPECT_GT(VolumeOf(body), 0.995 * plain);
            }
        }
    }
}

TEST(BrondelCooled, SizesThatCannotMakeTheBushing) {
    struct Case {
        Pairs more;
        const char* says;
    };
    const Case cases[] = {
        {{{"CW", "0"}}, "CW=0"},
        {{{"dd", "24"}}, "d=24"},
        {{{"N", "50"}}, "N=50"},
        {{{"F", "9"}}, "F=9"},
    };
    InstallRoot root(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Built b = BuildPart(15, "KEGZ", "BAD", With(kKegz, c.more));
        EXPECT_EQ(b.model, nullptr);
        EXPECT_NE(b.rec.Message.utf8().find(c.says), std::string::npos) << b.rec.Message.utf8();
    }
}
