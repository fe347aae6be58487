/*
 * Implements the updater's system services with Win32 calls: registry values under
 * HKEY_LOCAL_MACHINE, programs started through the shell, file removal and reading, the temp
 * folder, the process list, environment variables, and a timed message pump. Each call opens and
 * closes its own handles, so no state is kept between calls. ProgramFolder gives the folder of the
 * running program.
 */
#include "win_services.h"

#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <cwchar>
#include <vector>

namespace dravik {

namespace {

// Registry strings are read into 255 bytes at most, terminator included.
constexpr DWORD kRegistryStringBytes = 255;

// Empty parameters reach ShellExecuteExW as null.
const wchar_t* OrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

Wow64Answer Win32Services::QueryWow64() {
    using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, PBOOL);
    // Looked up at run time. A kernel32 without the function gets No.
    const FARPROC proc = GetProcAddress(GetModuleHandleW(L"kernel32"), "IsWow64Process");
    if (proc == nullptr) return Wow64Answer::No;
    const auto isWow64Process = reinterpret_cast<IsWow64ProcessFn>(reinterpret_cast<void*>(proc));
    BOOL wow64 = FALSE;
    // The call itself failing is reported apart from a plain No.
    if (!isWow64Process(GetCurrentProcess(), &wow64)) return Wow64Answer::Failed;
    return wow64 ? Wow64Answer::Yes : Wow64Answer::No;
}

std::optional<std::wstring> Win32Services::ReadRegistryString(const std::wstring& keyPath,
                                                              const std::wstring& valueName, bool view64) {
    HKEY key = nullptr;
    // view64 adds the 64-bit view; otherwise the process's own view is read.
    const REGSAM access = KEY_READ | (view64 ? KEY_WOW64_64KEY : 0);
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, access, &key) != ERROR_SUCCESS) return std::nullopt;

    // One character more than asked for stays zero, so the text is always
    // terminated even when the stored value is not.
    wchar_t buffer[kRegistryStringBytes / sizeof(wchar_t) + 1] = {};
    DWORD type = REG_NONE;
    // 255 - 255 % 2 = 254 bytes, which is 127 characters. The buffer holds 128, so its last one
    // stays zero.
    DWORD bytes = kRegistryStringBytes - kRegistryStringBytes % sizeof(wchar_t);
    const LONG status =
        RegQueryValueExW(key, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &bytes);
    RegCloseKey(key);
    // Longer values fail with ERROR_MORE_DATA and are treated like a missing one, as are types
    // that are not strings.
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
    // Stops at the first terminator, or at the bytes actually read when none was stored.
    return std::wstring(buffer, wcsnlen(buffer, bytes / sizeof(wchar_t)));
}

