/*
 * Finds CAD installations through the registry and file services that CadDetector holds. For PTC
 * products, CollectPtcInstalls walks each PTC root in the 32-bit registry view, and also in the
 * 64-bit view under WOW64, recording every relative key path that holds an InstallDir value.
 * ResolvePtcPaths then reads each recorded path back under the root its version text selects and
 * keeps the folder with a display name. FindPtcInstallDir matches those names against a version's
 * search name, and FindXtop and PeMachineKind examine program files once a folder is chosen.
 */
#include "cad_detect.h"

#include "cad_versions.h"
#include "text_util.h"

namespace dravik {

namespace {

// A path found below one of these roots is read back later under the root PtcRootFor picks from
// its text, which need not be the root it was found under.
const wchar_t* const kPtcRoots[] = {
    L"Software\\PTC\\Pro/ENGINEER",
    L"Software\\PTC\\Creo Parametric",
    L"Software\\PTC\\PTC Creo Parametric",
};
const wchar_t kInstallDir[] = L"InstallDir";

// A registry tree deeper than this is not a PTC installation; the limit
// keeps a key linked back to its parent from walking forever.
constexpr int kMaxPtcDepth = 16;

// Characters of the "Parametric" folder name cut from a Creo install folder.
constexpr std::size_t kParametricCut = 10;

bool Contains(const std::wstring& text, const wchar_t* part) {
    return text.find(part) != std::wstring::npos;
}

// Joins a key path and a relative path that ends in "\", without leaving a
// trailing separator.
std::wstring KeyPath(const std::wstring& root, const std::wstring& relativePath) {
    // Example: root "Software\PTC\Creo Parametric" with "2.0\" gives "Software\PTC\Creo
    // Parametric\2.0"; an empty relative path gives the root itself.
    std::wstring path = root;
    if (!relativePath.empty()) path += L"\\" + relativePath;
    while (!path.empty() && path.back() == L'\\') path.pop_back();
    return path;
}

}  // namespace

std::wstring PtcRootFor(const std::wstring& p) {
    // The "1.0" test comes first and has no Wildfire exclusion, so any path containing "1.0" goes
    // to the Creo Parametric root; "Wildfire 4.0\" falls through to Pro/ENGINEER.
    const bool wildfire = Contains(p, L"Wildfire");
    if (Contains(p, L"1.0") || (Contains(p, L"2.0") && !wildfire)) return L"Software\\PTC\\Creo Parametric";
    if (Contains(p, L"3.0") && !wildfire) return L"Software\\PTC\\PTC Creo Parametric";
    return L"Software\\PTC\\Pro/ENGINEER";
}

std::wstring PtcVersionNameFor(const std::wstring& p) {
    static const struct {
        const wchar_t* part;
        const wchar_t* name;
    } kRules[] = {
        {L"Wildfire 2.0", L"Wildfire 2.0"}, {L"Wildfire 3.0", L"Wildfire 3.0"},
        {L"Wildfire 4.0", L"Wildfire 4.0"}, {L"Wildfire 5.0", L"Wildfire 5.0"},
        {L"1.0", L"Creo 1.0"},              {L"2.0", L"Creo 2.0"},
        {L"3.0", L"Creo 3.0"},
    };
    // The first matching rule wins, so the Wildfire rows must stay ahead of the bare numbers:
    // "Wildfire 2.0" also contains "2.0" and would otherwise be named "Creo 2.0".
    for (const auto& rule : kRules)
        if (Contains(p, rule.part)) return rule.name;
    return std::wstring();
}

std::wstring FindPtcInstallDir(const PtcInstalls& installs, int versionNumber) {
    const wchar_t* searched = ProeSearchName(versionNumber);
    // Stops at the shorter vector. The first match wins, so entries resolved in the 32-bit view,
    // which are appended first, come before those from the 64-bit view.
    for (std::size_t i = 0; i < installs.versionNames.size() && i < installs.installDirs.size(); ++i)
        if (Contains(installs.versionNames[i], searched)) return installs.installDirs[i];
    return std::wstring();
}

std::wstring CreoCommonFilesFolder(const std::wstring& installDir) {
    // A folder shorter than the part to cut cannot hold a Creo installation.
    if (installDir.size() < kParametricCut) return std::wstring();
    // The cut is by count only. For example, "C:\PTC\Creo 2\Parametric" loses its last 10
    // characters and becomes "C:\PTC\Creo 2\Common Files".
    return installDir.substr(0, installDir.size() - kParametricCut) + L"Common Files";
}

bool CadDetector::IsSolidWorksInstalled() {
    return cad_.RegistryKeyOpens(L"Software\\SolidWorks", registry_.IsWow64());
}

std::wstring CadDetector::CatiaFolderFromRegistry(const std::wstring& releaseKey) {
    const std::wstring key = L"SOFTWARE\\Dassault Systemes\\" + releaseKey;
    // A missing value becomes empty through value_or before it is trimmed.
    return Trim(system_.ReadRegistryString(key, L"DEST_FOLDER", registry_.IsWow64()).value_or(L""));
}

void CadDetector::WalkPtcKey(const std::wstring& root, const std::wstring& relativePath, bool view64,
                             int depth, std::vector<std::wstring>& found) {
    const std::wstring key = KeyPath(root, relativePath);
    const auto subkeys = cad_.RegistrySubkeys(key, view64);
    // A key whose subkeys cannot be listed is not checked for InstallDir either, so nothing below
    // it is recorded.
    if (!subkeys) return;
    // The root itself is recorded as an empty path when it holds InstallDir.
    if (cad_.RegistryHasValue(key, kInstallDir, view64)) found.push_back(relativePath);
    // A key at the depth limit is still checked and recorded; only the descent below it stops.
    if (depth >= kMaxPtcDepth) return;
    for (const std::wstring& name : *subkeys)
        WalkPtcKey(root, relativePath + name + L"\\", view64, depth + 1, found);
}

void CadDetector::ResolvePtcPaths(PtcInstalls& installs, bool view64) {
    for (const std::wstring& p : installs.paths) {
        // A path is skipped when its InstallDir cannot be read in this view or its text names no
        // known version. Both vectors are pushed together, so they stay parallel.
        const auto dir = system_.ReadRegistryString(KeyPath(PtcRootFor(p), p), kInstallDir, view64);
        if (!dir) continue;
        const std::wstring name = PtcVersionNameFor(p);
        if (name.empty()) continue;
        installs.versionNames.push_back(name);
        installs.installDirs.push_back(*dir);
    }
}

PtcInstalls CadDetector::CollectPtcInstalls() {
    PtcInstalls installs;
    for (const wchar_t* root : kPtcRoots) {
        WalkPtcKey(root, std::wstring(), false, 0, installs.paths);
        if (registry_.IsWow64()) WalkPtcKey(root, std::wstring(), true, 0, installs.paths);
    }
    // With no paths found, versionNames and installDirs are left empty.
    if (installs.paths.empty()) return installs;
    ResolvePtcPaths(installs, false);
    // Paths found in either view are read in both views, so one installation can produce two
    // entries.
    if (registry_.IsWow64()) ResolvePtcPaths(installs, true);
    return installs;
}

std::wstring CadDetector::FindXtop(const std::wstring& folder) {
    for (const FolderEntry& entry : cad_.ListFolder(folder)) {
        // Links are skipped, as are the "." and ".." entries, which would lead back up the tree.
        if (entry.isLink || entry.name == L"." || entry.name == L"..") continue;
        if (entry.isFolder) {
            std::wstring found = FindXtop(folder + L"\\" + entry.name);
            if (!found.empty()) return found;
        } else {
            const std::wstring name = Trim(entry.name);
            // The name is trimmed before an exact, case-sensitive comparison, and the returned
            // path is built from the trimmed name.
            if (name == L"xtop.exe") return folder + L"\\" + name;
        }
    }
    return std::wstring();
}

PeMachine CadDetector::PeMachineKind(const std::wstring& program) {
    // Gives the shared PE parser a reader that fetches byte ranges of the program through cad_.
    return dravik::PeMachineKind([&](std::uint64_t offset, std::size_t size) {
        return cad_.ReadFileAt(program, offset, size);
    });
}

}  // namespace dravik
