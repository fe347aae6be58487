// Fixed Windows paths of the developer hooks below the developer folder: the
// drive letter as first folder, names in any letter case, nothing outside.
#include <gtest/gtest.h>

#include "DeveloperFiles.h"
#include "../support/developer_folder.h"

namespace {

using developer_folder::TempDeveloperFolder;

// With Kelvara_Dev_Path unset, the folder is ".". The drive letter becomes the first folder, and
// .hsf becomes .glb.
TEST(DeveloperFiles, FolderDefaultsToTheCurrentOne) {
    unsetenv("Kelvara_Dev_Path");
    EXPECT_EQ(DeveloperFolder(), ".");
    EXPECT_EQ(PreviewFilePath(L"C:\\local.hsf"), "./C/local.glb");
}

// Lookup matches folder and file names in any letter case and treats / and // as a single
// separator.
TEST(DeveloperFiles, TestFileFoundIgnoringLetterCase) {
    TempDeveloperFolder dev;
    dev.Write("c/Acis_Test/morvath.txt", "x");
    EXPECT_EQ(FindDeveloperFile(L"C:\\ACIS_Test\\Morvath.txt"), dev.Path() + "/c/Acis_Test/morvath.txt");
    EXPECT_EQ(FindDeveloperFile(L"C:/ACIS_Test//Morvath.txt"), dev.Path() + "/c/Acis_Test/morvath.txt");
}

// With no drive folder yet, the upper-case letter is used. Once a folder c exists, it is kept as
// spelled.
TEST(DeveloperFiles, PreviewPathKeepsAnExistingDriveFolder) {
    TempDeveloperFolder dev;
    EXPECT_EQ(PreviewFilePath(L"C:\\part.hsf"), dev.Path() + "/C/part.glb");
    dev.Write("c/other", "x");
    EXPECT_EQ(PreviewFilePath(L"C:\\part.hsf"), dev.Path() + "/c/part.glb");
}

TEST(DeveloperFiles, PathsThatCouldLeaveTheFolderFindNothing) {
    TempDeveloperFolder dev;
    dev.Write("C/x.txt", "x");
    // Each of these yields an empty path: no drive, a . or .. segment, a second colon, a digit as
    // drive, a bare drive, or climbing above the drive.
    for (const wchar_t* p : {L"\\C\\x.txt", L"C:\\..\\C\\x.txt", L"C:\\.\\x.txt", L"C:x.txt:s",
                             L"1:\\x.txt", L"C:", L"C:\\a\\..\\..\\x.txt"}) {
        EXPECT_EQ(FindDeveloperFile(p), "") << CString(p).utf8();
        EXPECT_EQ(PreviewFilePath(p), "") << CString(p).utf8();
    }
}

}  // namespace
