// Drives the updater in its end-to-end tests and prepares what it reads.
// All output goes to standard output as UTF-8 lines.
//   info                    "wow64=0|1" and "temp=<temporary folder>"
//   regload <file>          apply registry lines below HKEY_LOCAL_MACHINE, 64-bit view:
//                             "-<key path>"                          delete the key
//                             "<key path>\t<value>\tsz|dword\t<data>" set a value
//   regget <file>           for each key path in the file: "<path>\t<DisplayVersion or ->"
//   cleantemp               delete the *.log files of the temporary folder
//   stale <name>            leave a read-only result file "ResultCode=0" in the temporary folder
//   run <exe> <seconds> click|look
//       start the updater in a job object that ends every process it started
//       when this driver ends; print its title, status line, Update state and
//       listed packages; then press Update (click) or close it (look); answer
//       and print each message box; print "EXIT <code>" or "TIMEOUT".
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &out[0], size, nullptr, nullptr);
    return out;
}

std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &out[0], size);
    return out;
}

void Out(const std::wstring& line) {
    const std::string bytes = Utf8(line) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::vector<std::wstring> ReadLines(const std::wstring& path) {
    std::vector<std::wstring> lines;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return lines;
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);
    std::string::size_type start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(Wide(line));
        start = end + 1;
    }
    return lines;
}

std::vector<std::wstring> Split(const std::wstring& line, wchar_t separator) {
    std::vector<std::wstring> parts;
    std::wstring::size_type start = 0;
    for (;;) {
        const auto at = line.find(separator, start);
        parts.push_back(line.substr(start, at == std::wstring::npos ? std::wstring::npos : at - start));
        if (at == std::wstring::npos) return parts;
        start = at + 1;
    }
}

std::wstring TempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, buffer);
    return buffer;
}

int Info() {
    BOOL wow64 = FALSE;
    IsWow64Process(GetCurrentProcess(), &wow64);
    Out(std::wstring(L"wow64=") + (wow64 ? L"1" : L"0"));
    Out(L"temp=" + TempFolder());
    return 0;
}

int RegLoad(const std::wstring& file) {
    for (const std::wstring& line : ReadLines(file)) {
        if (line[0] == L'-') {
            RegDeleteKeyExW(HKEY_LOCAL_MACHINE, line.c_str() + 1, KEY_WOW64_64KEY, 0);
            continue;
        }
        const auto parts = Split(line, L'\t');
        if (parts.size() != 4) {
            Out(L"bad line: " + line);
            return 2;
        }
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, parts[0].c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_64KEY,
                            nullptr, &key, nullptr) != ERROR_SUCCESS) {
            Out(L"cannot create " + parts[0]);
            return 2;
        }
        if (parts[2] == L"dword") {
            const DWORD value = wcstoul(parts[3].c_str(), nullptr, 10);
            RegSetValueExW(key, parts[1].c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
        } else {
            RegSetValueExW(key, parts[1].c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(parts[3].c_str()),
                           static_cast<DWORD>((parts[3].size() + 1) * sizeof(wchar_t)));
        }
        RegCloseKey(key);
    }
    return 0;
}

int RegGet(const std::wstring& file) {
    for (const std::wstring& path : ReadLines(file)) {
        std::wstring value = L"-";
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key) == ERROR_SUCCESS) {
            wchar_t buffer[512] = {};
            DWORD bytes = sizeof(buffer) - sizeof(wchar_t);
            DWORD type = 0;
            if (RegQueryValueExW(key, L"DisplayVersion", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &bytes) ==
                    ERROR_SUCCESS &&
                type == REG_SZ) {
                value = buffer;
            }
            RegCloseKey(key);
        }
        Out(path + L"\t" + value);
    }
    return 0;
}

int CleanTemp() {
    const std::wstring folder = TempFolder();
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"*.log").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        const std::wstring path = folder + found.cFileName;
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return 0;
}

int Stale(const std::wstring& name) {
    const std::wstring path = TempFolder() + name;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    const char text[] = "[ResponseResult]\r\nResultCode=0\r\n";
    DWORD written = 0;
    WriteFile(file, text, sizeof(text) - 1, &written, nullptr);
    CloseHandle(file);
    if (!SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY)) return 2;
    // The test relies on the file resisting deletion.
    if (DeleteFileW(path.c_str())) {
        Out(L"read-only file was deleted");
        return 2;
    }
    return 0;
}

// --- run ------------------------------------------------------------------

struct ProcessWindows {
    DWORD process;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM data) {
    auto* windows = reinterpret_cast<ProcessWindows*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == windows->process) windows->found.push_back(window);
    return TRUE;
}

