// Stands in for a setup or patch program in the updater's end-to-end tests.
// Appends "<its own path>|<its arguments>" to the file named by the
// environment variable DRAVIK_FAKE_LOG, then acts as told by the file
// "<its own path>.behave", if there is one:
//   result N   write an InstallShield result file with ResultCode=N (default 0)
//   half N     write the file up to "ResultCode=", then the whole file 1.5 s later
//   noresult   write no result file
//   hang       never end
// The result file is the path after /f2 on the command line.
#include <windows.h>

#include <string>

namespace {

std::wstring OwnPath() {
    wchar_t buffer[MAX_PATH * 2] = {};
    GetModuleFileNameW(nullptr, buffer, MAX_PATH * 2);
    return buffer;
}

std::wstring Arguments() {
    const wchar_t* line = GetCommandLineW();
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"') ++line;
        if (*line) ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t') ++line;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    return line;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &out[0], size, nullptr, nullptr);
    return out;
}

void WriteWhole(const std::wstring& path, const std::string& text, DWORD disposition, DWORD access) {
    const HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

std::string ReadAll(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    char buffer[256] = {};
    DWORD got = 0;
    ReadFile(file, buffer, sizeof(buffer) - 1, &got, nullptr);
    CloseHandle(file);
    return std::string(buffer, got);
}

std::wstring ResultPath(const std::wstring& arguments) {
    const auto at = arguments.find(L"/f2\"");
    if (at == std::wstring::npos) return {};
    const auto begin = at + 4;
    const auto end = arguments.find(L'"', begin);
    return end == std::wstring::npos ? std::wstring() : arguments.substr(begin, end - begin);
}

}  // namespace

int wmain() {
    const std::wstring self = OwnPath();
    const std::wstring arguments = Arguments();

    wchar_t log[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"DRAVIK_FAKE_LOG", log, MAX_PATH) > 0) {
        // One write per line, so that programs running side by side do not mix their lines.
        WriteWhole(log, Utf8(self + L"|" + arguments) + "\r\n", OPEN_ALWAYS, FILE_APPEND_DATA);
    }

    std::string behaviour = ReadAll(self + L".behave");
    while (!behaviour.empty() && (behaviour.back() == '\n' || behaviour.back() == '\r' || behaviour.back() == ' ')) {
        behaviour.pop_back();
    }
    if (behaviour == "hang") {
        for (;;) Sleep(1000);
    }

    const std::wstring result = ResultPath(arguments);
    if (result.empty() || behaviour == "noresult") return 0;
    std::string code = "0";
    if (behaviour.rfind("result ", 0) == 0) code = behaviour.substr(7);
    Sleep(200);
    if (behaviour.rfind("half ", 0) == 0) {
        code = behaviour.substr(5);
        WriteWhole(result, "[ResponseResult]\r\nResultCode=", CREATE_ALWAYS, GENERIC_WRITE);
        Sleep(1500);
    }
    WriteWhole(result, "[ResponseResult]\r\nResultCode=" + code + "\r\n", CREATE_ALWAYS, GENERIC_WRITE);
    return 0;
}
