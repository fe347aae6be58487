/*
 * Checks how a CadDetector finds installed CAD systems, using a FakeCadMachine seeded with
 * registry keys, values, files and folders. Each test builds the machine, an InstallRegistry and a
 * detector over it, then compares the detector's answers with what was seeded. The answers covered
 * are SolidWorks presence, the CATIA folder, the PTC registry root and display name for a version
 * path, the PTC installs gathered from both registry views and looked up by version number, the
 * Creo Common Files folder and the xtop.exe search.
 */
#include "cad_detect.h"
#include "fake_cad_machine.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

using testing::FakeCadMachine;

// Members are built in declaration order, so machine must stay first: registry and detector are
// built from references to it.
struct CadDetection {
    FakeCadMachine machine;
    InstallRegistry registry{machine, machine};
    CadDetector detector{registry, machine, machine};
};

// With WOW64 answered Yes, only a key in the 64-bit view counts; without WOW64 the program's own
// view is enough.
TEST(IsSolidWorksInstalled, LooksInTheNativeViewOn64BitWindows) {
    struct Case {
        const char* what;
        Wow64Answer wow64;
        bool keyIn64BitView;  // else in the program's own view
        bool expected;
    };
    const Case cases[] = {
        {"32-bit Windows", Wow64Answer::No, false, true},
        {"64-bit Windows, 64-bit program's key", Wow64Answer::Yes, true, true},
        {"64-bit Windows, only a 32-bit key", Wow64Answer::Yes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CadDetection d;
        d.machine.wow64 = c.wow64;
        // The first argument of AddKey picks the 64-bit view when true.
        d.machine.AddKey(c.keyIn64BitView, L"SOFTWARE\\SolidWorks\\SolidWorks 2014");
        EXPECT_EQ(d.detector.IsSolidWorksInstalled(), c.expected);
    }
    // A machine with no key at all must not report SolidWorks.
    CadDetection none;
    EXPECT_FALSE(none.detector.IsSolidWorksInstalled());
}

// The DEST_FOLDER value under the release key is read from the native view and returned with
// surrounding blanks and line breaks removed; a key that is missing or only in the other view
// gives an empty string.
TEST(CatiaFolderFromRegistry, ReadsTheReleaseKeyTrimmedInTheNativeView) {
    CadDetection d;
    d.machine.wow64 = Wow64Answer::Yes;
    // Leading blanks and the trailing blank, carriage return and newline must all be cut.
    d.machine.SetValue(true, L"SOFTWARE\\Dassault Systemes\\B21\\0", L"DEST_FOLDER",
                       L"  C:\\Program Files\\Dassault Systemes\\B21 \r\n");
    d.machine.SetValue(false, L"SOFTWARE\\Dassault Systemes\\B22\\0", L"DEST_FOLDER", L"C:\\B22");
    EXPECT_EQ(d.detector.CatiaFolderFromRegistry(L"B21\\0"), L"C:\\Program Files\\Dassault Systemes\\B21");
    EXPECT_EQ(d.detector.CatiaFolderFromRegistry(L"B22\\0"), L"");  // only in the 32-bit view
    EXPECT_EQ(d.detector.CatiaFolderFromRegistry(L"B19\\0"), L"");
}

// PtcRootFor picks the registry root and PtcVersionNameFor the display name from a version path.
// "Wildfire" yields a Pro/ENGINEER name even when "1.0" forces the Creo Parametric root. An
// unrecognised or empty path falls back to the Pro/ENGINEER root with an empty name.
TEST(PtcPaths, VersionInThePathChoosesRootAndName) {
    struct Case {
        const wchar_t* path;
        const wchar_t* root;
        const wchar_t* name;
    };
    const Case cases[] = {
        {L"Wildfire 2.0\\M280\\", L"Software\\PTC\\Pro/ENGINEER", L"Wildfire 2.0"},
        {L"Wildfire 3.0\\M010\\", L"Software\\PTC\\Pro/ENGINEER", L"Wildfire 3.0"},
        {L"Wildfire 5.0\\2011230\\", L"Software\\PTC\\Pro/ENGINEER", L"Wildfire 5.0"},
        {L"1.0\\F000\\", L"Software\\PTC\\Creo Parametric", L"Creo 1.0"},
        {L"2.0\\M060\\", L"Software\\PTC\\Creo Parametric", L"Creo 2.0"},
        {L"3.0\\M010\\", L"Software\\PTC\\PTC Creo Parametric", L"Creo 3.0"},
        // "1.0" wins over everything for the root, also after "Wildfire".
        {L"Wildfire 4.0\\M1.0\\", L"Software\\PTC\\Creo Parametric", L"Wildfire 4.0"},
        {L"Wildfire 4.0\\", L"Software\\PTC\\Pro/ENGINEER", L"Wildfire 4.0"},
        {L"4.0\\", L"Software\\PTC\\Pro/ENGINEER", L""},
        {L"", L"Software\\PTC\\Pro/ENGINEER", L""},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE wants narrow text; copying each wide character is enough for the ASCII
        // paths in the table.
        SCOPED_TRACE(std::string(c.path, c.path + wcslen(c.path)));
        EXPECT_EQ(PtcRootFor(c.path), c.root);
        EXPECT_EQ(PtcVersionNameFor(c.path), c.name);
    }
}

// Both views are read under WOW64. paths keeps every subkey that holds InstallDir, as a path
// relative to its root with a trailing backslash. versionNames and installDirs keep only entries
// whose path gives a name, so "Tools\\" is listed but not named. Keys without InstallDir, such as
// Settings and M020, are left out.
TEST(CollectPtcInstalls, WalksAllRootsInBothViewsAndResolvesByVersion) {
    CadDetection d;
    d.machine.wow64 = Wow64Answer::Yes;
    FakeCadMachine& m = d.machine;
    m.SetValue(false, L"Software\\PTC\\Pro/ENGINEER\\Wildfire 5.0\\2011230", L"InstallDir", L"C:\\ptc\\proeWildfire 5.0");
    m.AddKey(false, L"Software\\PTC\\Pro/ENGINEER\\Wildfire 5.0\\2011230\\Settings");
    m.SetValue(false, L"Software\\PTC\\Pro/ENGINEER\\Tools", L"InstallDir", L"C:\\ptc\\tools");
    m.SetValue(true, L"Software\\PTC\\Creo Parametric\\2.0\\M060", L"InstallDir",
               L"C:\\Program Files\\PTC\\Creo 2.0\\Parametric");
    m.SetValue(true, L"Software\\PTC\\PTC Creo Parametric\\3.0\\M010", L"InstallDir",
               L"D:\\PTC\\Creo 3.0\\M010\\Parametric");
    m.AddKey(true, L"Software\\PTC\\PTC Creo Parametric\\3.0\\M020");  // no InstallDir

    const PtcInstalls found = d.detector.CollectPtcInstalls();

    EXPECT_EQ(found.paths, (std::vector<std::wstring>{L"Wildfire 5.0\\2011230\\", L"Tools\\",
                                                      L"2.0\\M060\\", L"3.0\\M010\\"}));
    EXPECT_EQ(found.versionNames, (std::vector<std::wstring>{L"Wildfire 5.0", L"Creo 2.0", L"Creo 3.0"}));
    EXPECT_EQ(found.installDirs,
              (std::vector<std::wstring>{L"C:\\ptc\\proeWildfire 5.0", L"C:\\Program Files\\PTC\\Creo 2.0\\Parametric",
                                         L"D:\\PTC\\Creo 3.0\\M010\\Parametric"}));
    // Version numbers 4, 6 and 7 resolve to Wildfire 5.0, Creo 2.0 and Creo 3.0 through the names
    // collected above.
    EXPECT_EQ(FindPtcInstallDir(found, 4), L"C:\\ptc\\proeWildfire 5.0");
    EXPECT_EQ(FindPtcInstallDir(found, 6), L"C:\\Program Files\\PTC\\Creo 2.0\\Parametric");
    EXPECT_EQ(FindPtcInstallDir(found, 7), L"D:\\PTC\\Creo 3.0\\M010\\Parametric");
}

TEST(CollectPtcInstalls, On32BitWindowsTheNativeViewIsNotAskedFor) {
    // Only one Creo 1.0 entry and no recorded message show that the 32-bit key was read once.
    CadDetection d;  // not WOW64: the 64-bit flag would read the same keys again
    d.machine.SetValue(false, L"Software\\PTC\\Creo Parametric\\1.0\\F000", L"InstallDir", L"C:\\Creo1\\Parametric");
    const PtcInstalls found = d.detector.CollectPtcInstalls();
    EXPECT_EQ(found.versionNames, std::vector<std::wstring>{L"Creo 1.0"});
    EXPECT_TRUE(d.machine.messages.empty());
}

// A version key without InstallDir adds nothing, and looking up a number in empty lists gives an
// empty folder.
TEST(CollectPtcInstalls, NothingInstalledGivesEmptyLists) {
    CadDetection d;
    d.machine.wow64 = Wow64Answer::Yes;
    d.machine.AddKey(false, L"Software\\PTC\\Pro/ENGINEER\\Wildfire 4.0\\M220");
    const PtcInstalls found = d.detector.CollectPtcInstalls();
    EXPECT_TRUE(found.paths.empty());
    EXPECT_TRUE(found.versionNames.empty());
    EXPECT_TRUE(found.installDirs.empty());
    EXPECT_EQ(FindPtcInstallDir(found, 3), L"");
}

// versionNames and installDirs are parallel by index. The first entry whose name matches the
// number's version wins, so 3 gives the first Wildfire 4.0 folder. Numbers with no matching entry,
// or out of range such as 0, 8 and -1, give an empty string.
TEST(FindPtcInstallDir, FirstListedVersionContainingTheSearchedName) {
    PtcInstalls installs;
    installs.versionNames = {L"Wildfire 4.0", L"Creo 2.0", L"Wildfire 4.0"};
    installs.installDirs = {L"C:\\wf4-first", L"C:\\creo2", L"C:\\wf4-second"};
    const std::pair<int, const wchar_t*> cases[] = {
        {3, L"C:\\wf4-first"}, {6, L"C:\\creo2"}, {1, L""}, {7, L""}, {0, L""}, {8, L""}, {-1, L""},
    };
    for (const auto& [number, dir] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(FindPtcInstallDir(installs, number), dir);
    }
}

// The last ten characters, the length of "Parametric", are replaced by "Common Files", so
// "D:\\Creo\\Parametric" becomes "D:\\Creo\\Common Files". A folder shorter than ten characters
// gives an empty string.
TEST(CreoCommonFilesFolder, CutsTheParametricFolderAndRefusesShorterFolders) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\Program Files\\PTC\\Creo 2.0\\Parametric", L"C:\\Program Files\\PTC\\Creo 2.0\\Common Files"},
        {L"D:\\Creo\\Parametric", L"D:\\Creo\\Common Files"},
        {L"C:\\Creo2\\x", L"Common Files"},  // 10 characters: all of it is cut
        {L"C:\\Creo\\x", L""},               // 9 characters
        {L"D:\\", L""},
        {L"", L""},
    };
    for (const auto& [dir, expected] : cases) {
        SCOPED_TRACE(std::string(dir, dir + wcslen(dir)));
        EXPECT_EQ(CreoCommonFilesFolder(dir), expected);
    }
}

