/*
 * Checks CadMenuSetup, which picks a menu package per CAD system, version and program width and
 * runs that package's setup.exe with the CAD folder as a CAD_DIR property. The folder comes from
 * the CadDetector or, when that fails or is refused, from a folder browser. FakeCadMachine records
 * the browse titles, the programs run with their parameters, and any messages; the tests compare
 * these. SplitCommandLine parses a command line again so the tests can confirm that the built
 * parameter arrives as exactly one argument holding the folder unchanged.
 */
#include "cad_menu_setup.h"
#include "fake_cad_machine.h"
#include "pe_bytes.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

using testing::FakeCadMachine;

// Splits a command line the way the C run-time of a Windows program does.
std::vector<std::wstring> SplitCommandLine(const std::wstring& line) {
    // A run of backslashes counts only before a quote: 2n backslashes give n and leave the quote
    // to open or close quoting, while 2n+1 give n plus a literal quote. Inside quotes, a doubled
    // quote gives one literal quote. An empty quoted argument is still pushed because inArg is set
    // on its first quote.
    std::vector<std::wstring> args;
    std::wstring arg;
    bool inArg = false, quoted = false;
    for (std::size_t i = 0; i < line.size();) {
        const wchar_t c = line[i];
        // Unquoted blanks and tabs end the current argument; a run of them yields no empty
        // arguments.
        if (!quoted && (c == L' ' || c == L'\t')) {
            if (inArg) args.push_back(arg);
            arg.clear();
            inArg = false;
            ++i;
            continue;
        }
        inArg = true;
        if (c == L'\\') {
            std::size_t n = 0;
            while (i < line.size() && line[i] == L'\\') ++n, ++i;
            if (i < line.size() && line[i] == L'"') {
                arg.append(n / 2, L'\\');
                if (n % 2) arg += L'"', ++i;  // escaped quote; an even run leaves it to delimit
            } else {
                arg.append(n, L'\\');
            }
        } else if (c == L'"') {
            // Inside quotes, "" is a literal quote and quoting stays on.
            if (quoted && i + 1 < line.size() && line[i + 1] == L'"') {
                arg += L'"';
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
        } else {
            arg += c;
            ++i;
        }
    }
    if (inArg) args.push_back(arg);
    return args;
}

TEST(CadDirParameter, FolderReachesTheInstallerAsOneQuotedProperty) {
    const wchar_t* const values[] = {
        L"r21_x64;C:\\Program Files\\Dassault Systemes\\B21",
        L"r19_x86;C:\\CATIA\\",
        L"C:\\CATIA\\\\\\",
        L"D:\\",
        L"C:\\x /qn REBOOT=Force",
        L"C:\\a\\\\ b\\ /i other.msi",
        L"C:\\50%\\x;y",
        L"",
    };
    for (const wchar_t* value : values) {
        SCOPED_TRACE(std::string(value, value + wcslen(value)));
        const std::vector<std::wstring> args = SplitCommandLine(L"setup.exe " + CadDirParameter(value));
        ASSERT_EQ(args.size(), 2u);
        EXPECT_EQ(args[1], L"/vCAD_DIR=\"" + std::wstring(value) + L"\"");
    }
    EXPECT_EQ(CadDirParameter(L"r21_x64;C:\\B21"), L"/v\"CAD_DIR=\\\"r21_x64;C:\\B21\\\"\"");
    EXPECT_EQ(CadDirParameter(L"C:\\B21\\"), L"/v\"CAD_DIR=\\\"C:\\B21\\\\\\\"\"");
}

// A folder holding a quote anywhere is rejected, while blanks and parentheses are accepted.
TEST(CadDirParameter, FoldersWithAQuoteAreRefused) {
    EXPECT_TRUE(IsAcceptableCadFolder(L"C:\\Program Files (x86)\\CATIA"));
    EXPECT_FALSE(IsAcceptableCadFolder(L"C:\\x\" /qn \""));
    EXPECT_FALSE(IsAcceptableCadFolder(L"\""));
}

// The edition defaults to Mold. Declaration order puts machine and setup first, because registry,
// detector and menus are built from references to them.
struct Menus {
    explicit Menus(Edition edition = Edition::Mold) : setup(MakeUpdaterSetup(edition, L"C:\\Kit\\")) {}
    FakeCadMachine machine;
    UpdaterSetup setup;
    InstallRegistry registry{machine, machine};
    CadDetector detector{registry, machine, machine};
    CadMenuSetup menus{setup, detector, machine, machine, machine};
};

// Builds the setup.exe path expected under the "C:\\Kit\\" folder for a product prefix and package
// suffix. The doubled backslash after Kit is part of the expected path.
std::wstring Program(const std::wstring& package, const std::wstring& product = L"Kelvara(TR)") {
    return L"C:\\Kit\\\\CADSystem\\" + product + package + L"\\setup.exe";
}

std::wstring CadDir(const std::wstring& value) { return CadDirParameter(value); }

// Versions 1 to 6 map to keys B19 to B24. The release token is r19 for B19 and B20, r21 for B21 to
// B23 and r24 for B24. The width is x86 whenever intel_a holds catstart.exe and x64 only when
// win_b64 alone does. The package width follows the same choice.
TEST(InstallCatiaMenu, ReleaseTokenAndPackageWidthFollowTheVersionAndFolder) {
    struct Case {
        int version;
        const wchar_t* key;
        bool intel, win64;  // which catstart.exe programs the folder holds
        const wchar_t* package;
        const wchar_t* value;
    };
    const Case cases[] = {
        {1, L"B19", true, false, L"_Menu_CATIA_32bit", L"r19_x86;C:\\DS\\B19"},
        {2, L"B20", false, true, L"_Menu_CATIA_64bit", L"r19_x64;C:\\DS\\B20"},
        {3, L"B21", false, true, L"_Menu_CATIA_64bit", L"r21_x64;C:\\DS\\B21"},
        {4, L"B22", true, false, L"_Menu_CATIA_32bit", L"r21_x86;C:\\DS\\B22"},
        {5, L"B23", false, true, L"_Menu_CATIA_64bit", L"r21_x64;C:\\DS\\B23"},
        {6, L"B24", true, true, L"_Menu_CATIA_32bit", L"r24_x86;C:\\DS\\B24"},  // both: 32-bit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Menus t;
        t.machine.wow64 = Wow64Answer::Yes;
        const std::wstring dir = std::wstring(L"C:\\DS\\") + c.key;
        t.machine.SetValue(true, std::wstring(L"SOFTWARE\\Dassault Systemes\\") + c.key + L"\\0", L"DEST_FOLDER",
                           dir + L" ");
        if (c.intel) t.machine.AddFile(dir + L"\\intel_a\\code\\bin\\catstart.exe");
        if (c.win64) t.machine.AddFile(dir + L"\\win_b64\\code\\bin\\catstart.exe");

        t.menus.InstallCatiaMenu(c.version);

        EXPECT_TRUE(t.machine.browseTitles.empty());
        ASSERT_EQ(t.machine.runs.size(), 1u);
        EXPECT_EQ(t.machine.runs[0].program, Program(c.package));
        EXPECT_EQ(t.machine.runs[0].parameters, CadDir(c.value));
    }
}

TEST(InstallCatiaMenu, AsksForTheFolderUntilItHoldsCatiaAndRefusesQuotes) {
    Menus t;
    t.machine.SetValue(false, L"SOFTWARE\\Dassault Systemes\\B21\\0", L"DEST_FOLDER", L"C:\\gone");
    t.machine.AddFile(L"C:\\x\" /qn \"\\win_b64\\code\\bin\\catstart.exe");
    t.machine.AddFile(L"D:\\CATIA\\intel_a\\code\\bin\\catstart.exe");
    t.machine.browseAnswers = {L"C:\\Temp", L"C:\\x\" /qn \"", L"D:\\CATIA\\"};

    t.menus.InstallCatiaMenu(3);

    EXPECT_EQ(t.machine.browseTitles,
              std::vector<std::wstring>(3, L"Please select CATIA R21 install directory"));
    ASSERT_EQ(t.machine.runs.size(), 1u);
    EXPECT_EQ(t.machine.runs[0].program, Program(L"_Menu_CATIA_32bit"));
    EXPECT_EQ(t.machine.runs[0].parameters, L"/v\"CAD_DIR=\\\"r21_x86;D:\\CATIA\\\\\\\"\"");
    EXPECT_TRUE(t.machine.messages.empty());
}

TEST(InstallCatiaMenu, CancelOrUnknownVersionInstallsNothingSilently) {
    // Versions 0 and 7 are not CATIA versions, so no browser is shown. Version 2 finds no registry
    // key, rejects the first answer and is then cancelled, so two titles are recorded and nothing
    // runs or is reported.
    for (int version : {0, 7, 2}) {
        SCOPED_TRACE(version);
        Menus t;
        t.machine.browseAnswers = {L"C:\\NotCatia"};  // then cancelled
        t.menus.InstallCatiaMenu(version);
        EXPECT_TRUE(t.machine.runs.empty());
        EXPECT_TRUE(t.machine.messages.empty());
        EXPECT_EQ(t.machine.browseTitles.size(), version == 2 ? 2u : 0u);
    }
}

// Describes one InstallProeMenu scenario. browse holds the browser answers in order, and running
// out of them acts as a cancel. browsed is the expected number of browser prompts.
struct ProeCase {
    const char* what;
    int version;
    std::vector<std::pair<std::wstring, std::string>> files;  // path, content
    std::deque<std::wstring> browse;
    const wchar_t* package;  // nullptr: nothing runs
    const wchar_t* dir;
    bool unsupported;        // the one message
    std::size_t browsed;
};

// Wildfire 2.0 is packaged as 32-bit without looking for xtop.exe. Wildfire 4.0 and 5.0 judge the
// width by which obj folder holds xtop.exe, and 4.0 with only a 64-bit one gives the unsupported
// message. Creo finds xtop.exe under Common Files and reads the width from its headers. A
// processor other than I386 or AMD64, or a file that is not a program, installs nothing and shows
// no message. Folders too short to derive Common Files, or without xtop.exe, or holding a quote,
// make the browser ask again.
TEST(InstallProeMenu, PackageWidthFromTheProgramFound) {
    using namespace dravik::testing;
    const std::wstring wf = L"C:\\ptc\\proeWildfire";
    const std::wstring creo = L"C:\\PTC\\Creo 2.0\\Parametric";
    const std::wstring common = L"C:\\PTC\\Creo 2.0\\Common Files";
    const ProeCase cases[] = {
        {"Wildfire 2.0 is taken without a probe", 1, {}, {wf}, L"_Menu_ProE_32bit", L"C:\\ptc\\proeWildfire", false, 1},
        {"Wildfire 4.0, 32-bit", 3, {{wf + L"\\i486_nt\\obj\\xtop.exe", ""}}, {wf}, L"_Menu_ProE_32bit", L"C:\\ptc\\proeWildfire", false, 1},
        {"Wildfire 4.0, only 64-bit", 3, {{wf + L"\\x86e_win64\\obj\\xtop.exe", ""}}, {wf}, nullptr, nullptr, true, 1},
        {"Wildfire 5.0, only 64-bit", 4, {{wf + L"\\x86e_win64\\obj\\xtop.exe", ""}}, {wf}, L"_Menu_ProE_64bit", L"C:\\ptc\\proeWildfire", false, 1},
        {"Wildfire 5.0, both", 4, {{wf + L"\\x86e_win64\\obj\\xtop.exe", ""}, {wf + L"\\i486_nt\\obj\\xtop.exe", ""}}, {wf}, L"_Menu_ProE_32bit", L"C:\\ptc\\proeWildfire", false, 1},
        {"Creo, 64-bit xtop", 6, {{common + L"\\M060\\x86e_win64\\obj\\xtop.exe", PeHeaderBytes(kAmd64)}}, {creo}, L"_Menu_ProE_64bit", L"C:\\PTC\\Creo 2.0\\Parametric", false, 1},
        {"Creo, 32-bit xtop", 5, {{common + L"\\M060\\i486_nt\\obj\\xtop.exe", PeHeaderBytes(kI386)}}, {creo}, L"_Menu_ProE_32bit", L"C:\\PTC\\Creo 2.0\\Parametric", false, 1},
        {"Creo, xtop for another processor", 7, {{common + L"\\arm\\xtop.exe", PeHeaderBytes(kArm64)}}, {creo}, nullptr, nullptr, false, 1},
        {"Creo, xtop not a program", 7, {{common + L"\\bin\\xtop.exe", "#!"}}, {creo}, nullptr, nullptr, false, 1},
        {"Creo, short folder asked again", 6, {{L"D:\\CreoCommon Files\\xtop.exe", PeHeaderBytes(kI386)}, {common + L"\\x\\xtop.exe", PeHeaderBytes(kI386)}},
         {L"D:\\Creo", creo}, L"_Menu_ProE_32bit", L"C:\\PTC\\Creo 2.0\\Parametric", false, 2},
        {"Creo, no xtop asked again, then cancelled", 6, {}, {creo}, nullptr, nullptr, false, 2},
        {"Wildfire 4.0, quote refused", 3, {{L"C:\\a\"b\\i486_nt\\obj\\xtop.exe", ""}}, {L"C:\\a\"b"}, nullptr, nullptr, false, 2},
        {"Wildfire 2.0, quote refused", 1, {}, {L"C:\\a\"b", wf + L"\\"}, L"_Menu_ProE_32bit", L"C:\\ptc\\proeWildfire\\", false, 2},
        {"unknown version", 8, {}, {wf}, nullptr, nullptr, false, 0},
    };
    for (const ProeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Menus t;
        // Wildfire files stay empty, since only their folder decides the width there; Creo files
        // carry header bytes because their width is read from them.
        for (const auto& [path, content] : c.files) t.machine.AddFile(path, content);
        t.machine.browseAnswers = c.browse;

        t.menus.InstallProeMenu(c.version);

        EXPECT_EQ(t.machine.browseTitles.size(), c.browsed);
        if (c.package) {
            ASSERT_EQ(t.machine.runs.size(), 1u);
            EXPECT_EQ(t.machine.runs[0].program, Program(c.package));
            EXPECT_EQ(t.machine.runs[0].parameters, CadDir(c.dir));
        } else {
            EXPECT_TRUE(t.machine.runs.empty());
        }
        // Only the unsupported case may leave a message, and exactly one.
        EXPECT_EQ(t.machine.messages,
                  c.unsupported ? std::vector<std::wstring>{L"The version does not support your CAD system."}
                                : std::vector<std::wstring>{});
    }
}

// With WOW64, the Wildfire 5.0 InstallDir in the 64-bit view is used without a prompt. An
// unregistered Creo 3.0 leads to a prompt with its own title; no answer is queued, so it is
// cancelled.
TEST(InstallProeMenu, FolderFromTheRegistryAndTheBrowserTitle) {
    Menus t;
    t.machine.wow64 = Wow64Answer::Yes;
    t.machine.SetValue(true, L"Software\\PTC\\Pro/ENGINEER\\Wildfire 5.0\\2011230", L"InstallDir", L"E:\\proeWildfire 5.0");
    t.machine.AddFile(L"E:\\proeWildfire 5.0\\i486_nt\\obj\\xtop.exe");
    t.menus.InstallProeMenu(4);
    EXPECT_TRUE(t.machine.browseTitles.empty());
    ASSERT_EQ(t.machine.runs.size(), 1u);
    EXPECT_EQ(t.machine.runs[0].parameters, CadDir(L"E:\\proeWildfire 5.0"));

    Menus missing;  // Creo 3.0 is not registered: the user is asked
    missing.menus.InstallProeMenu(7);
    EXPECT_EQ(missing.machine.browseTitles,
              std::vector<std::wstring>{L"Please select PTC Creo Parametric 3.0 install directory"});
    EXPECT_TRUE(missing.machine.runs.empty());
}

// The NX and SW packages take the edition's product prefix, Kelvara(TR) for Mold and Kelvara(TS)
// for Press. They run in call order with empty parameters.
TEST(InstallNxAndSwMenu, RunTheEditionsPackagesWithoutParameters) {
    for (Edition edition : {Edition::Mold, Edition::Press}) {
        Menus t(edition);
        const std::wstring product = edition == Edition::Mold ? L"Kelvara(TR)" : L"Kelvara(TS)";
        t.menus.InstallNxMenu();
        t.menus.InstallSwMenu();
        ASSERT_EQ(t.machine.runs.size(), 2u);
        EXPECT_EQ(t.machine.runs[0].program, Program(L"_Menu_NX", product));
        EXPECT_EQ(t.machine.runs[1].program, Program(L"_Menu_SW", product));
        EXPECT_EQ(t.machine.runs[0].parameters, L"");
        EXPECT_EQ(t.machine.runs[1].parameters, L"");
    }
}

}  // namespace
}  // namespace dravik
