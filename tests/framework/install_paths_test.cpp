// Windows-style paths below the install root, and the install root itself.
#include <gtest/gtest.h>

#include "InstallPaths.h"
#include "geometry_test_support.h"

namespace {

// Each test gets a fresh TempDir as the install root, and the TempDir removes it with everything
// in it when the fixture is destroyed, so files written by one test never reach another.
class InstallPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder and file names mix letter cases on purpose, so that lookups spelled in other
        // cases have something to match. Only the files' existence matters, not their text.
        root_.Write("HOOPS_Ctrl/setting.ini", "[Setting]\nPartNumber=1\n");
        root_.Write("Preview_JAP/template/Morvath/X-12.stp", "x");
        root_.Write("Preview_JAP/font/font.sat", "x");
    }
    // Builds the exact on-disk spelling with forward slashes, which is the form the resolver is
    // expected to return, so results compare character by character.
    std::string At(const std::string& relative) const { return root_.path() + "/" + relative; }
    TempDir root_;
};

TEST_F(InstallPathsTest, WindowsSpellingsReachTheSameFile) {
    struct Case {
        const wchar_t* relative;
        const char* found;  // "" when nothing may be found
    };
    // Backslashes, doubled or leading separators and other letter cases must all reach the real
    // file. Trailing separators, "." or "..", drive letters, ":stream" suffixes, folders, missing
    // files, a file used as a folder, empty text and bare separators must find nothing.
    const Case cases[] = {
        {L"\\HOOPS_Ctrl\\setting.ini", "HOOPS_Ctrl/setting.ini"},
        {L"/hoops_ctrl//SETTING.INI", "HOOPS_Ctrl/setting.ini"},
        {L"HOOPS_Ctrl/setting.ini", "HOOPS_Ctrl/setting.ini"},
        {L"\\preview_jap\\Template\\morvath\\x-12.STP", "Preview_JAP/template/Morvath/X-12.stp"},
        {L"/Preview_JAP/template/Morvath//X-12.stp", "Preview_JAP/template/Morvath/X-12.stp"},
        {L"\\Preview_JAP\\font\\font.sat\\", ""},  // a folder path
        // Nothing outside the root, nothing that is not a file.
        {L"\\HOOPS_Ctrl\\..\\HOOPS_Ctrl\\setting.ini", ""},
        {L"\\.\\HOOPS_Ctrl\\setting.ini", ""},
        {L"C:\\HOOPS_Ctrl\\setting.ini", ""},
        {L"\\HOOPS_Ctrl\\setting.ini:stream", ""},
        {L"\\HOOPS_Ctrl", ""},
        {L"\\HOOPS_Ctrl\\missing.ini", ""},
        {L"\\HOOPS_Ctrl\\setting.ini\\more", ""},
        {L"", ""},
        {L"\\\\", ""},
    };
    for (const Case& c : cases) {
        // A found text of "" means the resolver must return an empty std::string rather than a
        // path.
        const std::string expected = *c.found ? At(c.found) : std::string();
        // The wide relative path is printed as UTF-8 so that a failing case names its input.
        EXPECT_EQ(ResolveInstallPath(root_.path(), c.relative), expected) << CString(c.relative).utf8();
    }
}

// The two files differ only in letter case, so a case-blind match has two candidates.
TEST_F(InstallPathsTest, AnExactNameWinsOverOtherLetterCases) {
    root_.Write("Both/name.txt", "lower");
    root_.Write("Both/NAME.txt", "upper");
    EXPECT_EQ(ResolveInstallPath(root_.path(), L"\\Both\\name.txt"), At("Both/name.txt"));
    // When there is no exact match, "NAME.txt" is the first in name order because 'N' sorts before
    // 'n' in byte order.
    EXPECT_EQ(ResolveInstallPath(root_.path(), L"\\Both\\NAME.txt"), At("Both/NAME.txt"));
    // No exact match: the first in name order, the same on every run.
    EXPECT_EQ(ResolveInstallPath(root_.path(), L"\\both\\Name.TXT"), At("Both/NAME.txt"));
}

TEST_F(InstallPathsTest, TheRootComesFromTheVariableInAnyLetterCase) {
    // Unsets the exact spelling for the whole test and restores its old value at the end, so only
    // another-case variable can supply the root.
    EnvGuard exact("Corvane_Path_TRV", nullptr);
    {
        // The inner scope undoes this variable before the next block runs.
        EnvGuard other("corvane_PATH_trv", root_.path().c_str());
        EXPECT_EQ(InstallRoot(), root_.path());
        EXPECT_EQ(ResolveInstallPath(L"\\HOOPS_Ctrl\\setting.ini"), At("HOOPS_Ctrl/setting.ini"));
    }
    {
        EnvGuard spelled("Corvane_Path_TRV", "/exact");
        // Both spellings are set here: the exact one, "/exact", wins over "CORVANE_PATH_TRV".
        EnvGuard other("CORVANE_PATH_TRV", "/other");
        EXPECT_EQ(InstallRoot(), "/exact");
    }
    // Unset: nothing is found, not even below the file system's root.
    EXPECT_EQ(InstallRoot(), "");
    // With no root, a path to a file that exists under / is still not resolved.
    EXPECT_EQ(ResolveInstallPath(L"\\etc\\hostname"), "");
}

TEST_F(InstallPathsTest, TemplateStemsNameOnlyFilesOfTheirFolder) {
    // The TemplatePath overloads below take no root, so the root comes from this variable.
    EnvGuard root("Corvane_Path_TRV", root_.path().c_str());
    // A real X-12.stp in a sibling folder means a stem escaping through ".." would find a file; a
    // refusal therefore shows the stem itself is rejected, not merely missing.
    root_.Write("Preview_JAP/template/Brondel/X-12.stp", "x");
    // ".stp" is appended to the stem, and "x-12" reaches "X-12.stp" by a case-blind match. The
    // folder may also be given as text with stray separators.
    EXPECT_EQ(TemplatePath(template_folder::Morvath, L"X-12").utf8(), At("Preview_JAP/template/Morvath/X-12.stp"));
    EXPECT_EQ(TemplatePath(template_folder::Morvath, L"x-12").utf8(), At("Preview_JAP/template/Morvath/X-12.stp"));
    EXPECT_EQ(TemplatePath(L"/Preview_JAP/template/Morvath//", L"X-12").utf8(),
              At("Preview_JAP/template/Morvath/X-12.stp"));
    const wchar_t* refused[] = {L"", L"..\\Brondel\\X-12", L"../Brondel/X-12", L"sub\\X-12", L"sub/X-12",
                                L"C:X-12", L"..", L"X..12", L"X-12\n", L"missing"};
    for (const wchar_t* stem : refused) {
        EXPECT_TRUE(TemplatePath(template_folder::Morvath, stem).IsEmpty()) << CString(stem).utf8();
    }
}

}  // namespace
