/*
 * Runs the per-CAD menu setup programs found under the updater's CADSystem folder. For CATIA and
 * Pro/ENGINEER/Creo, it starts from the folder the detector finds and keeps asking the user
 * through a folder browser until a folder passes a product check or the user cancels. It then
 * picks the 32- or 64-bit package from what the check found and launches its setup.exe with a
 * CAD_DIR parameter. The NX and SolidWorks packages are launched with no parameter.
 */
#include "cad_menu_setup.h"

#include "cad_versions.h"

namespace dravik {

namespace {

enum class ProeKind { Bits32, Bits64, Other };

ProeKind KindOf(PeMachine machine) {
    switch (machine) {
        case PeMachine::Bits32:
            return ProeKind::Bits32;
        case PeMachine::Bits64:
            return ProeKind::Bits64;
        case PeMachine::Other:
            break;
    }
    // Also covers any value outside the three listed cases.
    return ProeKind::Other;
}

}  // namespace

bool IsAcceptableCadFolder(const std::wstring& folder) {
    // A double quote is refused because the value is placed between quotes in the CAD_DIR
    // parameter.
    return folder.find(L'"') == std::wstring::npos;
}

std::wstring CadDirParameter(const std::wstring& value) {
    // An empty value also gives 0, because npos + 1 wraps to zero.
    const std::size_t kept = value.find_last_not_of(L'\\') + 1;  // 0 when all are backslashes
    const std::wstring trailing(2 * (value.size() - kept), L'\\');
    return L"/v\"CAD_DIR=\\\"" + value.substr(0, kept) + trailing + L"\\\"\"";
}

std::wstring CadMenuSetup::SetupProgram(const std::wstring& package) const {
    // The updater's folder already ends in a backslash; Windows accepts the
    // doubled separator.
    return setup_.exeDir + L"\\CADSystem\\" + setup_.profile.productName + package + L"\\setup.exe";
}

template <typename Accept>
std::wstring CadMenuSetup::AskUntilAccepted(std::wstring folder, const std::wstring& versionText,
                                            Accept accept) {
    // The detected folder is tried once without browsing. After that, each rejected folder is
    // cleared and the browser opens again, so the loop ends only on an accepted folder or a
    // cancelled browse.
    for (;;) {
        if (folder.empty()) {
            folder = cad_.BrowseForFolder(L"Please select " + versionText + L" install directory");
            if (folder.empty()) return folder;
        }
        if (IsAcceptableCadFolder(folder) && accept(folder)) return folder;
        folder.clear();
    }
}

void CadMenuSetup::InstallCatiaMenu(int version) {
    const CatiaVersion* row = FindCatiaVersion(version);
    // An unknown version does nothing.
    if (!row) return;

    std::wstring suffix, width;
    const std::wstring dir = AskUntilAccepted(
        detector_.CatiaFolderFromRegistry(row->registryKey), row->text, [&](const std::wstring& d) {
            // The 32-bit layout is checked first, so it wins when both layouts are present.
            if (cad_.FileExists(d + L"\\intel_a\\code\\bin\\catstart.exe")) {
                suffix = L"_x86";
                width = L"32bit";
                return true;
            }
            if (cad_.FileExists(d + L"\\win_b64\\code\\bin\\catstart.exe")) {
                suffix = L"_x64";
                width = L"64bit";
                return true;
            }
            return false;
        });
    if (dir.empty()) return;

    // Example: the release token followed by "_x64;" and the folder.
    const std::wstring value = std::wstring(row->releaseToken) + suffix + L";" + dir;
    system_.RunAndWait(SetupProgram(L"_Menu_CATIA_" + width), CadDirParameter(value),
                       ShowWindowAs::Restored);
}

void CadMenuSetup::InstallProeMenu(int version) {
    const ProeVersion* row = FindProeVersion(version);
    // Only the dialog's seven versions have a way of telling the package
    // width; any other number would ask for folders forever.
    if (!row) return;

    ProeKind kind = ProeKind::Other;
    const PtcInstalls installs = detector_.CollectPtcInstalls();
    const std::wstring dir = AskUntilAccepted(
        FindPtcInstallDir(installs, version), row->text, [&](const std::wstring& d) {
            // Any folder is accepted here without checking for program files.
            if (version <= 2) {  // Wildfire 2.0 and 3.0 exist only as 32-bit programs
                kind = ProeKind::Bits32;
                return true;
            }
            if (version <= 4) {
                if (cad_.FileExists(d + L"\\i486_nt\\obj\\xtop.exe")) {
                    kind = ProeKind::Bits32;
                    return true;
                }
                if (cad_.FileExists(d + L"\\x86e_win64\\obj\\xtop.exe")) {
                    kind = ProeKind::Bits64;
                    return true;
                }
                return false;
            }
            // Versions above 4 have no fixed program path, so xtop.exe is searched for under
            // Common Files and its bitness is read from its PE header.
            const std::wstring common = CreoCommonFilesFolder(d);
            if (common.empty()) return false;
            const std::wstring xtop = detector_.FindXtop(common);
            if (xtop.empty() || !cad_.FileExists(xtop)) return false;
            kind = KindOf(detector_.PeMachineKind(xtop));
            return true;
        });
    if (dir.empty()) return;

    // A 64-bit program is refused for versions up to 3 even after the folder was accepted.
    if (version <= 3 && kind == ProeKind::Bits64) {
        view_.ShowMessage(L"The version does not support your CAD system.");
        return;
    }
    if (kind == ProeKind::Other) return;  // no package for this program
    const wchar_t* package = kind == ProeKind::Bits32 ? L"_Menu_ProE_32bit" : L"_Menu_ProE_64bit";
    // Unlike CATIA, only the folder is passed, with no release token.
    system_.RunAndWait(SetupProgram(package), CadDirParameter(dir), ShowWindowAs::Restored);
}

void CadMenuSetup::InstallNxMenu() {
    system_.RunAndWait(SetupProgram(L"_Menu_NX"), std::wstring(), ShowWindowAs::Restored);
}

void CadMenuSetup::InstallSwMenu() {
    system_.RunAndWait(SetupProgram(L"_Menu_SW"), std::wstring(), ShowWindowAs::Restored);
}

}  // namespace dravik
