#include "win32_process_table.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstdlib>

namespace pelmet {
namespace {

std::string ToUtf8(const wchar_t* text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) return std::string();
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &result[0], bytes, nullptr, nullptr);
    result.resize(static_cast<std::size_t>(bytes - 1));
    return result;
}

}  // namespace

bool Win32ProcessTable::Snapshot(std::vector<ProcessEntry>& out) {
    out.clear();
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return false;
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snap, &entry); more; more = Process32NextW(snap, &entry)) {
        entry.szExeFile[MAX_PATH - 1] = L'\0';
        out.push_back(ProcessEntry{entry.th32ProcessID, ToUtf8(entry.szExeFile)});
        entry.dwSize = sizeof(entry);
    }
    CloseHandle(snap);
    return true;
}

std::uintptr_t Win32ProcessTable::OpenForTerminate(std::uint32_t pid) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, pid);
    return reinterpret_cast<std::uintptr_t>(process);  // NULL when it failed
}

void Win32ProcessTable::TerminateAndClose(std::uintptr_t handle) {
    HANDLE process = reinterpret_cast<HANDLE>(handle);
    TerminateProcess(process, 0);
    CloseHandle(process);
}

void Win32StopperHost::SleepMs(unsigned ms) { Sleep(ms); }

void Win32StopperHost::Pause() { std::system("PAUSE"); }

}  // namespace pelmet
