// The template parts named after their Order, marked as their series' row of
// the marking table says: which body loses the text, how large it is and
// where it goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/catalog.h"
#include "SCU_MarkingTable.h"
#include "round_build.h"

using namespace skellan_test;

namespace {

Built FromRow(const catalog::Row& r, const wchar_t* order = nullptr) {
    return BuildPart(r.classType, Wide(r.type), order ? std::wstring(order) : Wide(r.order),
                     RowPairs(r.dims));
}

std::vector<double> Volumes(const Built& b) {
    std::vector<double> v;
    for (const asm_leaf& l : b.leaves) v.push_back(plugin_build::VolumeOf(l.body));
    return v;
}

MarkingPlan PlanOf(const wchar_t* type, std::initializer_list<std::pair<double ModelParam::*, double>> sizes) {
    ModelParam rec;
    rec.Type = type;
    for (const auto& s : sizes) rec.*s.first = s.second;
    MarkingPlan plan;
    EXPECT_TRUE(PlanMarking(rec, plan));
    return plan;
}

}  // namespace

// With engraving on, the body its row names loses the text (a little, not
// nothing), every other body stays as it was; each body a valid solid.
TEST(SkellanTemplateMarking, EveryRowMarksItsBody) {
    const auto rows = catalog::Load("skellan.tsv");
    int marked = 0;
    for (const catalog::Row& r : rows) {
        if (r.classType != 1) continue;
        SCOPED_TRACE(r.Where());
        std::vector<double> plain, engraved;
        {
            InstallRoot root(false);
            const Built b = FromRow(r);
            ASSERT_NE(b.model, nullptr) << b.rec.Message.utf8();
            plain = Volumes(b);
        }
        InstallRoot root(true);
        const Built b = FromRow(r);
        ASSERT_NE(b.model, nullptr) << b.rec.Message.utf8();
        EXPECT_EQ(b.rec.Message.utf8(), "");
        for (const asm_leaf& l : b.leaves) EXPECT_TRUE(plugin_build::IsValidSolid(l.body));
        engraved = Volumes(b);
        ASSERT_EQ(engraved.size(), plain.size());
        MarkingPlan plan;
        const int target = PlanMarking(b.rec, plan) ? plan.body : 0;
        marked += target > 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const double loss = plain[i] - engraved[i];
            if (int(i) + 1 == target) {
                EXPECT_GT(loss, 0.05);
                EXPECT_LT(loss, 0.02 * plain[i]);
            } else {
                EXPECT_NEAR(loss, 0, 1e-6);
            }
        }
    }
    EXPECT_EQ(marked, 26);  // one catalog row per row of the table
}

TEST(SkellanTemplateMarking, SizeChoices) {
    // TALVO A 40: the band from 17 to 35, text at most 40 (0.8 W) by 9,
    // centred 21.5 up, on the fourth body.
    MarkingPlan p = PlanOf(L"TALVO", {{&ModelParam::A, 40}, {&ModelParam::W, 50}});
    EXPECT_EQ(p.body, 4);
    EXPECT_DOUBLE_EQ(p.width, 40);
    EXPECT_DOUBLE_EQ(p.height, 9);
    EXPECT_DOUBLE_EQ(p.move.z(), 21.5);
    p = PlanOf(L"TALVO", {{&ModelParam::A, 52}, {&ModelParam::W, 50}});
    EXPECT_DOUBLE_EQ(p.height, 12.5);
    EXPECT_DOUBLE_EQ(p.move.z(), 31.25);
    // LUDRA: A 20 is the one size with its own width and shift.
    p = PlanOf(L"LUDRA", {{&ModelParam::A, 20}, {&ModelParam::F, 10}});
    EXPECT_DOUBLE_EQ(p.width, 5);
    EXPECT_DOUBLE_EQ(p.move.x(), -20.0 / 7);
    p = PlanOf(L"LUDRA", {{&ModelParam::A, 30}, {&ModelParam::F, 10}});
    EXPECT_DOUBLE_EQ(p.width, 13.5);
    EXPECT_DOUBLE_EQ(p.move.x(), -7.5);
    EXPECT_DOUBLE_EQ(p.move.y(), -15);
    // TALVARD by W, G-PAVOKI's face by W.
    EXPECT_DOUBLE_EQ(PlanOf(L"TALVARDO", {{&ModelParam::W, 32}}).width, 40);
    EXPECT_DOUBLE_EQ(PlanOf(L"TALVARD", {{&ModelParam::W, 25}}).width, 14);
    EXPECT_DOUBLE_EQ(PlanOf(L"G-PAVOKI", {{&ModelParam::W, 93}}).move.y(), -42.5);
    EXPECT_DOUBLE_EQ(PlanOf(L"G-PAVOKI", {{&ModelParam::W, 50}}).move.y(), -15);
    // Every Type text stands in one row; 47 of them.
    EXPECT_EQ(MarkedTypes().size(), 47u);
    ModelParam other;
    other.Type = L"talvo";
    MarkingPlan none;
    EXPECT_FALSE(PlanMarking(other, none));
}

