/*
 * Implements Win32CadServices's registry, file and folder-dialog queries on the Win32 API. Every
 * registry call opens its key afresh through ReadKey, read-only below HKEY_LOCAL_MACHINE, and
 * closes it on scope exit; file reads own their handle through FileHandle the same way. A key,
 * file or folder that does not open gives false, nothing or an empty result, not an error.
 */
#include "cad_services_win32.h"

#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

namespace dravik {

namespace {

// Key names are at most 255 characters.
constexpr DWORD kKeyNameChars = 256;

// An open registry key below HKEY_LOCAL_MACHINE, closed when it goes.
class ReadKey {
public:
    ReadKey(const std::wstring& path, bool view64) {
        // Without KEY_WOW64_64KEY, a 32-bit program on 64-bit Windows sees the 32-bit registry
        // view.
        const REGSAM access = KEY_READ | (view64 ? KEY_WOW64_64KEY : 0);
        // key_ is reset on failure so that get() reports the failure and the destructor closes
        // nothing.
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~ReadKey() {
        if (key_) RegCloseKey(key_);
    }
    // Copying is deleted so that one handle is never closed twice.
    ReadKey(const ReadKey&) = delete;
    ReadKey& operator=(const ReadKey&) = delete;
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

class FileHandle {
public:
    // Takes ownership; INVALID_HANDLE_VALUE, which CreateFileW returns on failure, means there is
    // no handle.
    explicit FileHandle(HANDLE h) : h_(h) {}
    ~FileHandle() {
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return h_; }

private:
    HANDLE h_;
};

}  // namespace

bool Win32CadServices::RegistryKeyOpens(const std::wstring& keyPath, bool view64) {
    // The temporary key is closed at the end of this expression.
    return ReadKey(keyPath, view64).get() != nullptr;
}

bool Win32CadServices::RegistryHasValue(const std::wstring& keyPath, const std::wstring& valueName,
                                        bool view64) {
    ReadKey key(keyPath, view64);
    // Null type, data and size pointers ask only whether the value exists, whatever its type.
    return key.get() &&
           RegQueryValueExW(key.get(), valueName.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

std::optional<std::vector<std::wstring>> Win32CadServices::RegistrySubkeys(const std::wstring& keyPath,
                                                                           bool view64) {
    ReadKey key(keyPath, view64);
    if (!key.get()) return std::nullopt;
    std::vector<std::wstring> names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[kKeyNameChars];
        DWORD chars = kKeyNameChars;
        // chars goes in as the buffer size and comes back as the name's length without the
        // terminator.
        const LONG status = RegEnumKeyExW(key.get(), index, name, &chars, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_MORE_DATA) continue;  // longer than any key name may be
        if (status != ERROR_SUCCESS) break;       // no more items, or the key went away
        names.emplace_back(name, chars);
    }
    return names;
}

bool Win32CadServices::FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // Directories do not count, and any failure to read the attributes counts as a missing file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<FolderEntry> Win32CadServices::ListFolder(const std::wstring& folder) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW data;
    // "*.*" matches every name. A folder that does not open gives the same empty list as an empty
    // folder.
    HANDLE find = FindFirstFileW((folder + L"\\*.*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return entries;
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        // The reparse flag is kept so callers can tell links and junctions from plain folders.
        entries.push_back({name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                           (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return entries;
}

std::optional<std::string> Win32CadServices::ReadFileAt(const std::wstring& path, std::uint64_t offset,
                                                        std::size_t size) {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) return std::nullopt;
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    // A failed seek gives an empty string, which readers take as "the file ended", unlike nothing,
    // which means the file did not open.
    if (!SetFilePointerEx(file.get(), at, nullptr, FILE_BEGIN)) return std::string();
    std::string bytes(size, '\0');
    std::size_t filled = 0;
    // ReadFile may return fewer bytes than asked. The loop stops when the buffer is full, when a
    // read fails, or when a read returns 0 at end of file.
    while (filled < size) {
        DWORD got = 0;
        if (!ReadFile(file.get(), &bytes[filled], static_cast<DWORD>(size - filled), &got, nullptr) || got == 0)
            break;
        filled += got;
    }
    // Shrinking to the bytes actually read makes a short answer mark the file's end.
    bytes.resize(filled);
    return bytes;
}

std::wstring Win32CadServices::BrowseForFolder(const std::wstring& title) {
    // The new dialog style needs OLE on this thread.
    const bool oleStarted = SUCCEEDED(OleInitialize(nullptr));
    BROWSEINFOW info = {};
    info.hwndOwner = nullptr;
    info.pidlRoot = nullptr;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
    std::wstring folder;
    // Cancel returns null and leaves the result empty. The item list is freed whether or not the
    // path converts.
    if (PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info)) {
        wchar_t path[MAX_PATH] = {};
        // An item that is not a file system folder fails to convert and leaves the result empty.
        if (SHGetPathFromIDListW(chosen, path)) folder = path;
        CoTaskMemFree(chosen);
    }
    if (oleStarted) OleUninitialize();
    return folder;
}

}  // namespace dravik
