// Every locating and spacer ring of the catalog, built without the part
// number and (once per kind of marking) with it: one valid closed solid named
// after the Order text in the record's colour, in the box its dimensions give.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "part_build.h"

using namespace brondel_test;

namespace {

// The box the dimensions give: the ring on z = 0 along +z.
Box ExpectedBox(const catalog::Row& r) {
    double radius = r.Get("D") / 2, height = r.Get("T_");
    if (r.classType == 12) radius = r.Get("H") / 2;
    if (r.type == "JNZ") radius = r.Get("D1") / 2, height = 20;
    if (r.type == "JNEH") height = r.Get("tt");
    if (r.type == "JNUKF") radius = 32.5;
    if (r.type.find("KYE") != std::string::npos) radius = 3, height = 17;
    return {SPAposition(-radius, -radius, 0), SPAposition(radius, radius, height)};
}

void ExpectRing(const Built& b, const catalog::Row& r) {
    ASSERT_NE(b.model, nullptr) << b.rec.Message.utf8();
    EXPECT_EQ(b.rec.Message.utf8(), "");
    ASSERT_EQ(b.leaves.size(), 1u);
    EXPECT_EQ(b.leaves[0].name, Wide(r.order) + L"_1");
    EXPECT_TRUE(IsValidSolid(b.Part()));
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(b.Part()), c));
    EXPECT_NEAR(c.red, 1.0, 1e-9);
    EXPECT_NEAR(c.green, 128.0 / 255, 1e-9);
    EXPECT_NEAR(c.blue, 0.0, 1e-9);
    const Box want = ExpectedBox(r), got = BoxOf(b.Part());
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(got.lo.coordinate(i), want.lo.coordinate(i), 1e-3) << "low " << "xyz"[i];
        EXPECT_NEAR(got.hi.coordinate(i), want.hi.coordinate(i), 1e-3) << "high " << "xyz"[i];
    }
}

}  // namespace

TEST(BrondelRings, EveryCatalogRowAndEachKindOfMarking) {
    // The spacer ring carries no number; the screw has it on its socket
    // floor, the stepped ring under its spigot, every other ring mid-rim.
    std::set<std::string> marked;
    int spacers = 0, rings = 0;
    for (const catalog::Row& r : catalog::Load("brondel.tsv")) {
        if (r.classType != 12 && r.classType != 14) continue;
        ++(r.classType == 12 ? spacers : rings);
        SCOPED_TRACE(r.Where());
        double plain = 0;
        {
            InstallRoot root(false);
            const Built b = BuildRow(r);
            ExpectRing(b, r);
            plain = b.Part() ? VolumeOf(b.Part()) : 0;
        }
        std::string kind = r.classType == 12 ? "spacer" : "rim";
        if (r.type == "KYE" || r.type == "JNEH") kind = r.type;
        if (!marked.insert(kind).second) continue;
        InstallRoot root(true);
        const Built b = BuildRow(r);
        ExpectRing(b, r);
        const double engraved = b.Part() ? VolumeOf(b.Part()) : 0;
        if (kind == "spacer") {
            EXPECT_NEAR(engraved, plain, 1e-6);
        } else {
            EXPECT_LT(engraved, plain - 1e-3);
            EXPECT_GT(engraved, 0.995 * plain);
        }
    }
    EXPECT_GE(spacers, 2);
    EXPECT_GE(rings, 2);
    EXPECT_EQ(marked.size(), 4u);
}