std::vector<HWND> DialogsOf(DWORD process) {
    ProcessWindows windows{process, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    std::vector<HWND> dialogs;
    for (HWND window : windows.found) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (std::wstring(name) == L"#32770" && IsWindowVisible(window)) dialogs.push_back(window);
    }
    return dialogs;
}

std::wstring TextOf(HWND window) {
    wchar_t buffer[1024] = {};
    GetWindowTextW(window, buffer, 1024);
    return buffer;
}

BOOL CALLBACK CollectStaticText(HWND child, LPARAM data) {
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (lstrcmpiW(name, L"Static") == 0) {
        const std::wstring text = TextOf(child);
        if (!text.empty()) *reinterpret_cast<std::wstring*>(data) += text;
    }
    return TRUE;
}

// Text of one list view cell of another process.
std::wstring CellText(HANDLE process, HWND list, int item, int subItem) {
    const SIZE_T textChars = 512;
    void* remote = VirtualAllocEx(process, nullptr, sizeof(LVITEMW) + textChars * sizeof(wchar_t),
                                  MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote == nullptr) return L"?";
    LVITEMW cell = {};
    cell.iSubItem = subItem;
    cell.cchTextMax = textChars;
    cell.pszText = reinterpret_cast<LPWSTR>(static_cast<char*>(remote) + sizeof(LVITEMW));
    WriteProcessMemory(process, remote, &cell, sizeof(cell), nullptr);
    SendMessageW(list, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(remote));
    wchar_t text[textChars] = {};
    ReadProcessMemory(process, cell.pszText, text, sizeof(text) - sizeof(wchar_t), nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return text;
}

int Run(const std::wstring& exe, int seconds, bool click) {
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof(limits));

    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    std::wstring command = L"\"" + exe + L"\"";
    if (!CreateProcessW(exe.c_str(), &command[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &process)) {
        Out(L"cannot start " + exe);
        return 2;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);

    const DWORD deadline = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
    auto timeLeft = [&] { return static_cast<LONG>(deadline - GetTickCount()) > 0; };

    HWND dialog = nullptr;
    while (dialog == nullptr && timeLeft()) {
        for (HWND candidate : DialogsOf(process.dwProcessId)) {
            if (GetDlgItem(candidate, 1002) != nullptr) dialog = candidate;
        }
        if (dialog == nullptr) {
            if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) break;
        }
    }
    if (dialog != nullptr) {
        Sleep(200);  // let the dialog finish its initialisation
        Out(L"TITLE " + TextOf(dialog));
        Out(L"STATUS " + TextOf(GetDlgItem(dialog, 1005)));
        const HWND update = GetDlgItem(dialog, IDOK);
        const bool enabled = IsWindowEnabled(update) != FALSE;
        Out(std::wstring(L"UPDATE ") + (enabled ? L"enabled" : L"disabled"));
        const HWND list = GetDlgItem(dialog, 1006);
        const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < rows; ++row) {
            Out(L"ROW " + CellText(process.hProcess, list, row, 0) + L"\t" +
                CellText(process.hProcess, list, row, 1));
        }
        if (click && enabled) {
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(update));
        } else {
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
    }

    std::set<HWND> answered;
    while (timeLeft()) {
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) {
            DWORD code = 0;
            GetExitCodeProcess(process.hProcess, &code);
            Out(L"EXIT " + std::to_wstring(code));
            CloseHandle(process.hProcess);
            CloseHandle(job);
            return 0;
        }
        for (HWND box : DialogsOf(process.dwProcessId)) {
            if (box == dialog || GetDlgItem(box, 1002) != nullptr || answered.count(box)) continue;
            std::wstring text;
            EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&text));
            Out(L"MESSAGE " + text);
            answered.insert(box);
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }
    }
    Out(L"TIMEOUT");
    CloseHandle(process.hProcess);
    CloseHandle(job);  // ends the updater and everything it started
    return 3;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"info") return Info();
    if (mode == L"regload" && argc == 3) return RegLoad(argv[2]);
    if (mode == L"regget" && argc == 3) return RegGet(argv[2]);
    if (mode == L"cleantemp") return CleanTemp();
    if (mode == L"stale" && argc == 3) return Stale(argv[2]);
    if (mode == L"run" && argc == 5) return Run(argv[2], _wtoi(argv[3]), std::wstring(argv[4]) == L"click");
    Out(L"usage: dravik_drive info|regload F|regget F|cleantemp|stale NAME|run EXE SECONDS click|look");
    return 2;
}
