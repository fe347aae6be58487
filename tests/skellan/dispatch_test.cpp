// The slide-core-unit dispatch on a record: the class table, unknown classes,
// classes whose build is not there yet, and what comes back in the record.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CSCU_Model.h"
#include "SkellanClasses.h"
#include "../framework/cstring_print.h"

namespace {

// Classes whose build is part of this version.
const std::set<int> kBuilt = {2, 3, 4, 5, 6, 7, 9};

}  // namespace

// The table must list exactly ten classes numbered 1 to 10 in order, each with a non-empty
// one-line description. FindSkellanClass must return the address of that table entry itself, and
// 0, -1 and 11, outside the range, give null.
TEST(SkellanDispatch, ClassTable) {
    const char* const names[] = {
        "CSCU_ModelFRASK", "CSCU_ModelFOWTA", "CSCU_ModelFOWRI", "CSCU_ModelGEMBO",
        "CSCU_ModelFERLAQ", "CSCU_ModelFERLUV", "CSCU_ModelFOW", "CSCU_ModelFOWKE",
        "CSCU_ModelGIDRO", "CSCU_ModelGUNTEM",
    };
    ASSERT_EQ(kSkellanClassCount, 10);
    for (int i = 0; i < kSkellanClassCount; ++i) {
        const kelvara_class_info& c = kSkellanClasses[i];
        EXPECT_EQ(c.class_type, i + 1);
        EXPECT_STREQ(c.class_name, names[i]);
        ASSERT_NE(c.description, nullptr);
        EXPECT_NE(std::string(c.description), "");
        EXPECT_EQ(std::string(c.description).find('\n'), std::string::npos);
        EXPECT_EQ(FindSkellanClass(i + 1), &c);
    }
    for (int classType : {0, -1, 11}) EXPECT_EQ(FindSkellanClass(classType), nullptr);
}

TEST(SkellanDispatch, UnknownClassReplacesTheMessage) {
    for (int classType : {0, -1, 11, 100}) {
        ModelParam rec;
        rec.ClassType = classType;
        rec.Message = L"stale;";
        // A non-null start value lets the check below show that DispatchModel writes null into out
        // rather than leaving it as it was.
        asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
        DispatchModel(out, rec);
        EXPECT_EQ(out, nullptr) << classType;
        // The old Message text is replaced, not appended to, and the new text ends in a semicolon.
        EXPECT_EQ(rec.Message, CString(L"Without this type of program!;")) << classType;
    }
}

TEST(SkellanDispatch, ClassWithoutItsBuildSaysSoAndKeepsTheRecord) {
    for (int i = 0; i < kSkellanClassCount; ++i) {
        const kelvara_class_info& c = kSkellanClasses[i];
        // Classes listed in kBuilt are skipped, which leaves classes 1, 8 and 10 to run through
        // this path.
        if (kBuilt.count(c.class_type)) continue;
        ModelParam rec;
        rec.ClassType = c.class_type;
        rec.L = 40;
        rec.TC = 3;
        rec.addCount = 1;
        rec.add[0] = L"TC";
        rec.ad_righttype = 2;
        rec.Order = L"X-1";
        rec.Message = L"stale;";
        asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
        DispatchModel(out, rec);
        EXPECT_EQ(out, nullptr) << c.class_name;
        // The message is the class's table name followed by the fixed text, e.g. "CSCU_ModelFRASK
        // is not available in this version;" for class 1.
        EXPECT_EQ(rec.Message, CString(c.class_name) + L" is not available in this version;");
        // The working copy came back whole.
        EXPECT_EQ(rec.ClassType, c.class_type);
        EXPECT_EQ(rec.L, 40);
        EXPECT_EQ(rec.TC, 3);
        EXPECT_EQ(rec.addCount, 1);
        EXPECT_EQ(rec.add[0], CString(L"TC"));
        EXPECT_EQ(rec.ad_righttype, 2);
        EXPECT_EQ(rec.Order, CString(L"X-1"));
        // OutPos was never set by the test, and it stays at its zero start values.
        EXPECT_EQ(rec.OutPos[0], 0);
        EXPECT_EQ(rec.OutPos[1], 0);
        EXPECT_EQ(rec.OutPos[2], 0);
    }
}

TEST(SkellanDispatch, BaseBuildDrawsNothing) {
    CSCU_Model model;
    asm_model* out = nullptr;
    // A plain CSCU_Model's RunBuild leaves out null and only sets its message.
    model.RunBuild(out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(model.m_strMessage, CString(L"Draw Model!;"));
}
