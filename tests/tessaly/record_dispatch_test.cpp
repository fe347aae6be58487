// The mold-opening-controller dispatch on a record: unknown classes, classes
// this version does not build and the base build.
#include <gtest/gtest.h>

#include "MOC_Model.h"
#include "ModelParam.h"
#include "../support/record_dispatch.h"

using namespace record_dispatch;

TEST(TessalyDispatch, UnknownClassReplacesTheMessage) {
    ExpectUnknownClassesReplaceTheMessage(DispatchModel, {0, -1, 45, 100});
}

TEST(TessalyDispatch, ClassWithoutItsBuildSaysSoAndKeepsTheRecord) {
    // Until the description says what is built there is nothing to check.
    ASSERT_TRUE(SaysWhatItBuilds(KelvaraPluginInfo)) << "the description does not say what is built";
    ExpectClassesNotBuiltKeepTheRecord(
        DispatchModel, KelvaraPluginInfo,
        [](ModelParam& rec) {
            rec.L = 40;
            rec.addCount = 1;
            rec.add[0] = L"SC";
            rec.Order = L"X-1";
        },
        [](const ModelParam& rec) {
            EXPECT_EQ(rec.L, 40);
            EXPECT_EQ(rec.addCount, 1);
            EXPECT_EQ(rec.add[0], CString(L"SC"));
            EXPECT_EQ(rec.Order, CString(L"X-1"));
        });
}

TEST(TessalyDispatch, BaseBuildDrawsNothing) { ExpectBaseBuildDrawsNothing<MOC_Model>(); }
