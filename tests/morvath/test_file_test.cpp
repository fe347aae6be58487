// The developer test file "C:\ACIS_Test\Morvath.txt": what reaches the record,
// each unknown key's text in a box, addCount left at 0, the missing file's box.
#include <gtest/gtest.h>

#include <functional>

#include "MorvathPreview.h"
#include "../framework/cstring_print.h"
#include "../support/developer_folder.h"

namespace {

using namespace developer_folder;
using Boxes = std::vector<std::wstring>;

// Each case gives the file's text, the message-box texts expected in order, and a check run on the
// record once the read is done.
struct Case {
    const char* name;
    std::string text;
    Boxes boxes;
    std::function<void(const ModelParam&)> check;
};

// All three files come from TestFileText; the expected boxes and record values show that reading
// goes on past an unknown key and past the entries given.
const Case kCases[] = {
    {"FieldsFilled",
     TestFileText(3, "KV-BHGZ-8", 8,
                  {"ad_ColorR", "12.7", "ad_ColorB", "200", "ms_D2", "6.5", "ms_SR", "1.5",
                   "ad_front_type", "4", "ms_add_BIR", "2", "add[0]", "BIR", "add[4]", "CC"}),
     {},
     [](const ModelParam& r) {
         EXPECT_EQ(r.ClassType, 3);
         EXPECT_EQ(r.Type, CString(L"KV-BHGZ-8"));
         EXPECT_DOUBLE_EQ(r.ad_ColorR, 12);  // read as an integer
         EXPECT_DOUBLE_EQ(r.ad_ColorB, 200);
         EXPECT_DOUBLE_EQ(r.D2, 6.5);
         EXPECT_DOUBLE_EQ(r.SR, 1.5);
         EXPECT_EQ(r.ad_front_type, 4);
         EXPECT_DOUBLE_EQ(r.BIR, 2);
         EXPECT_EQ(r.add[0], CString(L"BIR"));
         EXPECT_EQ(r.add[4], CString(L"CC"));
         // add[0] and add[4] are filled, yet addCount stays 0.
         EXPECT_EQ(r.addCount, 0);
     }},
    {"UnknownKeyReportedAndItsValueLineToo",
     TestFileText(1, "T", 3, {"ms_X", "5", "ms_D", "20"}, "\n"), {L"ms_X", L"5"},
     [](const ModelParam& r) { EXPECT_DOUBLE_EQ(r.D, 20); }},
    {"EachEmptyLineBeyondTheEntriesReported",
     TestFileText(1, "T", 4, {"ms_L", "40"}), {L"", L"", L""},
     [](const ModelParam& r) {
         EXPECT_DOUBLE_EQ(r.L, 40);
         EXPECT_EQ(r.addCount, 0);
     }},
};

class MorvathTestFile : public ::testing::TestWithParam<Case> {};

TEST_P(MorvathTestFile, RecordAndBoxes) {
    TempDeveloperFolder dev;
    dev.Write("C/ACIS_Test/Morvath.txt", GetParam().text);
    BoxRecorder boxes;
    // The sink goes in before the read and is cleared right after it. That way only ReadTestFile's
    // boxes are recorded, and the sink never points at the local recorder once it is gone.
    kelvaraSetMessageBoxSink(&BoxRecorder::Sink, &boxes);
    ModelParam rec;
    ReadTestFile(kMorvathTestFile, rec);
    kelvaraSetMessageBoxSink(nullptr, nullptr);
    GetParam().check(rec);
    EXPECT_EQ(boxes.texts, GetParam().boxes);
}

// The case name becomes the test name, so the names must stay letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MorvathTestFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MorvathTestFileMissing, BoxNamesThePath) {
    // Nothing is written into the folder, so opening the file fails.
    TempDeveloperFolder dev;
    BoxRecorder boxes;
    kelvaraSetMessageBoxSink(&BoxRecorder::Sink, &boxes);
    ModelParam rec;
    ReadTestFile(kMorvathTestFile, rec);
    kelvaraSetMessageBoxSink(nullptr, nullptr);
    // The path is followed directly by "open error!", with no space or separator.
    EXPECT_EQ(boxes.texts, Boxes{L"C:\\ACIS_Test\\Morvath.txtopen error!"});
    // The record keeps its default ClassType of 0.
    EXPECT_EQ(rec.ClassType, 0);
}

}  // namespace
