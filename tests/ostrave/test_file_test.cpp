// The developer test file "E:\ACIS\Ostrave.txt": what reaches the record, the
// unknown keys skipped silently, addCount 4, and the missing file's box.
#include <gtest/gtest.h>

#include <functional>

#include "OstravePreview.h"
#include "../framework/cstring_print.h"
#include "../support/developer_folder.h"

namespace {

using namespace developer_folder;

struct Case {
    const char* name;
    std::string text;
    std::function<void(const ModelParam&)> check;
};

const Case kCases[] = {
    {"FieldsFilled",
     TestFileText(7, "KV-DRUMO-10", 7,
                  {"ad_ColorR", "12.7", "ms_D", "10", "ms_l1", "25.5", "ms_add_ATC_A", "3",
                   "add[0]", "TC", "add[3]", "DC", "ms_add_GC", "1"}),
     [](const ModelParam& r) {
         EXPECT_EQ(r.ClassType, 7);
         EXPECT_EQ(r.Type, CString(L"KV-DRUMO-10"));
         EXPECT_DOUBLE_EQ(r.ad_ColorR, 12.7);  // a number, not an integer
         EXPECT_DOUBLE_EQ(r.D, 10);
         EXPECT_DOUBLE_EQ(r.l1, 25.5);
         EXPECT_DOUBLE_EQ(r.ATC_A, 3);
         EXPECT_DOUBLE_EQ(r.GC, 1);
         EXPECT_EQ(r.add[0], CString(L"TC"));
         EXPECT_EQ(r.add[3], CString(L"DC"));
         EXPECT_EQ(r.addCount, 4);
     }},
    {"UnknownKeySwallowsItsValueLine",
     // "ms_X" is unknown: its value "5" is read as the next key, also unknown.
     TestFileText(1, "T", 3, {"ms_X", "5", "ms_D", "20"}, "\n"),
     [](const ModelParam& r) {
         EXPECT_DOUBLE_EQ(r.D, 20);
         EXPECT_EQ(r.addCount, 4);
     }},
    {"FifthAddEntryIsUnknown",
     // "add[4]" is unknown, so "KV-1" is taken as a key and "ms_L" keeps 30;
     // "add[01]" names no entry either.
     TestFileText(1, "T", 5, {"add[4]", "KV-1", "ms_L", "30", "add[01]", "x"}),
     [](const ModelParam& r) {
         for (const CString& a : r.add) EXPECT_TRUE(a.IsEmpty()) << a.utf8();
         EXPECT_DOUBLE_EQ(r.L, 30);
     }},
    {"CountBeyondTheEntries",
     TestFileText(2, "T", 9, {"ms_H", "4"}),
     [](const ModelParam& r) {
         EXPECT_DOUBLE_EQ(r.H, 4);
         EXPECT_EQ(r.addCount, 4);
     }},
};

class OstraveTestFile : public ::testing::TestWithParam<Case> {};

TEST_P(OstraveTestFile, RecordAndNoBox) {
    TempDeveloperFolder dev;
    // The folders are matched ignoring letter case, as Windows finds them.
    dev.Write("e/acis/ostrave.TXT", GetParam().text);
    BoxRecorder boxes;
    kelvaraSetMessageBoxSink(&BoxRecorder::Sink, &boxes);
    ModelParam rec;
    ReadTestFile(kOstraveTestFile, rec);
    kelvaraSetMessageBoxSink(nullptr, nullptr);
    GetParam().check(rec);
    EXPECT_TRUE(boxes.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, OstraveTestFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OstraveTestFileMissing, BoxNamesThePathAndTheRecordIsFresh) {
    TempDeveloperFolder dev;
    dev.Write("E/ACIS/Other.txt", TestFileText(7, "T", 0, {}));
    BoxRecorder boxes;
    kelvaraSetMessageBoxSink(&BoxRecorder::Sink, &boxes);
    ModelParam rec;
    rec.D = 99;
    ReadTestFile(kOstraveTestFile, rec);
    kelvaraSetMessageBoxSink(nullptr, nullptr);
    EXPECT_EQ(boxes.texts, std::vector<std::wstring>{L"E:\\ACIS\\Ostrave.txtopen error!"});
    EXPECT_EQ(rec.ClassType, -1);
    EXPECT_DOUBLE_EQ(rec.D, 0);
    EXPECT_EQ(rec.addCount, 0);
}

}  // namespace
