// The pin-point-gate-bushing dispatch on a record: unknown classes, builds
// that cannot make their part, and what comes back in the record.
#include <gtest/gtest.h>

#include "MorvathClasses.h"
#include "PPGB_Model.h"
#include "../framework/cstring_print.h"

// Class types run 1 to 5 in table order. FindMorvathClass must return the table entry itself, so
// the pointer comparison fails if it hands back a copy. The values 0 and 6, just outside that
// range, find nothing.
TEST(MorvathDispatch, ClassTable) {
    const char* const names[] = {"CPPGB_ModelBHGQ", "CPPGB_ModelBHGZ", "CPPGB_ModelBHEG",
                                 "CPPGB_ModelDZHFS", "CPPGB_ModelBHEQO"};
    // ASSERT rather than EXPECT stops the test before the loop could read past the five entries of
    // names.
    ASSERT_EQ(kMorvathClassCount, 5);
    for (int i = 0; i < kMorvathClassCount; ++i) {
        EXPECT_EQ(kMorvathClasses[i].class_type, i + 1);
        EXPECT_STREQ(kMorvathClasses[i].class_name, names[i]);
        ASSERT_NE(kMorvathClasses[i].description, nullptr);
        EXPECT_STRNE(kMorvathClasses[i].description, "");
        EXPECT_EQ(FindMorvathClass(i + 1), &kMorvathClasses[i]);
    }
    EXPECT_EQ(FindMorvathClass(0), nullptr);
    EXPECT_EQ(FindMorvathClass(6), nullptr);
}

TEST(MorvathDispatch, UnknownClassReplacesTheMessage) {
    // The cases are 0, a negative, one past the last class, and 21. The description reports 21 as
    // the library's entry number in the entry contract test, but it is still no class.
    for (int classType : {0, -1, 6, 21}) {
        ModelParam rec;
        rec.ClassType = classType;
        // A stale message shows that the dispatch replaces the text rather than appending to it.
        rec.Message = L"stale;";
        // The starting value is non-null and never dereferenced, so reading nullptr afterwards
        // shows the dispatch wrote out itself.
        asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
        DispatchModel(out, rec);
        EXPECT_EQ(out, nullptr) << classType;
        EXPECT_EQ(rec.Message, CString(L"Without this type of program!;")) << classType;
    }
}

TEST(MorvathDispatch, PartThatCannotBeMadeSaysWhyAndKeepsTheRecord) {
    for (int i = 0; i < kMorvathClassCount; ++i) {
        ModelParam rec;
        rec.ClassType = kMorvathClasses[i].class_type;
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
        asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
        DispatchModel(out, rec);
        // No front diameter, no gate, no template of that name: nothing to build.
        EXPECT_EQ(out, nullptr);
        // 11 is the length of "Not built: ", and the whole message is printed on failure.
        EXPECT_EQ(rec.Message.Left(11), CString(L"Not built: ")) << rec.Message.utf8();
        EXPECT_EQ(rec.Message.Right(1), CString(L";"));
        // The working copy came back whole.
        EXPECT_EQ(rec.ClassType, kMorvathClasses[i].class_type);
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

// The copy covers an int, doubles, the add array, OutPos and the Type string. Changing a
// afterwards must leave b alone, so b shares no string with a.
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

// The base class's RunBuild makes no model and leaves exactly "Draw Model!;" as its message.
TEST(MorvathDispatch, BaseBuildDrawsNothing) {
    CPPGB_Model model;
    asm_model* out = nullptr;
    model.RunBuild(out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(model.m_strMessage, CString(L"Draw Model!;"));
}
