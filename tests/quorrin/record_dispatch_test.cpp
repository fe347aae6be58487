// The ejector and leader component dispatch on a record: unknown classes,
// classes this version does not build, the base build and the record's copy.
#include <gtest/gtest.h>

#include "ELC_Model.h"
#include "ModelParam.h"
#include "../support/record_dispatch.h"

using namespace record_dispatch;

TEST(QuorrinDispatch, UnknownClassReplacesTheMessage) {
    ExpectUnknownClassesReplaceTheMessage(DispatchModel, {0, -1, 43, 100});
}

TEST(QuorrinDispatch, ClassWithoutItsBuildSaysSoAndKeepsTheRecord) {
    // Until the description says what is built there is nothing to check.
    ASSERT_TRUE(SaysWhatItBuilds(KelvaraPluginInfo)) << "the description does not say what is built";
    ExpectClassesNotBuiltKeepTheRecord(
        DispatchModel, KelvaraPluginInfo,
        [](ModelParam& rec) {
            rec.L = 40;
            rec.addCount = 1;
            rec.add[0] = L"SOF";
            rec.SOF = 30;
            rec.Char = L"c";
            rec.Order = L"X-1";
        },
        [](const ModelParam& rec) {
            EXPECT_EQ(rec.L, 40);
            EXPECT_EQ(rec.addCount, 1);
            EXPECT_EQ(rec.add[0], CString(L"SOF"));
            EXPECT_EQ(rec.SOF, 30);
            EXPECT_EQ(rec.Char, CString(L"c"));
            EXPECT_EQ(rec.Order, CString(L"X-1"));
        });
}

TEST(QuorrinDispatch, BaseBuildDrawsNothing) { ExpectBaseBuildDrawsNothing<ELC_Model>(); }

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
