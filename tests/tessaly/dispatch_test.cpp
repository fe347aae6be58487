// The mold-opening-controller dispatch on a record: unknown classes, classes
// whose build is not there yet, and what comes back in the record.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MOC_Model.h"
#include "TessalyClasses.h"
#include "../framework/cstring_print.h"

// The table must hold 44 classes, with class type n at index n-1. Each name carries one of the two
// prefixes and appears only once, and FindTessalyClass answers null for 0 and 45, just outside
// 1..44.
TEST(TessalyDispatch, ClassTable) {
    ASSERT_EQ(kTessalyClassCount, 44);
    std::set<std::string> names;
    for (int i = 0; i < kTessalyClassCount; ++i) {
        const kelvara_class_info& c = kTessalyClasses[i];
        EXPECT_EQ(c.class_type, i + 1);
        const std::string name = c.class_name;
        EXPECT_TRUE(name.rfind("MOC_Model", 0) == 0 || name.rfind("CMOC_Model", 0) == 0) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
        ASSERT_NE(c.description, nullptr);
        EXPECT_NE(std::string(c.description), "");
    }
    EXPECT_STREQ(FindTessalyClass(25)->class_name, "MOC_ModelGAZEZ");
    EXPECT_STREQ(FindTessalyClass(38)->class_name, "MOC_Modelxodal");
    EXPECT_STREQ(FindTessalyClass(44)->class_name, "CMOC_ModelF_NUJA_TK70");
    EXPECT_EQ(FindTessalyClass(0), nullptr);
    EXPECT_EQ(FindTessalyClass(45), nullptr);
}

// Out-of-range types, zero and negatives among them, must set out to null from a non-null marker
// that is never dereferenced. The stale message must be replaced, not appended to.
TEST(TessalyDispatch, UnknownClassReplacesTheMessage) {
    for (int classType : {0, -1, 45, 100}) {
        ModelParam rec;
        rec.ClassType = classType;
        rec.Message = L"stale;";
        asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
        DispatchModel(out, rec);
        EXPECT_EQ(out, nullptr) << classType;
        EXPECT_EQ(rec.Message, CString(L"Without this type of program!;")) << classType;
    }
}

// Classes whose build exists; their builds are tested on their own.
const std::set<int> kBuilt = {1, 2, 3, 4, 6, 7, 16, 17, 18, 19, 20, 25, 26, 30, 31, 32, 33, 34, 35, 36, 39};

TEST(TessalyDispatch, ClassWithoutItsBuildSaysSoAndKeepsTheRecord) {
    for (int i = 0; i < kTessalyClassCount; ++i) {
        // Classes in kBuilt are skipped; every other listed class must answer "not available".
        if (kBuilt.count(kTessalyClasses[i].class_type)) continue;
        ModelParam rec;
        rec.ClassType = kTessalyClasses[i].class_type;
        // Distinct values set before the call and checked after it show the dispatch hands the
        // record back unchanged apart from Message, with OutPos still zero.
        rec.L = 40;
        rec.addCount = 1;
        rec.add[0] = L"SC";
        rec.Order = L"X-1";
        rec.Message = L"stale;";
        asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
        DispatchModel(out, rec);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(rec.Message,
                  CString(kTessalyClasses[i].class_name) + L" is not available in this version;");
        // The working copy came back whole.
        EXPECT_EQ(rec.ClassType, kTessalyClasses[i].class_type);
        EXPECT_EQ(rec.L, 40);
        EXPECT_EQ(rec.addCount, 1);
        EXPECT_EQ(rec.add[0], CString(L"SC"));
        EXPECT_EQ(rec.Order, CString(L"X-1"));
        EXPECT_EQ(rec.OutPos[0], 0);
        EXPECT_EQ(rec.OutPos[1], 0);
        EXPECT_EQ(rec.OutPos[2], 0);
    }
}

// The base model class builds nothing and asks for a drawing through its message.
TEST(TessalyDispatch, BaseBuildDrawsNothing) {
    MOC_Model model;
    asm_model* out = nullptr;
    model.RunBuild(out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(model.m_strMessage, CString(L"Draw Model!;"));
}
