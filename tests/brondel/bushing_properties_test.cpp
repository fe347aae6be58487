// Properties every bushing of the catalog keeps under changed orders: a
// tapered series with no taper angle is refused with a message naming G, and
// a small nozzle seat (SR from 0 to 4) gives valid closed solids or a
// refusal that says why, never a broken part.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "part_build.h"

using namespace brondel_test;

namespace {

// Rows whose shank tapers: the catalog gives them V and G.
bool Tapered(const catalog::Row& r) { return r.Has("G") && r.Has("V"); }

const std::set<int> kBushings = {3, 4, 8, 9, 10, 15};

}  // namespace

TEST(BrondelBushingProperties, ZeroTaperAngleIsRefused) {
    InstallRoot root(false);
    int tapered = 0;
    for (const catalog::Row& r : catalog::Load("brondel.tsv")) {
        if (!kBushings.count(r.classType) || !Tapered(r)) continue;
        SCOPED_TRACE(r.Where());
        ++tapered;
        const Built b = BuildRow(r, {{"G", "0"}});
        EXPECT_EQ(b.model, nullptr);
        EXPECT_NE(b.rec.Message.utf8().find("G=0"), std::string::npos) << b.rec.Message.utf8();
    }
    EXPECT_GE(tapered, 6);
}

TEST(BrondelBushingProperties, SmallSeatGivesValidSolidsOrAReason) {
    InstallRoot root(false);
    for (const catalog::Row& r : catalog::Load("brondel.tsv")) {
        if (!kBushings.count(r.classType)) continue;
        for (const char* sr : {"0", "2", "4"}) {
            SCOPED_TRACE(r.Where() + " SR=" + sr);
            const Built b = BuildRow(r, {{"SR", sr}});
            if (!b.model) {
                EXPECT_FALSE(b.rec.Message.IsEmpty());
                continue;
            }
            ASSERT_FALSE(b.leaves.empty());
            for (const asm_leaf& l : b.leaves) EXPECT_TRUE(IsValidSolid(l.body));
        }
    }
}
