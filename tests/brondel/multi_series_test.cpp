// The multi-series bushings (KUOR and the series sized like it), in the
// output frame with T_ = 0: the nozzle face on z = 0, the flange hf under it
// with closed counterbored holes from the nozzle face, the shank below.
// Screws first, the bushing last.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "part_build.h"

using namespace brondel_test;

namespace {

const double kOpen = std::numeric_limits<double>::infinity();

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

TEST(BrondelMultiSeries, TheSixSeries) {
    struct Case {
        const char* type;
        double Df, hf;       // flange
        double pcd, cbDia, cbDepth;
        double holeDia;
        size_t screws;
        double screwHead, headHeight;
        double tipR;         // shank radius 2 above the tip
        bool round3;         // R3 where the shank meets the flange, no groove
        bool inlet;
    };
    const double t2 = std::tan(Rad(2));
    const Case cases[] = {
        {"KUOR", 35, 10, 24, 8.9, 5.5, 5.5, 2, 8.5, 5, 6, false, false},
        {"KUORA", 35, 10, 24, 8.9, 5.5, 5.5, 2, 8.5, 5, 6, false, true},
        // KETNI: D 25 tapering at 2° to V 20 over more than L: from the
        // flange, 10 + 60·tan 2° wide there.
        {"KETNI", 65, 20, 49, 14, 9, 9, 2, 13, 8, 10 + 2 * t2, true, false},
        {"KEEI", 50, 15, 38, 11, 6.5, 6.5, 2, 10, 6, 8, true, false},
        {"KEUAF", 40, 10, 30, 8.9, 5.5, 5.5, 2, 8.5, 5, 5 + 2 * t2, true, false},
        {"G-KUOL", 35, 10, 24, 8.9, 5.5, 5.5, 0, 0, 0, 6, false, false},
    };
    for (const catalog::Row& r : catalog::Load("brondel.tsv")) {
        if (r.classType != 8) continue;
        const Case* c = nullptr;
        for (const Case& k : cases)
            if (r.type == k.type) c = &k;
        ASSERT_NE(c, nullptr) << r.Where();
        SCOPED_TRACE(r.Where());
        double plain = 0;
        for (const bool marked : {false, true}) {
            InstallRoot root(marked);
            const Built b = BuildRow(r);
            ASSERT_EQ(b.leaves.size(), c->screws + 1) << b.rec.Message.utf8();
            EXPECT_EQ(b.rec.Message.utf8(), "");
            BODY* body = b.Part();
            for (size_t i = 0; i < b.leaves.size(); ++i) {
                EXPECT_EQ(b.leaves[i].name, Wide(r.order) + L"_" + std::to_wstring(i + 1));
                EXPECT_TRUE(IsValidSolid(b.leaves[i].body));
            }
            const Box box = BoxOf(body);
            const double L = r.Get("L");
            EXPECT_NEAR(box.hi.x(), c->Df / 2, 1e-3);
            EXPECT_NEAR(box.hi.z(), 0, 1e-6);
            EXPECT_NEAR(box.lo.z(), -c->hf - L, 1e-6);
            EXPECT_EQ(FirstHit(body, SPAposition(0, 0, 1), SPAvector(0, 0, -1)), kOpen);
            if (!marked) {
                plain = VolumeOf(body);
            } else {
                EXPECT_LT(VolumeOf(body), plain - 1e-3);
                EXPECT_GT(VolumeOf(body), 0.995 * plain);
                continue;
            }
            // Two closed counterbores on the y axis, cbDepth deep; beside
            // them the flange is whole.
            // Halfway between the hole's wall and the counterbore's.
            const double y = c->pcd / 2, off = (c->cbDia / 2 + c->holeDia / 2) / 2;
            for (double s : {1.0, -1.0}) {
                EXPECT_NEAR(FirstHit(body, SPAposition(0, s * (y + off), 1), SPAvector(0, 0, -1)), 1 + c->cbDepth, 1e-6);
                EXPECT_NEAR(FirstHit(body, SPAposition(0, s * (y + c->cbDia / 2 + 0.3), 1), SPAvector(0, 0, -1)), 1,
                            1e-6);
            }
            // Each screw on its hole's axis, its head on the counterbore floor.
            for (size_t i = 0; i < c->screws; ++i) {
                const Box s = BoxOf(b.leaves[i].body);
                EXPECT_NEAR(std::fabs(s.MidY()), y, 1e-3);
                EXPECT_NEAR(s.hi.x() - s.lo.x(), c->screwHead, 1e-3);
                EXPECT_NEAR(s.hi.z(), -c->cbDepth + c->headHeight, 1e-4);
                EXPECT_LT(Shared(b.leaves[i].body, body), 1e-3);
            }
            EXPECT_NEAR(FirstHit(body, SPAposition(0, 20, -c->hf - L + 2), SPAvector(0, -1, 0)), 20 - c->tipR, 1e-6);
            // R3: from 3 out and 3 under the corner (the round's centre) the
            // round is 3 away. Without it the relief groove, 0.3 deep, 1
            // under the flange.
            if (c->round3 && std::string(c->type) == "KEEI")
                EXPECT_NEAR(FirstHit(body, SPAposition(0, -11, -c->hf - 3), SPAvector(0, 1, 1)), 3, 1e-6);
            if (!c->round3)
                EXPECT_NEAR(FirstHit(body, SPAposition(0, -(r.Get("D") / 2 + 1), -c->hf - 1), SPAvector(0, 1, 0)), 1.3,
                            1e-6);
            // The inlet: 5 under the nozzle face the wall is 3.5 - (5 - z0)/(10.5 - z0)
            // out (from 7 wide where the R11 seat 2.5 deep is, to P + 2 at F + 2.5),
            // else the sprue's.
            if (std::string(c->type).rfind("KUOR", 0) == 0) {
                const double z0 = 2.5 - (11 - std::sqrt(121 - 12.25));
                const double s0 = std::sqrt(121 - 2.25) - 11 + 2.5;
                EXPECT_NEAR(FirstHit(body, SPAposition(0, 0, -5), SPAvector(0, 1, 0)),
                            c->inlet ? 3.5 - (5 - z0) / (10.5 - z0) : 1.5 + std::tan(Rad(1)) * (5 - s0), 1e-6);
                // The seat 2.5 deep: 4 from the axis, beyond the inlet, it lies
                // 2.5 - 11 + √(121 - 16) under the face.
                EXPECT_NEAR(FirstHit(body, SPAposition(0, 4, 1), SPAvector(0, 0, -1)), 1 + 2.5 - 11 + std::sqrt(105.0),
                            1e-6);
            }
        }
    }
}

TEST(BrondelMultiSeries, RoundInsteadOfTheGroove) {
    // KEEI, Ø16 shank under the 50 x 15 flange: 1 under the flange the R3
    // round stands 8 + 3 - √(9 - 4) from the axis; the solid is one shell.
    InstallRoot root(false);
    const Built b = BuildPart(8, "KEEI", "KEEI", {{"D", "16"}, {"L", "50"}, {"SR", "11"}, {"P", "3.5"}, {"A", "2"}});
    ASSERT_NE(b.Part(), nullptr) << b.rec.Message.utf8();
    EXPECT_TRUE(IsValidSolid(b.Part()));
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, -12, -16), SPAvector(0, 1, 0)), 12 - (11 - std::sqrt(5.0)), 1e-6);
    EXPECT_NEAR(FirstHit(b.Part(), SPAposition(0, -12, -25), SPAvector(0, 1, 0)), 4, 1e-6);
}

