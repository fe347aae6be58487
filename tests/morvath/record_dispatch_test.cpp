// The pin-point-gate-bushing dispatch on a record: unknown classes, builds
// that cannot make their part, the base build and the record's copy.
#include <gtest/gtest.h>

#include "ModelParam.h"
#include "PPGB_Model.h"
#include "../support/record_dispatch.h"

using namespace record_dispatch;

TEST(MorvathDispatch, UnknownClassReplacesTheMessage) {
    // The shared helper runs the same unknown-class check for 0, a negative, one past the last
    // class and 21.
    ExpectUnknownClassesReplaceTheMessage(DispatchModel, {0, -1, 6, 21});
}

TEST(MorvathDispatch, PartThatCannotBeMadeSaysWhyAndKeepsTheRecord) {
    // The classes come from KelvaraPluginInfo, the description the library exports, so the loop
    // covers exactly the classes that description lists.
    ASSERT_EQ(KelvaraPluginInfo.class_count, 5);
    for (int i = 0; i < KelvaraPluginInfo.class_count; ++i) {
        const kelvara_class_info& c = KelvaraPluginInfo.classes[i];
        ModelParam rec;
        rec.ClassType = c.class_type;
        rec.L = 30;
        rec.BIR = 0.5;
        rec.addCount = 2;
        rec.add[0] = L"BIR";
        rec.add[1] = L"KC";
        rec.ad_front_type = 4;
        rec.ad_inner_type = 2;
        rec.Type = L"BHGS";
        rec.Order = L"BHGS8-30";
        rec.Message = L"stale;";
        // kUntouched is a non-null starting value, so the nullptr check below shows the dispatch
        // wrote out.
        asm_model* out = kUntouched;
        DispatchModel(out, rec);
        // No front diameter, no gate, no template of that name: nothing to build.
        EXPECT_EQ(out, nullptr);
        // 11 characters is the length of "Not built: ".
        EXPECT_EQ(rec.Message.Left(11), CString(L"Not built: ")) << rec.Message.utf8();
        EXPECT_EQ(rec.Message.Right(1), CString(L";"));
        // The working copy came back whole.
        EXPECT_EQ(rec.ClassType, c.class_type);
        EXPECT_EQ(rec.L, 30);
        EXPECT_EQ(rec.BIR, 0.5);
        EXPECT_EQ(rec.addCount, 2);
        EXPECT_EQ(rec.add[1], CString(L"KC"));
        EXPECT_EQ(rec.ad_front_type, 4);
        EXPECT_EQ(rec.ad_inner_type, 2);
        EXPECT_EQ(rec.Order, CString(L"BHGS8-30"));
        // OutPos was never set, so a refused build must leave it at the origin.
        EXPECT_EQ(rec.OutPos[0], 0);
        EXPECT_EQ(rec.OutPos[1], 0);
        EXPECT_EQ(rec.OutPos[2], 0);
    }
}

TEST(MorvathDispatch, CopyIsWholeAndIndependent) {
    ModelParam a;
    a.ClassType = 3;
    a.ad_ColorB = 200;
    a.LA = 12;
    a.addCount = 1;
    a.add[0] = L"CC";
    a.CC = 1;
    a.LAC = 0.5;
    a.ad_inner_type = 1;
    a.OutPos[2] = 4;
    a.Type = L"BHEG";
    ModelParam b;
    // CopyModelParam copies its first argument into its second. The later edits to a must not show
    // in b.
    CopyModelParam(a, b);
    EXPECT_EQ(b.ClassType, 3);
    EXPECT_EQ(b.ad_ColorB, 200);
    EXPECT_EQ(b.LA, 12);
    EXPECT_EQ(b.add[0], CString(L"CC"));
    EXPECT_EQ(b.CC, 1);
    EXPECT_EQ(b.LAC, 0.5);
    EXPECT_EQ(b.ad_inner_type, 1);
    EXPECT_EQ(b.OutPos[2], 4);
    a.add[0] = L"KC";
    a.Type = L"X";
    EXPECT_EQ(b.add[0], CString(L"CC"));
    EXPECT_EQ(b.Type, CString(L"BHEG"));
}

// The shared template builds a CPPGB_Model, runs its base build and expects no model with the
// "Draw Model!;" message.
TEST(MorvathDispatch, BaseBuildDrawsNothing) { ExpectBaseBuildDrawsNothing<CPPGB_Model>(); }