bool Win32Services::RegistryValueExists(const std::wstring& keyPath, const std::wstring& valueName) {
    HKEY key = nullptr;
    // Only the default view is checked, for any value type.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    const LONG status = RegQueryValueExW(key, valueName.c_str(), nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool Win32Services::WriteRegistryString(const std::wstring& keyPath, const std::wstring& valueName,
                                        const std::wstring& text) {
    HKEY key = nullptr;
    // Writes only into an existing key; a missing key gives false.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return false;
    // The terminator is counted: L"abc" is stored as 8 bytes.
    const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    const LONG status =
        RegSetValueExW(key, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool Win32Services::RunAndWait(const std::wstring& program, const std::wstring& parameters, ShowWindowAs show) {
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    // The paths are complete already; no environment variables are expanded
    // in them. A program that does not start is passed over without a box.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_NO_CONSOLE | SEE_MASK_FLAG_LOG_USAGE |
                 SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = program.c_str();
    info.lpParameters = OrNull(parameters);
    // SW_RESTORE shows the program's window normally.
    info.nShow = show == ShowWindowAs::Hidden ? SW_HIDE : SW_RESTORE;
    // Failure means the program did not start.
    if (!ShellExecuteExW(&info)) return false;
    // The shell may handle the file without a new process; then there is nothing to wait for and
    // the call still counts as done.
    if (info.hProcess != nullptr) {
        WaitForSingleObject(info.hProcess, INFINITE);
        CloseHandle(info.hProcess);
    }
    return true;
}

// Returns once the program has started. No handle is kept and nothing is waited for.
bool Win32Services::Start(const std::wstring& program, const std::wstring& parameters) {
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = program.c_str();
    info.lpParameters = OrNull(parameters);
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) != FALSE;
}

bool Win32Services::RemoveFile(const std::wstring& path) {
    // A file that is already gone counts as removed.
    if (DeleteFileW(path.c_str())) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::optional<std::string> Win32Services::ReadFileStart(const std::wstring& path, std::size_t maxBytes) {
    // Shared with the setup program that may still be writing the file.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    // The loop stops at maxBytes, at end of file (got is 0) or on a read error, and returns what
    // was read. A 1000-byte file with maxBytes 4096 gives 1000 bytes.
    std::string text(maxBytes, '\0');
    std::size_t total = 0;
    DWORD got = 0;
    while (total < maxBytes &&
           ReadFile(file, &text[total], static_cast<DWORD>(maxBytes - total), &got, nullptr) && got > 0) {
        total += got;
    }
    CloseHandle(file);
    text.resize(total);
    return text;
}

std::wstring Win32Services::TempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    // On success the length excludes the terminator. A value over MAX_PATH means the buffer was
    // too small, and the empty string stands for failure.
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH) return L"";
    return std::wstring(buffer, length);
}

std::optional<std::vector<std::wstring>> Win32Services::RunningProgramNames() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
    std::vector<std::wstring> names;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        // Only executable names are kept, at most MAX_PATH characters each.
        names.emplace_back(entry.szExeFile, wcsnlen(entry.szExeFile, MAX_PATH));
    }
    CloseHandle(snapshot);
    return names;
}

std::optional<std::wstring> Win32Services::Environment(const std::wstring& name) {
    // Asking with no buffer returns the size needed, terminator included.
    const DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    if (size == 0) {
        if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
        // A zero size without ERROR_ENVVAR_NOT_FOUND is taken as a variable that exists but is
        // empty.
        return std::wstring();
    }
    std::vector<wchar_t> buffer(size);
    const DWORD length = GetEnvironmentVariableW(name.c_str(), buffer.data(), size);
    // A value that grew between the two calls no longer fits and is reported as missing.
    if (length == 0 || length >= size) return std::nullopt;
    return std::wstring(buffer.data(), length);
}

// Keeps the window responsive while waiting. Messages are dispatched until the time has passed,
// with a sleep between rounds until input arrives or the time is up.
void Win32Services::PumpMessagesFor(unsigned milliseconds) {
    const DWORD start = GetTickCount();
    bool quit = false;
    WPARAM quitCode = 0;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // Kept for the message loop that owns it.
                quit = true;
                quitCode = msg.wParam;
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // Unsigned subtraction keeps elapsed right across the wrap of GetTickCount.
        const DWORD elapsed = GetTickCount() - start;
        // With 0 milliseconds, the queue is emptied once and the loop ends.
        if (elapsed >= milliseconds) break;
        // MWMO_INPUTAVAILABLE also wakes for input that is already queued but was not yet seen.
        MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds - elapsed, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    // A WM_QUIT taken from the queue is posted again with its code, so the loop that owns it still
    // ends.
    if (quit) PostQuitMessage(static_cast<int>(quitCode));
}

std::wstring ProgramFolder() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return L"";
        // A length equal to the buffer size means the path was cut. The buffer doubles, from 260
        // to 520 and so on, until the path fits.
        if (length < buffer.size()) {
            std::wstring path(buffer.data(), length);
            // Keeps the trailing backslash. A path without one gives npos + 1 = 0, which is the
            // empty string.
            return path.substr(0, path.find_last_of(L'\\') + 1);
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace dravik