TEST(BrondelMultiSeries, KeyBarAndGroupOfAnUnlistedType) {
    // A Type outside the lists takes the sizes its letters name and M5 screws.
    InstallRoot root(false);
    const Built x = BuildPart(8, "KEETX", "KEETX", {{"D", "16"}, {"L", "50"}, {"SR", "11"}, {"P", "3.5"}, {"A", "2"}});
    ASSERT_EQ(x.leaves.size(), 3u) << x.rec.Message.utf8();
    EXPECT_NEAR(BoxOf(x.Part()).hi.x(), 25, 1e-3);
    EXPECT_NEAR(BoxOf(x.leaves[0].body).hi.x() - BoxOf(x.leaves[0].body).lo.x(), 8.5, 1e-3);
    // KEEII ends in I: its key bar is cut away again where it crossed the
    // sprue, which stays open.
    const Built k = BuildPart(8, "KEEII", "KEEII", {{"D", "16"}, {"L", "50"}, {"SR", "11"}, {"P", "3.5"}, {"A", "2"}});
    ASSERT_EQ(k.leaves.size(), 3u) << k.rec.Message.utf8();
    EXPECT_TRUE(IsValidSolid(k.Part()));
    EXPECT_EQ(FirstHit(k.Part(), SPAposition(0, 0.1, 1), SPAvector(0, 0, -1)), kOpen);
}
