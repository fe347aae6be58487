// Names of the patch programs and the silent command line.
#include <gtest/gtest.h>

#include "patch_names.h"

namespace dravik {
namespace {

TEST(PatchNames, V301PackagesTakeThe301PatchByEdition) {
    struct Case {
        Edition edition;
        int row;
        const wchar_t* base;
        const wchar_t* label;
        const wchar_t* expected;
    };
    // In the mold edition only row 0 takes the _301 name; the press edition also gives it to rows
    // 1 and 6 but not row 2, inserting it straight after the version stem. A V3.0.0 label leaves
    // the base name unchanged.
    const Case cases[] = {
        {Edition::Mold, 0, L"TRV_Patch_V350", L"V3.0.1", L"TRV_Patch_V350_301"},
        {Edition::Mold, 0, L"TRV_Patch_V350", L"V3.0.0", L"TRV_Patch_V350"},
        {Edition::Mold, 1, L"TRV_Patch_V350_NX85_32bit", L"V3.0.1", L"TRV_Patch_V350_NX85_32bit"},
        {Edition::Mold, 3, L"TRV_Patch_V350_CatiaR20_32bit", L"V3.0.1", L"TRV_Patch_V350_CatiaR20_32bit"},
        {Edition::Press, 0, L"TSV_Patch_V350", L"V3.0.1", L"TSV_Patch_V350_301"},
        {Edition::Press, 1, L"TSV_Patch_V350_NX85_32bit", L"V3.0.1", L"TSV_Patch_V350_301_NX85_32bit"},
        {Edition::Press, 2, L"TSV_Patch_V350_NX85_64bit", L"V3.0.1", L"TSV_Patch_V350_NX85_64bit"},
        {Edition::Press, 6, L"TSV_Patch_V350_CatiaR21_64bit", L"V3.0.1", L"TSV_Patch_V350_301_CatiaR21_64bit"},
        {Edition::Press, 6, L"TSV_Patch_V350_CatiaR21_64bit", L"V3.0.0", L"TSV_Patch_V350_CatiaR21_64bit"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(V350PatchName(c.base, c.label, c.edition, c.row), c.expected) << c.row;
    }
}

TEST(PatchNames, LaterStepsReplaceTheVersionStem) {
    // Only the stem after "Patch_" is replaced; any suffix after it is kept.
    EXPECT_EQ(LaterPatchName(L"TRV_Patch_V350", L"V360"), L"TRV_Patch_V360");
    EXPECT_EQ(LaterPatchName(L"TSV_Patch_V350_AutoCAD13_64bit", L"V370"), L"TSV_Patch_V370_AutoCAD13_64bit");
}

TEST(PatchNames, SilentRunQuotesBothPathsAgainstTheirSwitches) {
    const std::wstring exeDir = L"D:\\My Updater\\";
    // The response file keeps the base patch name, while the program and the result file take the
    // _301 name.
    const std::wstring response = ResponseFilePath(exeDir, L"Update_M", L"TRV_Patch_V350");
    const std::wstring result = ResultFilePath(L"C:\\Users\\me\\Temp\\", L"TRV_Patch_V350_301");
    EXPECT_EQ(PatchProgramPath(exeDir, L"Update_M", L"TRV_Patch_V350_301"),
              L"D:\\My Updater\\Update_M\\TRV_Patch_V350_301.exe");
    // Each path is quoted directly after its switch with no space, so paths with spaces stay
    // single arguments.
    EXPECT_EQ(SilentParameters(response, result),
              L"/s /f1\"D:\\My Updater\\Update_M\\TRV_Patch_V350.iss\" "
              L"/f2\"C:\\Users\\me\\Temp\\TRV_Patch_V350_301.log\"");
}

}  // namespace
}  // namespace dravik
