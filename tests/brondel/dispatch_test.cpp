// The sprue-bushing dispatch on a record: the class table, unknown classes,
// classes whose build is not there yet, and what comes back in the record.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BrondelSeries.h"
#include "SBALR_Model.h"
#include "../framework/cstring_print.h"

TEST(BrondelDispatch, ClassTable) {
    const char* const names[] = {
        "CSBALR_ModelKEESA", "CSBALR_ModelKETSA", "CSBALR_ModelKEKRA",  "CSBALR_ModelKEFRA",
        "CSBALR_ModelKEEX",  "CSBALR_ModelKEES_E", "CSBALR_ModelKEES",  "CSBALR_ModelKUOR",
        "CSBALR_ModelKEKR",  "CSBALR_ModelKBR",   "CSBALR_ModelKETM",   "CSBALR_ModelLKSK",
        "CSBALR_ModelKJEI",  "CSBALR_ModelJNEK",  "CSBALR_ModelKEGZ",   "CSBALR_ModelKBIL",
        "CSBALR_ModelKEEH",  "CSBALR_ModelINY_EI",
    };
    ASSERT_EQ(kBrondelPlugin.rowCount, 18);
    for (int i = 0; i < kBrondelPlugin.rowCount; ++i) {
        const SeriesRow<ModelParam>& c = kBrondelPlugin.rows[i];
        EXPECT_EQ(c.classType, i + 1);
        EXPECT_STREQ(c.className, names[i]);
        ASSERT_NE(c.description, nullptr);
        EXPECT_NE(std::string(c.description), "");
        EXPECT_EQ(std::string(c.description).find('\n'), std::string::npos);
        EXPECT_EQ(kBrondelPlugin.Find(i + 1), &c);
    }
    EXPECT_EQ(kBrondelPlugin.Find(0), nullptr);
    EXPECT_EQ(kBrondelPlugin.Find(19), nullptr);
    EXPECT_EQ(kBrondelPlugin.Find(-1), nullptr);
}

TEST(BrondelDispatch, UnknownClassReplacesTheMessage) {
    for (int classType : {0, -1, 19, 100}) {
        ModelParam rec;
        rec.ClassType = classType;
        rec.Message = L"stale;";
        asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
        DispatchModel(out, rec);
        EXPECT_EQ(out, nullptr) << classType;
        EXPECT_EQ(rec.Message, CString(L"Without this type of program!;")) << classType;
    }
}

TEST(BrondelDispatch, ClassWithoutItsBuildSaysSoAndKeepsTheRecord) {
    const std::set<int> built = {1, 2, 5, 6, 7, 11, 12, 14, 17};
    for (int i = 0; i < kBrondelPlugin.rowCount; ++i) {
        if (built.count(kBrondelPlugin.rows[i].classType)) continue;
        ModelParam rec;
        rec.ClassType = kBrondelPlugin.rows[i].classType;
        rec.D = 16;
        rec.W = 6;
        rec.Char = L"c";
        rec.Order = L"KEES16-50";
        rec.Message = L"stale;";
        asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
        DispatchModel(out, rec);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(rec.Message,
                  CString(kBrondelPlugin.rows[i].className) + L" is not available in this version;");
        // The working copy came back whole.
        EXPECT_EQ(rec.ClassType, kBrondelPlugin.rows[i].classType);
        EXPECT_EQ(rec.D, 16);
        EXPECT_EQ(rec.W, 6);
        EXPECT_EQ(rec.Char, CString(L"c"));
        EXPECT_EQ(rec.Order, CString(L"KEES16-50"));
        EXPECT_EQ(rec.OutPos[0], 0);
        EXPECT_EQ(rec.OutPos[1], 0);
        EXPECT_EQ(rec.OutPos[2], 0);
    }
}

TEST(BrondelDispatch, BaseBuildDrawsNothing) {
    CSBALR_Model model;
    asm_model* out = nullptr;
    model.RunBuild(out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(model.m_strMessage, CString(L"Draw Model!;"));
}

TEST(BrondelDispatch, CopyIsMemberWise) {
    ModelParam a;
    a.ClassType = 7;
    a.D = 16;
    a.Qh = 3;
    a.K2 = 4;
    a.OutPos[2] = 5;
    a.Char = L"c";
    a.addCount = 1;
    a.add[19] = L"last";
    a.Type = L"KEES";
    ModelParam b;
    CopyModelParam(a, b);
    a.Char = L"changed";
    a.add[19] = L"changed";
    EXPECT_EQ(b.ClassType, 7);
    EXPECT_EQ(b.D, 16);
    EXPECT_EQ(b.Qh, 3);
    EXPECT_EQ(b.K2, 4);
    EXPECT_EQ(b.OutPos[2], 5);
    EXPECT_EQ(b.Char, CString(L"c"));
    EXPECT_EQ(b.addCount, 1);
    EXPECT_EQ(b.add[19], CString(L"last"));
    EXPECT_EQ(b.Type, CString(L"KEES"));
}
