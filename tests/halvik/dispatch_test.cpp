// The heating-item dispatch on a record: the class table, unknown classes
// and what comes back in the record.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HC_Model.h"
#include "HalvikClasses.h"
#include "../framework/cstring_print.h"

// The class table must hold 30 entries with class_type strictly rising and never 6, ending at 31,
// so it covers 1 to 31 with only 6 absent. Each name must be unique, start with HC_Model or
// CHC_Model, and carry a non-empty description.
TEST(HalvikDispatch, ClassTable) {
    ASSERT_EQ(kHalvikClassCount, 30);
    std::set<std::string> names;
    int previous = 0;
    for (int i = 0; i < kHalvikClassCount; ++i) {
        const kelvara_class_info& c = kHalvikClasses[i];
        EXPECT_GT(c.class_type, previous);
        EXPECT_NE(c.class_type, 6);
        previous = c.class_type;
        const std::string name = c.class_name;
        EXPECT_TRUE(name.rfind("HC_Model", 0) == 0 || name.rfind("CHC_Model", 0) == 0) << name;
        // insert().second is false when the name is already in the set, so a repeated class name
        // fails here.
        EXPECT_TRUE(names.insert(name).second) << name;
        ASSERT_NE(c.description, nullptr);
        EXPECT_NE(std::string(c.description), "");
    }
    EXPECT_EQ(previous, 31);
    // These spot checks tie types to names under both prefixes, including the ends 1 and 31 and
    // the neighbours 5 and 7 on either side of the gap.
    const std::pair<int, const char*> samples[] = {
        {1, "HC_ModelGRGI"},    {2, "HC_ModelRGIE"},    {5, "HC_ModelRIR"},
        {7, "HC_ModelFRZ"},     {12, "HC_ModelFTN"},    {13, "CHC_ModelKGIJ"},
        {18, "CHC_ModelRUGIO"}, {27, "CHC_ModelRJGIM"}, {28, "CHC_ModelTINK"},
        {30, "CHC_ModelKKRF"},  {31, "CHC_ModelREI"},
    };
    for (const auto& [type, name] : samples) {
        ASSERT_NE(FindHalvikClass(type), nullptr) << type;
        EXPECT_STREQ(FindHalvikClass(type)->class_name, name);
    }
    // FindHalvikClass returns null for the gap at 6, for 0, for one past the top and for a
    // negative type.
    for (int type : {0, 6, 32, -1}) EXPECT_EQ(FindHalvikClass(type), nullptr) << type;
}

// For every unknown class, dispatch must set the out model to null and overwrite the stale message
// rather than append to it. The new message keeps its trailing semicolon.
TEST(HalvikDispatch, UnknownClassReplacesTheMessage) {
    for (int classType : {0, -1, 6, 32, 100}) {
        ModelParam rec;
        rec.ClassType = classType;
        rec.Message = L"stale;";
        // out starts non-null, so finding it null afterwards proves that dispatch wrote it.
        asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
        DispatchModel(out, rec);
        EXPECT_EQ(out, nullptr) << classType;
        EXPECT_EQ(rec.Message, CString(L"Without this type of program!;")) << classType;
    }
}

TEST(HalvikDispatch, BaseBuildDrawsNothing) {
    HC_Model model;
    asm_model* out = nullptr;
    // The base class build leaves out null and sets only its fixed message.
    model.RunBuild(out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(model.m_strMessage, CString(L"Draw Model!;"));
}

TEST(HalvikDispatch, RecordCopyIsMemberWise) {
    ModelParam a;
    a.ClassType = 31;
    a.ad_ColorB = 7;
    a.C = 3;
    a.addCount = 2;
    a.add[1] = L"TC";
    a.No = 4;
    a.OutPos[2] = 5;
    a.Type = L"REI";
    a.Order = L"REI100-40";
    ModelParam b;
    CopyModelParam(a, b);
    // a is changed after the copy, so b keeping the old texts shows that the copy holds its own
    // strings and array entries.
    a.add[1] = L"changed";
    a.Order = L"changed";
    EXPECT_EQ(b.ClassType, 31);
    EXPECT_EQ(b.ad_ColorB, 7);
    EXPECT_EQ(b.C, 3);
    EXPECT_EQ(b.addCount, 2);
    EXPECT_EQ(b.add[1], CString(L"TC"));
    EXPECT_EQ(b.No, 4);
    EXPECT_EQ(b.OutPos[2], 5);
    EXPECT_EQ(b.Type, CString(L"REI"));
    EXPECT_EQ(b.Order, CString(L"REI100-40"));
}

// Class 4 at D=10, a size missing from the listed GKW sizes, is refused. out becomes null and the
// message is replaced, while every input field stays as set and OutPos stays all zero. G4 was
// never set and reads its default of -1.
TEST(HalvikDispatch, RefusedBuildKeepsTheRecordAndReplacesTheMessage) {
    ModelParam rec;
    rec.ClassType = 4;
    rec.D = 10;
    rec.L = 100;
    rec.M4 = 1;
    rec.add[0] = L"x";
    rec.Order = L"GKW10";
    rec.Message = L"stale;";
    asm_model* out = reinterpret_cast<asm_model*>(0x5a5a);
    DispatchModel(out, rec);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(rec.Message, CString(L"No GKW for D=10: the sizes are 1, 1.6, 2.3, 3.2 and 4.8;"));
    EXPECT_EQ(rec.ClassType, 4);
    EXPECT_EQ(rec.D, 10);
    EXPECT_EQ(rec.L, 100);
    EXPECT_EQ(rec.M4, 1);
    EXPECT_EQ(rec.G4, -1);
    EXPECT_EQ(rec.add[0], CString(L"x"));
    EXPECT_EQ(rec.Order, CString(L"GKW10"));
    for (double c : rec.OutPos) EXPECT_EQ(c, 0);
}
