// The sprue-bushing dispatch on a record: unknown classes, classes this
// version does not build, the base build and the record's copy.
#include <gtest/gtest.h>

#include "ModelParam.h"
#include "SBALR_Model.h"
#include "../support/record_dispatch.h"

using namespace record_dispatch;

TEST(BrondelDispatch, UnknownClassReplacesTheMessage) {
    ExpectUnknownClassesReplaceTheMessage(DispatchModel, {0, -1, 19, 100});
}

TEST(BrondelDispatch, ClassWithoutItsBuildSaysSoAndKeepsTheRecord) {
    ASSERT_TRUE(SaysWhatItBuilds(KelvaraPluginInfo)) << "the description does not say what is built";
    ExpectClassesNotBuiltKeepTheRecord(
        DispatchModel, KelvaraPluginInfo,
        [](ModelParam& rec) {
            // The first lambda fills the record with recognisable values; the second expects each
            // of them unchanged afterwards, so D, W, Char and Order survive dispatch of every
            // class that is not built.
            rec.D = 16;
            rec.W = 6;
            rec.Char = L"c";
            rec.Order = L"KEES16-50";
        },
        [](const ModelParam& rec) {
            EXPECT_EQ(rec.D, 16);
            EXPECT_EQ(rec.W, 6);
            EXPECT_EQ(rec.Char, CString(L"c"));
            EXPECT_EQ(rec.Order, CString(L"KEES16-50"));
        });
}

TEST(BrondelDispatch, BaseBuildDrawsNothing) { ExpectBaseBuildDrawsNothing<CSBALR_Model>(); }

TEST(BrondelDispatch, CopyIsMemberWise) {
    ModelParam a;
    // One field of each kind is set: numbers, an OutPos element, strings, the add count and
    // add[19].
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
    // Changing the source after the copy shows that b's strings, including add[19] and Char, stay
    // as copied instead of following a.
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
