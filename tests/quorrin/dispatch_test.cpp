// The ejector and leader component dispatch on a record: the class table,
// unknown classes, classes whose build is not there yet, and what comes back
// in the record.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ELC_Model.h"
#include "QuorrinClasses.h"
#include "../framework/cstring_print.h"

// Checks that the table holds exactly 42 entries in which each class_type equals its index plus
// one, so the table runs densely from 1 to 42 in order. Each name must begin with ELC_Model and
// appear once, and each description must be present and non-empty.
TEST(QuorrinDispatch, ClassTable) {
    ASSERT_EQ(kQuorrinClassCount, 42);
    std::set<std::string> names;
    for (int i = 0; i < kQuorrinClassCount; ++i) {
        const kelvara_class_info& c = kQuorrinClasses[i];
        EXPECT_EQ(c.class_type, i + 1);
        const std::string name = c.class_name;
        EXPECT_EQ(name.rfind("ELC_Model", 0), 0u) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
        ASSERT_NE(c.description, nullptr);
        EXPECT_NE(std::string(c.description), "");
    }
    struct Row {
        int classType;
        const char* name;
    };
    // Lookups by number are spot-checked, including 39, which is not in kBuilt, so
    // FindQuorrinClass is expected to find classes whether or not their build exists.
    const Row rows[] = {{1, "ELC_ModelWIRA"},    {6, "ELC_ModelWISDO"},  {13, "ELC_ModelXRUTHA"},
                        {19, "ELC_ModelWOPLIF"}, {21, "ELC_ModelWABO"},  {23, "ELC_ModelWAWEND"},
                        {33, "ELC_ModelWACKE"},  {39, "ELC_ModelXODAL"}, {41, "ELC_ModelXRUTEX"},
                        {42, "ELC_ModelWEPPO"}};
    for (const auto& r : rows) {
        ASSERT_NE(FindQuorrinClass(r.classType), nullptr) << r.classType;
        EXPECT_STREQ(FindQuorrinClass(r.classType)->class_name, r.name);
    }
    // 0 and 43 sit just outside the range 1 to 42 and must find nothing.
    EXPECT_EQ(FindQuorrinClass(0), nullptr);
    EXPECT_EQ(FindQuorrinClass(43), nullptr);
}

TEST(QuorrinDispatch, UnknownClassReplacesTheMessage) {
    for (int classType : {0, -1, 43, 100}) {
        ModelParam rec;
        rec.ClassType = classType;
        rec.Message = L"stale;";
        // The pointer starts non-null, so the null check afterwards shows that DispatchModel
        // cleared it. The message check shows that "stale;" was replaced, not appended to.
        asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
        DispatchModel(out, rec);
        EXPECT_EQ(out, nullptr) << classType;
        EXPECT_EQ(rec.Message, CString(L"Without this type of program!;")) << classType;
    }
}

// The classes whose build exists.
const std::set<int> kBuilt = {1,  2,  3,  4,  5,  6,  7,  8,  11, 12, 15, 16,
                              17, 19, 20, 22, 23, 24, 25, 26, 27, 29, 30, 42};

// Covers every table class outside kBuilt. The record's fields are filled first, so the checks
// after dispatch can confirm that they come back unchanged and that only Message is rewritten.
TEST(QuorrinDispatch, ClassWithoutItsBuildSaysSoAndKeepsTheRecord) {
    for (int i = 0; i < kQuorrinClassCount; ++i) {
        if (kBuilt.count(kQuorrinClasses[i].class_type)) continue;
        ModelParam rec;
        rec.ClassType = kQuorrinClasses[i].class_type;
        rec.L = 40;
        rec.addCount = 1;
        rec.add[0] = L"SOF";
        rec.SOF = 30;
        rec.Char = L"c";
        rec.Order = L"X-1";
        rec.Message = L"stale;";
        asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
        DispatchModel(out, rec);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(rec.Message,
                  CString(kQuorrinClasses[i].class_name) + L" is not available in this version;");
        // The working copy came back whole.
        EXPECT_EQ(rec.ClassType, kQuorrinClasses[i].class_type);
        EXPECT_EQ(rec.L, 40);
        EXPECT_EQ(rec.addCount, 1);
        EXPECT_EQ(rec.add[0], CString(L"SOF"));
        EXPECT_EQ(rec.SOF, 30);
        EXPECT_EQ(rec.Char, CString(L"c"));
        EXPECT_EQ(rec.Order, CString(L"X-1"));
        // OutPos was never set and must still read zero, so a class without its build reports no
        // position.
        EXPECT_EQ(rec.OutPos[0], 0);
        EXPECT_EQ(rec.OutPos[1], 0);
        EXPECT_EQ(rec.OutPos[2], 0);
    }
}

TEST(QuorrinDispatch, BaseBuildDrawsNothing) {
    ELC_Model model;
    asm_model* out = nullptr;
    // The base class's RunBuild leaves out null and sets its message. The message check expects
    // that exact text, not an appended one.
    model.RunBuild(out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(model.m_strMessage, CString(L"Draw Model!;"));
}

TEST(QuorrinDispatch, CopyIsMemberWise) {
    ModelParam a;
    a.ClassType = 7;
    a.K = 3;
    a.addCount = 2;
    a.add[1] = L"KC";
    a.addOverflow = L"x;";
    a.WKF = 4;
    a.OutPos[2] = 5;
    a.Message = L"m;";
    ModelParam b;
    CopyModelParam(a, b);
    // a is changed after the copy, so b keeping the old add[1] and Message shows that it holds its
    // own values.
    a.add[1] = L"changed";
    a.Message = L"changed";
    EXPECT_EQ(b.ClassType, 7);
    EXPECT_EQ(b.K, 3);
    EXPECT_EQ(b.addCount, 2);
    EXPECT_EQ(b.add[1], CString(L"KC"));
    EXPECT_EQ(b.addOverflow, CString(L"x;"));
    EXPECT_EQ(b.WKF, 4);
    EXPECT_EQ(b.OutPos[2], 5);
    EXPECT_EQ(b.Message, CString(L"m;"));
}