// LUDRA A 30 marks its own file's face y = -15; a Type outside the table
// loads its file unmarked.
TEST(SkellanTemplateMarking, LudraThirtyAndATypeOutsideTheTable) {
    struct Case {
        const wchar_t* type;
        const wchar_t* order;
        bool marked;
    };
    for (const Case& c : {Case{L"LUDRA", L"LUDRA-30", true}, Case{L"SKALDO", L"SKALDO-10", false}}) {
        SCOPED_TRACE(CString(c.order).utf8());
        double plain = 0;
        {
            InstallRoot root(false);
            plain = BuildPart(1, c.type, c.order, Dims({L"A=30", L"F=10"})).Volume();
        }
        InstallRoot root(true);
        const Built b = BuildPart(1, c.type, c.order, Dims({L"A=30", L"F=10"}));
        ASSERT_NE(b.model, nullptr) << b.rec.Message.utf8();
        if (c.marked)
            EXPECT_GT(plain - b.Volume(), 0.05);
        else
            EXPECT_NEAR(plain - b.Volume(), 0, 1e-6);
    }
}

// WINDA marks its eleventh body; a file of ten bodies stays unmarked.
TEST(SkellanTemplateMarking, WindaTakesTheEleventhBody) {
    InstallRoot root(true);
    const Built eleven = BuildPart(1, L"WINDA", L"WINDA-20", Dims({L"W=20"}));
    ASSERT_EQ(eleven.leaves.size(), 11u);
    EXPECT_LT(plugin_build::VolumeOf(eleven.leaves[10].body), 28 * 10 * 14 - 0.05);
    const Built ten = BuildPart(1, L"WINDA", L"WINDA-20-TEN", Dims({L"W=20"}));
    ASSERT_EQ(ten.leaves.size(), 10u) << ten.rec.Message.utf8();
    EXPECT_EQ(ten.rec.Message.utf8(), "");
    EXPECT_NEAR(plugin_build::VolumeOf(ten.leaves[9].body), 28 * 10 * 14, 1e-6);
}

// The options stay in the text: "-SPC" is engraved with the rest.
TEST(SkellanTemplateMarking, OptionsAreEngravedToo) {
    InstallRoot root(true);
    const double whole = 16 * 10 * 9;
    const Built plain = BuildPart(1, L"TALVIS", L"TALVIS-12", {});
    const Built option = BuildPart(1, L"TALVIS", L"TALVIS-12-SPC", {});
    ASSERT_NE(plain.model, nullptr);
    ASSERT_NE(option.model, nullptr) << option.rec.Message.utf8();
    const double lostPlain = whole - plain.Volume(), lostOption = whole - option.Volume();
    EXPECT_GT(lostOption, 0.05);
    EXPECT_GT(std::fabs(lostOption - lostPlain), 1e-3);
}

// The VORMU group lies a quarter turn about +x from its file, with engraving
// on and off alike.
TEST(SkellanTemplateMarking, WholePartTurnWhateverTheSwitch) {
    for (bool engrave : {false, true}) {
        SCOPED_TRACE(engrave);
        InstallRoot root(engrave);
        const Built b = BuildPart(1, L"G-VORMU", L"G-VORMU20-100", Dims({L"L=100", L"H=30", L"W=40"}));
        ASSERT_NE(b.model, nullptr) << b.rec.Message.utf8();
        const plugin_build::Box box = plugin_build::BoxOf(b.Body());
        EXPECT_NEAR(box.lo.y(), -24.5, 1e-6);
        EXPECT_NEAR(box.hi.y(), -5.5, 1e-6);
        EXPECT_NEAR(box.lo.z(), -20, 1e-6);
        EXPECT_NEAR(box.hi.z(), -10, 1e-6);
    }
}
