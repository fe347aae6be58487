// Windows-style paths below the install root, resolved on a case-sensitive
// file system.
#include "InstallPaths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <vector>

// The process environment, scanned directly to find names that differ only in case.
extern char** environ;

namespace {

// Folds only ASCII capitals; every other byte, UTF-8 sequences included, must match exactly.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
}

// stat follows symbolic links, so a link to a folder counts as a folder.
bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Splits at '\' and '/', dropping empty pieces (leading, trailing and doubled
// separators). False when a piece could lead outside the folder it names.
bool SplitWindowsPath(const std::string& path, std::vector<std::string>& pieces) {
    std::string piece;
    auto flush = [&]() -> bool {
        if (piece.empty()) return true;
        if (piece == "." || piece == "..") return false;
        pieces.push_back(piece);
        piece.clear();
        return true;
    };
    for (char c : path) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '/') {
            if (!flush()) return false;
        } else if (c == ':' || u < 0x20 || u == 0x7f) {
            return false;
        } else {
            piece += c;
        }
    }
    return flush();
}

// The entry of `dir` named `name` ignoring letter case; the exact name first,
// then the first match in name order, so the choice does not depend on the
// order the file system lists entries in.
bool FindEntry(const std::string& dir, const std::string& name, std::string& found) {
    struct stat st;
    // lstat finds the exact name even when it is a dangling link; the caller's type check then
    // decides.
    if (::lstat((dir + "/" + name).c_str(), &st) == 0) {
        found = name;
        return true;
    }
    DIR* d = ::opendir(dir.c_str());
    if (!d) return false;
    std::vector<std::string> matches;
    while (const dirent* e = ::readdir(d)) {
        const std::string entry = e->d_name;
        if (entry != "." && entry != ".." && EqualNoCase(entry, name)) matches.push_back(entry);
    }
    ::closedir(d);
    if (matches.empty()) return false;
    // Ordering is by byte value: with "Data" and "data" on disk and "DATA" asked for, "Data" wins.
    found = *std::min_element(matches.begin(), matches.end());
    return true;
}

}  // namespace

// Tries the exact name first. Otherwise it takes the first environment entry whose name matches
// ignoring case, in the order environ lists them. A null or empty name gives false and leaves
// value untouched.
bool GetEnvironmentNoCase(const char* name, std::string& value) {
    if (!name || !*name) return false;
    if (const char* exact = std::getenv(name)) {
        value = exact;
        return true;
    }
    const std::string wanted = name;
    for (char** env = environ; env && *env; ++env) {
        const char* eq = std::strchr(*env, '=');
        if (!eq) continue;
        if (EqualNoCase(std::string(static_cast<const char*>(*env), eq), wanted)) {
            value = eq + 1;
            return true;
        }
    }
    return false;
}

std::string InstallRoot() {
    std::string root;
    // Empty when the variable is not set.
    return GetEnvironmentNoCase("Corvane_Path_TRV", root) ? root : std::string();
}

// Walks the relative path below root one piece at a time, matching each piece ignoring case. Every
// inner piece must be a folder and the last piece a regular file. The result is empty on any
// failure, so a caller never gets a partial path. Example: root "/opt/k/" and "Fonts\glyph.sat"
// give "/opt/k/fonts/Glyph.sat" when those are the names on disk.
std::string ResolveInstallPath(const std::string& root, const CString& relative) {
    if (root.empty() || !IsDirectory(root)) return {};
    const std::string text = relative.utf8();
    if (text.empty() || text.back() == '\\' || text.back() == '/') return {};  // names a folder
    std::vector<std::string> pieces;
    if (!SplitWindowsPath(text, pieces) || pieces.empty()) return {};
    std::string path = root;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string entry;
        if (!FindEntry(path, pieces[i], entry)) return {};
        // Avoids a doubled slash when the root is "/".
        path = (path == "/" ? std::string() : path) + "/" + entry;
        const bool last = i + 1 == pieces.size();
        if (last ? !IsRegularFile(path) : !IsDirectory(path)) return {};
    }
    return path;
}

std::string ResolveInstallPath(const CString& relative) {
    return ResolveInstallPath(InstallRoot(), relative);
}

// Rejects an empty stem, any "..", separators, a colon and control characters, so that the stem
// stays a single name inside its folder.
bool IsPlainTemplateStem(const CString& stem) {
    if (stem.IsEmpty() || stem.Find(L"..") >= 0) return false;
    for (int i = 0; i < stem.GetLength(); ++i) {
        const wchar_t c = stem.GetAt(i);
        if (c == L'\\' || c == L'/' || c == L':' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

CString TemplatePath(const wchar_t* folder, const CString& stem) {
    // The folder text is joined to the stem directly, so it needs its own trailing separator. The
    // result is empty when the file is not found.
    if (!folder || !IsPlainTemplateStem(stem)) return CString();
    const std::string path = ResolveInstallPath(CString(folder) + stem + L".stp");
    return path.empty() ? CString() : CString(path.c_str());
}
