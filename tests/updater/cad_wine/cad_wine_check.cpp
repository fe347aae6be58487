// CAD detection and the menu setups on a Windows system (run under Wine):
// seeds the registry and a folder tree, runs the detection and the setups
// with the Windows services, and checks what a setup program received.
// Copies of this program stand in for xtop.exe and the menu package setups;
// started as "setup.exe" it only writes down its command line.
#include "cad_detect.h"
#include "cad_menu_setup.h"
#include "cad_services_win32.h"
#include "install_registry.h"
#include "updater_setup.h"
#include "win_services.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace dravik;

namespace {

// Counts failed checks; a nonzero count makes wmain return 1.
int g_failures = 0;

// Output is flushed after each line so every result is printed before the next step runs.
void Check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
    std::fflush(stdout);
    if (!ok) ++g_failures;
}

// Non-ASCII characters become '?'; the result is used only for printing.
std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// A null module handle asks for this program's own file; the length written bounds the string.
std::wstring OwnPath() {
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, n);
}

// The trailing backslash is kept. A path with no backslash gives an empty string, because npos + 1
// wraps to 0.
std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\') + 1); }

// Setup stand-in: one line per argument after the program name, UTF-16.
int RecordCommandLine() {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring text;
    for (int i = 1; i < count; ++i) text += std::wstring(args[i]) + L"\n";
    LocalFree(args);
    const std::wstring file = FolderOf(OwnPath()) + L"arguments.txt";
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(h, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written, nullptr);
    CloseHandle(h);
    return 0;
}

