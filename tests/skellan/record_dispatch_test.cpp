// The slide-core-unit dispatch on a record: unknown classes, classes this
// version does not build and the base build.
#include <gtest/gtest.h>

#include "SCU_Model.h"
#include "ModelParam.h"
#include "../support/record_dispatch.h"

using namespace record_dispatch;

TEST(SkellanDispatch, UnknownClassReplacesTheMessage) {
    ExpectUnknownClassesReplaceTheMessage(DispatchModel, {0, -1, 11, 100});
}

TEST(SkellanDispatch, ClassWithoutItsBuildSaysSoAndKeepsTheRecord) {
    // Until the description says what is built there is nothing to check.
    ASSERT_TRUE(SaysWhatItBuilds(KelvaraPluginInfo)) << "the description does not say what is built";
    ExpectClassesNotBuiltKeepTheRecord(
        DispatchModel, KelvaraPluginInfo,
        [](ModelParam& rec) {
            rec.L = 40;
            rec.TC = 3;
            rec.addCount = 1;
            rec.add[0] = L"TC";
            rec.ad_righttype = 2;
            rec.Order = L"X-1";
        },
        [](const ModelParam& rec) {
            EXPECT_EQ(rec.L, 40);
            EXPECT_EQ(rec.TC, 3);
            EXPECT_EQ(rec.addCount, 1);
            EXPECT_EQ(rec.add[0], CString(L"TC"));
            EXPECT_EQ(rec.ad_righttype, 2);
            EXPECT_EQ(rec.Order, CString(L"X-1"));
        });
}

TEST(SkellanDispatch, BaseBuildDrawsNothing) { ExpectBaseBuildDrawsNothing<CSCU_Model>(); }