// The search goes depth first in listing order and takes only a file named exactly xtop.exe. It
// does not go down into a linked folder below the start, and the first match ends it.
TEST(FindXtop, DepthFirstExactNameWithoutFollowingLinks) {
    CadDetection d;
    FakeCadMachine& m = d.machine;
    const std::wstring common = L"C:\\PTC\\Creo 2.0\\Common Files";
    // A link listed first leads to a copy that must not be taken.
    m.AddFolder(common + L"\\A_link", true);
    m.AddFile(common + L"\\A_link\\xtop.exe");
    m.AddFile(common + L"\\B\\bin\\XTOP.EXE");  // other letter case: not the program
    m.AddFile(common + L"\\M060\\x86e_win64\\obj\\xtop.exe");
    m.AddFile(common + L"\\M070\\i486_nt\\obj\\xtop.exe");  // later in the listing

    // M060 is reached before M070, and the link's copy is skipped.
    EXPECT_EQ(d.detector.FindXtop(common), common + L"\\M060\\x86e_win64\\obj\\xtop.exe");
    // The only candidate under B differs in letter case, so nothing is found.
    EXPECT_EQ(d.detector.FindXtop(common + L"\\B"), L"");
    // The folder the search starts in is listed even when it is a link.
    EXPECT_EQ(d.detector.FindXtop(common + L"\\A_link"), common + L"\\A_link\\xtop.exe");
    // A folder that does not exist gives an empty string, not an error.
    EXPECT_EQ(d.detector.FindXtop(L"C:\\nowhere"), L"");
}

}  // namespace
}  // namespace dravik