// Reads at most 4096 characters in one call and splits on newlines. A missing file gives an empty
// list, which fails the comparisons that use it.
std::vector<std::wstring> RecordedArguments(const std::wstring& setupFolder) {
    std::vector<std::wstring> lines;
    HANDLE h = CreateFileW((setupFolder + L"arguments.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lines;
    wchar_t buffer[4096];
    DWORD got = 0;
    ReadFile(h, buffer, sizeof(buffer), &got, nullptr);
    CloseHandle(h);
    std::wstring line;
    for (DWORD i = 0; i < got / sizeof(wchar_t); ++i) {
        if (buffer[i] == L'\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += buffer[i];
        }
    }
    return lines;
}

// The value size counts the terminating null of the REG_SZ string. A key that cannot be created is
// reported and skipped, which leaves the later checks to fail.
void SetString(const std::wstring& key, const std::wstring& name, const std::wstring& value) {
    HKEY h = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr) !=
        ERROR_SUCCESS) {
        std::printf("cannot create %s\n", Narrow(key).c_str());
        return;
    }
    RegSetValueExW(h, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(h);
}

// The search starts at index 3 to skip the drive root, so "C:\\a\\b" creates "C:\\a" and then
// "C:\\a\\b". Errors for folders that already exist are ignored.
void MakeFolders(const std::wstring& path) {
    for (std::size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
        CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    CreateDirectoryW(path.c_str(), nullptr);
}

void CopyProgramTo(const std::wstring& folder, const wchar_t* name) {
    MakeFolders(folder);
    // FALSE lets the copy overwrite a file of the same name from an earlier run.
    CopyFileW(OwnPath().c_str(), (folder + L"\\" + name).c_str(), FALSE);
}

// Collects messages so the run can check that none was shown.
class ConsoleView : public UpdaterView {
public:
    std::vector<std::wstring> messages;
    void ShowMessage(const std::wstring& text) override { messages.push_back(text); }
    void SetProgress(int) override {}
    void HideUpdateButtons() override {}
};

// The Windows services, with a folder browser that the user always cancels.
class NoBrowsing : public Win32CadServices {
public:
    // Counts prompts; the empty answer is the cancel.
    int asked = 0;
    std::wstring BrowseForFolder(const std::wstring&) override {
        ++asked;
        return std::wstring();
    }
};

}  // namespace

int wmain() {
    const std::wstring self = OwnPath();
    // A copy named setup.exe, compared case-insensitively on the last nine characters, only
    // records its arguments and exits.
    if (self.size() >= 9 && _wcsicmp(self.c_str() + self.size() - 9, L"setup.exe") == 0) return RecordCommandLine();

    const std::wstring root = L"C:\\cadcheck";
    // The folder ends with a backslash, so "CADSystem\\" is appended without one.
    const std::wstring kit = FolderOf(self);  // stands in for the updater's folder
#ifdef _WIN64
    // The xtop.exe copies are this program, so their headers carry this build's width, and the
    // Creo package of that width is the one expected to run.
    const PeMachine ownWidth = PeMachine::Bits64;
    const wchar_t* proePackage = L"Kelvara(TR)_Menu_ProE_64bit";
#else
    const PeMachine ownWidth = PeMachine::Bits32;
    const wchar_t* proePackage = L"Kelvara(TR)_Menu_ProE_32bit";
#endif

    // Registry and folders of a machine with Creo 2.0, Wildfire 5.0, CATIA
    // R21 64-bit and SolidWorks.
    const std::wstring creo = root + L"\\Creo 2.0\\Parametric";
    const std::wstring common = root + L"\\Creo 2.0\\Common Files";
    SetString(L"Software\\PTC\\Pro/ENGINEER\\Wildfire 5.0\\2011230", L"InstallDir", root + L"\\proeWildfire 5.0");
    SetString(L"Software\\PTC\\Creo Parametric\\2.0\\M060", L"InstallDir", creo);
    // A subkey without InstallDir under a version key must not add an install.
    SetString(L"Software\\PTC\\Creo Parametric\\2.0\\M060\\Options", L"Language", L"en");
    // The blanks around the value test trimming, while the trailing backslash must survive into
    // CAD_DIR.
    SetString(L"SOFTWARE\\Dassault Systemes\\B21\\0", L"DEST_FOLDER", L" " + root + L"\\CATIA B21\\ ");
    SetString(L"Software\\SolidWorks\\SolidWorks 2014", L"Setup", L"1");
    MakeFolders(creo);
    MakeFolders(root + L"\\CATIA B21\\win_b64\\code\\bin");
    CopyProgramTo(root + L"\\CATIA B21\\win_b64\\code\\bin", L"catstart.exe");
    CopyProgramTo(common + L"\\M060\\obj", L"xtop.exe");
    // A link to a folder with another xtop.exe, listed before the real one.
    CopyProgramTo(root + L"\\elsewhere", L"xtop.exe");
    // Creating the link can fail; linked records this so the link check can be left out.
    const bool linked = CreateSymbolicLinkW((common + L"\\A_link").c_str(), (root + L"\\elsewhere").c_str(),
                                            SYMBOLIC_LINK_FLAG_DIRECTORY) != 0;
    // Only the two package setups the checks expect are present, both copies of this program.
    CopyProgramTo(kit + L"CADSystem\\Kelvara(TR)_Menu_CATIA_64bit", L"setup.exe");
    CopyProgramTo(kit + L"CADSystem\\" + proePackage, L"setup.exe");

    // The registry and detector read through the Windows services, while CAD folder browsing is
    // always cancelled through NoBrowsing.
    Win32Services system;
    NoBrowsing cad;
    ConsoleView view;
    InstallRegistry registry(system, view);
    CadDetector detector(registry, system, cad);

    // Registry walking.
    const auto ptc = cad.RegistrySubkeys(L"Software\\PTC", false);
    // Pro/ENGINEER and Creo Parametric are the two roots seeded above.
    Check(ptc && ptc->size() == 2, "the PTC key lists its two roots");
    // A missing key yields no list at all, not an empty list.
    Check(!cad.RegistrySubkeys(L"Software\\PTC\\Creo Elements", false), "a missing key has no subkey list");
    Check(cad.RegistryHasValue(L"Software\\PTC\\Creo Parametric\\2.0\\M060", L"InstallDir", false),
          "InstallDir is seen");
    Check(!cad.RegistryHasValue(L"Software\\PTC\\Creo Parametric\\2.0", L"InstallDir", false),
          "a key without InstallDir");
    Check(detector.IsSolidWorksInstalled(), "SolidWorks is found");
    const PtcInstalls installs = detector.CollectPtcInstalls();
    Check(installs.versionNames == std::vector<std::wstring>({L"Wildfire 5.0", L"Creo 2.0"}),
          "PTC installations: Wildfire 5.0 and Creo 2.0");
    Check(FindPtcInstallDir(installs, 6) == creo, "Creo 2.0's install folder");

    // Files.
    const std::vector<FolderEntry> entries = cad.ListFolder(common);
    bool linkMarked = false;
    for (const FolderEntry& e : entries)
        if (e.name == L"A_link") linkMarked = e.isLink && e.isFolder;
    const DWORD linkAttributes = GetFileAttributesW((common + L"\\A_link").c_str());
    // The link is checked only when it was created and the file system marks it as a reparse
    // point.
    if (linked && linkAttributes != INVALID_FILE_ATTRIBUTES && (linkAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        Check(linkMarked, "the linked folder is listed as a link");
    else
        std::printf("note: this system shows no symbolic links as such; the link check is left out\n");
    const std::wstring xtop = detector.FindXtop(common);
    Check(xtop == common + L"\\M060\\obj\\xtop.exe", "xtop.exe is found in its own tree, not through the link");
    Check(cad.FileExists(xtop) && !cad.FileExists(common), "files are files, folders are not");
    // A missing file is classed as Other.
    Check(detector.PeMachineKind(xtop) == ownWidth, "xtop.exe's width is read from its headers");
    Check(detector.PeMachineKind(root + L"\\missing.exe") == PeMachine::Other, "a missing program is other");
    // An offset of 1 GiB is far past the end of the file; a result that is present but empty,
    // rather than none, is expected.
    const auto beyond = cad.ReadFileAt(xtop, 1u << 30, 16);
    Check(beyond && beyond->empty(), "reading past the end gives nothing");

    // The setups receive the folder as one property, whatever it ends with.
    const UpdaterSetup setup = MakeUpdaterSetup(Edition::Mold, kit);
    CadMenuSetup menus(setup, detector, system, cad, view);
    // Version 3 is R21, and only win_b64 holds catstart.exe, so the 64-bit CATIA package runs with
    // the trimmed registry folder.
    menus.InstallCatiaMenu(3);
    const auto catiaArgs = RecordedArguments(kit + L"CADSystem\\Kelvara(TR)_Menu_CATIA_64bit\\");
    Check(catiaArgs == std::vector<std::wstring>({L"/vCAD_DIR=\"r21_x64;" + root + L"\\CATIA B21\\\""}),
          "the CATIA setup gets CAD_DIR with the folder's trailing backslash");
    if (!catiaArgs.empty()) std::printf("CATIA setup argument: %s\n", Narrow(catiaArgs[0]).c_str());

    // Version 6 is Creo 2.0; its folder comes from the registry and its package width from the
    // found xtop.exe.
    menus.InstallProeMenu(6);
    const auto proeArgs = RecordedArguments(kit + L"CADSystem\\" + proePackage + L"\\");
    Check(proeArgs == std::vector<std::wstring>({L"/vCAD_DIR=\"" + creo + L"\""}),
          "the Creo setup of xtop.exe's width gets CAD_DIR");
    Check(cad.asked == 0, "no folder had to be asked for");
    Check(view.messages.empty(), "no message");

    // The exit code is 0 only when every check passed.
    std::printf("%d check(s) failed\n", g_failures);
    return g_failures == 0 ? 0 : 1;
}
