// The heating-item dispatch on a record: unknown classes, a refused build,
// the base build and the record's copy.
#include <gtest/gtest.h>

#include "HC_Model.h"
#include "ModelParam.h"
#include "../support/record_dispatch.h"

using namespace record_dispatch;

// The shared helper runs DispatchModel once for each listed type: 0, a negative, the gap at 6 and
// values above 31.
TEST(HalvikDispatch, UnknownClassReplacesTheMessage) {
    ExpectUnknownClassesReplaceTheMessage(DispatchModel, {0, -1, 6, 32, 100});
}

// The shared helper template is instantiated with HC_Model, the base class.
TEST(HalvikDispatch, BaseBuildDrawsNothing) { ExpectBaseBuildDrawsNothing<HC_Model>(); }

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

TEST(HalvikDispatch, RefusedBuildKeepsTheRecordAndReplacesTheMessage) {
    ModelParam rec;
    rec.ClassType = 4;
    rec.D = 10;
    rec.L = 100;
    rec.M4 = 1;
    rec.add[0] = L"x";
    rec.Order = L"GKW10";
    rec.Message = L"stale;";
    // out starts at kUntouched, so finding it null afterwards shows that DispatchModel cleared it
    // on refusal.
    asm_model* out = kUntouched;
    DispatchModel(out, rec);
    EXPECT_EQ(out, nullptr);
    // The refusal text, ending in a semicolon, replaces the stale message rather than following
    // it.
    EXPECT_EQ(rec.Message, CString(L"No GKW for D=10: the sizes are 1, 1.6, 2.3, 3.2 and 4.8;"));
    EXPECT_EQ(rec.ClassType, 4);
    EXPECT_EQ(rec.D, 10);
    EXPECT_EQ(rec.L, 100);
    EXPECT_EQ(rec.M4, 1);
    // G4 was not set and keeps its default of -1 through the refused build.
    EXPECT_EQ(rec.G4, -1);
    EXPECT_EQ(rec.add[0], CString(L"x"));
    EXPECT_EQ(rec.Order, CString(L"GKW10"));
    for (double c : rec.OutPos) EXPECT_EQ(c, 0);
}
