// The developer test file "C:\ACIS\ACIS_Test\Skellan.txt": the colours as
// numbers, "ms_" with the dimension keys, "ms_add_" with the alteration keys
// (into the field each feeds), "add[0]" to "add[17]", unknown keys silent.
#include <gtest/gtest.h>

#include "SkellanPreview.h"
#include "../framework/cstring_print.h"
#include "../support/developer_folder.h"

namespace {

using namespace developer_folder;

TEST(SkellanTestFile, FieldsFilledAndUnknownKeysSilent) {
    TempDeveloperFolder dev;
    dev.Write("c/acis/acis_test/Skellan.txt",
              TestFileText(5, "KV-FOW-16", 9,
                           {"ad_ColorG", "12.7", "ms_GH6", "3.5", "ms_dd", "8", "ms_add_SC-B", "2",
                            "ms_add_H", "14", "add[17]", "WSC", "add[18]", "ms_add_ECR", "1",
                            "ms_Angle", "15"}));
    BoxRecorder boxes;
    kelvaraSetMessageBoxSink(&BoxRecorder::Sink, &boxes);
    ModelParam rec;
    ReadTestFile(kSkellanTestFile, rec);
    kelvaraSetMessageBoxSink(nullptr, nullptr);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(rec.ClassType, 5);
    EXPECT_EQ(rec.Type, CString(L"KV-FOW-16"));
    EXPECT_DOUBLE_EQ(rec.ad_ColorG, 12.7);
    EXPECT_DOUBLE_EQ(rec.GH6, 3.5);
    EXPECT_DOUBLE_EQ(rec.dd, 8);
    EXPECT_DOUBLE_EQ(rec.SCB_alt, 2);
    EXPECT_DOUBLE_EQ(rec.H_alt, 14);
    EXPECT_DOUBLE_EQ(rec.H, 0);
    EXPECT_EQ(rec.add[17], CString(L"WSC"));
    // "add[18]" is unknown: "ms_add_ECR" is then a key and reads "1";
    // "ms_Angle" is the ninth entry and reads 15.
    EXPECT_DOUBLE_EQ(rec.ECR, 1);
    EXPECT_DOUBLE_EQ(rec.Angle, 15);
    EXPECT_EQ(rec.addCount, 0);
}

}  // namespace
