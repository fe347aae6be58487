/*
 * Maps fixed Windows paths such as "C:\local.hsf" onto files below the developer folder: the
 * Kelvara_Dev_Path setting, or "." when unset or empty. Both public functions split off the drive
 * letter, refuse anything but plain pieces, and return an empty string when refused.
 * FindDeveloperFile passes the rest to ResolveInstallPath. PreviewFilePath builds the path itself,
 * keeps the letter case of an existing drive folder and swaps the extension for ".glb".
 */
#include "DeveloperFiles.h"

#include <dirent.h>
#include <strings.h>

#include "InstallPaths.h"

namespace {

// "X:\rest" -> "X" and "\rest"; false without a drive letter.
bool SplitDrive(const CString& windowsPath, CString& drive, CString& rest) {
    const wchar_t letter = windowsPath.GetAt(0);
    const bool isLetter = (letter >= L'A' && letter <= L'Z') || (letter >= L'a' && letter <= L'z');
    // GetAt gives L'\0' past the end, so a path shorter than two characters fails here without
    // reading out of range.
    if (!isLetter || windowsPath.GetAt(1) != L':') return false;
    drive = windowsPath.Left(1);
    rest = windowsPath.Mid(2);
    // "C:" alone leaves an empty rest and is refused.
    return !rest.IsEmpty();
}

// Plain pieces only: no "." or "..", no drive or stream, no control character.
bool IsPlainPath(const CString& rest) {
    if (rest.Find(L':') >= 0) return false;
    CString piece;
    // Running one index past the end lets GetAt's L'\0' close the last piece.
    for (int i = 0; i <= rest.GetLength(); ++i) {
        const wchar_t c = rest.GetAt(i);
        if (c == L'\0' || c == L'\\' || c == L'/') {
            if (piece == CString(L".") || piece == CString(L"..")) return false;
            piece.Empty();
        } else {
            if (c < 0x20 || c == 0x7f) return false;
            piece += c;
        }
    }
    return true;
}

// The entry of folder whose name equals name ignoring letter case, else name.
std::string DriveFolderName(const std::string& folder, const std::string& name) {
    std::string found = name;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* e = readdir(dir)) {
            // An exact match wins at once; otherwise the last match ignoring case is kept.
            if (name == e->d_name) {
                found = name;
                break;
            }
            if (strcasecmp(name.c_str(), e->d_name) == 0) found = e->d_name;
        }
        closedir(dir);
    }
    return found;
}

}  // namespace

std::string DeveloperFolder() {
    std::string folder;
    if (!GetEnvironmentNoCase("Kelvara_Dev_Path", folder) || folder.empty()) return ".";
    return folder;
}

std::string FindDeveloperFile(const CString& windowsPath) {
    CString drive, rest;
    if (!SplitDrive(windowsPath, drive, rest) || !IsPlainPath(rest)) return {};
    return ResolveInstallPath(DeveloperFolder(), drive + L"\\" + rest);
}

std::string PreviewFilePath(const CString& windowsPath) {
    CString drive, rest;
    if (!SplitDrive(windowsPath, drive, rest) || !IsPlainPath(rest)) return {};
    rest.Replace(L"\\", L"/");
    const int dot = rest.ReverseFind(L'.');
    // Only a dot after the last slash starts an extension: "/a.b/c" is kept whole, while
    // "/local.hsf" becomes "/local".
    if (dot > rest.ReverseFind(L'/')) rest = rest.Left(dot);
    std::string folder = DeveloperFolder();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::string path = folder + "/" + DriveFolderName(folder, drive.utf8());
    std::string tail = rest.utf8();
    while (!tail.empty() && tail.front() == '/') tail.erase(0, 1);
    return path + "/" + tail + ".glb";
}
