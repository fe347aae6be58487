// Drives the updater in its end-to-end tests and prepares what it reads.
// All output goes to standard output as UTF-8 lines.
//   info            "wow64=0|1" and "temp=<temporary folder>"
//   script <file>   runs the steps of the file, one per line:
//
//   regload <file>      registry lines below HKEY_LOCAL_MACHINE, 64-bit view:
//                         "-<key path>"                           delete the key and its subkeys
//                         "<key path>\t<value>\tsz|dword\t<data>"  set a value
//   regget <file>       for each key path in the file: "REG <path>\t<DisplayVersion or ->"
//   cleantemp           delete the *.log files of the temporary folder
//   stale <name>        leave a read-only result file "ResultCode=0" in the temporary folder
//   spawn <program>     start a program that runs on its own (to see whether it gets ended)
//   answer <what>       how to answer the next message box or dialog the updater shows:
//                         ok | cancel | choose <radio id> ok|cancel | browse <folder> | browse-cancel
//                       each dialog is printed as it appears (MESSAGE, VERSION or BROWSE line)
//   start <exe> <s>     start the updater (all within <s> seconds) and wait for its dialog
//   show                print the dialog: SCREEN, SHOWN, TITLE, STATUS, CONTROL, ROW and PROGRESS lines
//   ink                 "INK colour=blue|other underline=yes|no" of the status line as drawn
//   shot <png file>     picture of the dialog as drawn on the screen
//   tick <id>           click a check box: "TICK <id> checked|unchecked|refused Update enabled|disabled|hidden"
//   press <id>          click a button: "PRESS <id> ok|refused"
//   sortby <column>     click the package list's column heading
//   clickstatus         click the status line
//   close               close the dialog from its title bar
//   sleep <ms>          wait, answering dialogs
//   probe               "RESPONSIVE yes|no progress=<position of the progress bar>"
//   finish              wait for the updater to end, answering dialogs; "EXIT <code>" or "TIMEOUT";
//                       "STOPPER started=<n> running=<m>" for the process stopper it started, and
//                       "SPAWNED <name> running|ended" for each spawned program
//
// Every process started here belongs to a job that ends them all when this
// driver ends.
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drive_windows.h"
#include "png_file.h"

using namespace drive;

namespace {

const int kShownControls[] = {IDOK, IDCANCEL, 1000, 1003, 1005, 1018, 1020, 1021,
                              1022, 1023, 1024, 1025, 1026, 1001, 1007, 1015};
constexpr int kStatusLine = 1005;
constexpr int kProgressBar = 1002;
constexpr int kPackageList = 1006;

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

// --- preparing the machine -------------------------------------------------

int Info() {
    BOOL wow64 = FALSE;
    IsWow64Process(GetCurrentProcess(), &wow64);
    Out(std::wstring(L"wow64=") + (wow64 ? L"1" : L"0"));
    Out(L"temp=" + TempFolder());
    return 0;
}

bool RegLoad(const std::wstring& file) {
    for (const std::wstring& line : ReadLines(file)) {
        if (line[0] == L'-') {
            HKEY key = nullptr;
            if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, line.c_str() + 1, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, &key) ==
                ERROR_SUCCESS) {
                RegDeleteTreeW(key, nullptr);
                RegCloseKey(key);
                RegDeleteKeyExW(HKEY_LOCAL_MACHINE, line.c_str() + 1, KEY_WOW64_64KEY, 0);
            }
            continue;
        }
        const auto parts = Split(line, L'\t');
        if (parts.size() != 4) {
            Out(L"bad line: " + line);
            return false;
        }
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, parts[0].c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_64KEY,
                            nullptr, &key, nullptr) != ERROR_SUCCESS) {
            Out(L"cannot create " + parts[0]);
            return false;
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
    return true;
}

void RegGet(const std::wstring& file) {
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
        Out(L"REG " + path + L"\t" + value);
    }
}

void CleanTemp() {
    const std::wstring folder = TempFolder();
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"*.log").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring path = folder + found.cFileName;
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

bool Stale(const std::wstring& name) {
    const std::wstring path = TempFolder() + name;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const char text[] = "[ResponseResult]\r\nResultCode=0\r\n";
    DWORD written = 0;
    WriteFile(file, text, sizeof(text) - 1, &written, nullptr);
    CloseHandle(file);
    if (!SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY)) return false;
    // The test relies on the file resisting deletion.
    if (DeleteFileW(path.c_str())) {
        Out(L"read-only file was deleted");
        return false;
    }
    return true;
}

// --- the updater's session -------------------------------------------------

class Session {
public:
    Session() {
        job_ = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof(limits));
    }
    ~Session() {
        for (const auto& [pid, handle] : stoppers_) CloseHandle(handle);
        for (const auto& spawned : spawned_) CloseHandle(spawned.process);
        if (updater_.hProcess) CloseHandle(updater_.hProcess);
        CloseHandle(job_);  // ends everything started here
    }

    bool Step(const std::wstring& line);

private:
    struct Spawned {
        std::wstring name;
        HANDLE process;
    };

    bool StartProcess(const std::wstring& exe, PROCESS_INFORMATION& process);
    bool Start(const std::wstring& exe, int seconds);
    bool TimeLeft() const { return static_cast<LONG>(deadline_ - GetTickCount()) > 0; }
    bool UpdaterEnded() const { return WaitForSingleObject(updater_.hProcess, 0) == WAIT_OBJECT_0; }
    // Waits up to `ms`, answering dialogs and watching for the stopper;
    // returns early when the updater ends.
    void Wait(DWORD ms);
    void ServeDialogs();
    void Answer(HWND box);
    void NoteStoppers();
    void Sync() const;
    void Show();
    void Ink();
    void Shot(const std::wstring& path);
    void Tick(int id);
    void Press(int id);
    void Finish();

    HANDLE job_ = nullptr;
    PROCESS_INFORMATION updater_ = {};
    HWND dialog_ = nullptr;
    DWORD deadline_ = 0;
    std::deque<std::wstring> answers_;
    std::set<HWND> served_;
    std::map<DWORD, HANDLE> stoppers_;
    std::vector<Spawned> spawned_;
};

bool Session::StartProcess(const std::wstring& exe, PROCESS_INFORMATION& process) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    std::wstring command = L"\"" + exe + L"\"";
    if (!CreateProcessW(exe.c_str(), &command[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &process)) {
        Out(L"cannot start " + exe);
        return false;
    }
    AssignProcessToJobObject(job_, process.hProcess);
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    return true;
}

bool Session::Start(const std::wstring& exe, int seconds) {
    deadline_ = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
    if (!StartProcess(exe, updater_)) return false;
    while (dialog_ == nullptr && TimeLeft() && !UpdaterEnded()) {
        for (HWND candidate : DialogsOf(updater_.dwProcessId)) {
            if (GetDlgItem(candidate, kProgressBar) != nullptr) dialog_ = candidate;
        }
        if (dialog_ == nullptr) Sleep(50);
    }
    if (dialog_ == nullptr) {
        Out(L"NODIALOG");
        return false;
    }
    Sync();
    return true;
}

void Session::Sync() const {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(dialog_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
}

void Session::NoteStoppers() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (lstrcmpiW(entry.szExeFile, L"Pelmet.exe") != 0 || stoppers_.count(entry.th32ProcessID)) continue;
        const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID);
        if (process != nullptr) stoppers_[entry.th32ProcessID] = process;
    }
    CloseHandle(snapshot);
}

void Session::Wait(DWORD ms) {
    const DWORD until = GetTickCount() + ms;
    while (static_cast<LONG>(until - GetTickCount()) > 0 && TimeLeft()) {
        NoteStoppers();
        ServeDialogs();
        if (WaitForSingleObject(updater_.hProcess, 100) == WAIT_OBJECT_0) return;
    }
}

void Session::ServeDialogs() {
    for (HWND box : DialogsOf(updater_.dwProcessId)) {
        if (box == dialog_ || served_.count(box)) continue;
        served_.insert(box);
        Answer(box);
    }
}

void Session::Answer(HWND box) {
    Out(Describe(box));
    std::wstring answer;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    const BoxKind kind = KindOf(box);
    auto click = [box](int id) {
        const HWND button = GetDlgItem(box, id);
        if (Usable(button)) {
            PostMessageW(button, BM_CLICK, 0, 0);
        } else {
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        }
    };
    const auto words = Split(answer, L' ');
    if (words[0] == L"ok") {
        click(IDOK);
    } else if (words[0] == L"cancel" || words[0] == L"browse-cancel") {
        click(IDCANCEL);
    } else if (words[0] == L"choose" && words.size() == 3 && kind == BoxKind::Version) {
        const HWND radio = GetDlgItem(box, _wtoi(words[1].c_str()));
        if (Usable(radio)) {
            SendMessageW(radio, BM_CLICK, 0, 0);
        } else {
            Out(L"CHOOSE refused " + words[1]);
        }
        click(words[2] == L"ok" ? IDOK : IDCANCEL);
    } else if (words[0] == L"browse" && words.size() > 1 && kind == BoxKind::FolderBrowser) {
        // The browser may still be filling its tree when it shows: select
        // again until the folder's own item is the selected one.
        const std::wstring folder = answer.substr(7);
        const std::wstring name = folder.substr(folder.find_last_of(L'\\') + 1);
        std::wstring selected;
        for (int attempt = 0; attempt < 30; ++attempt) {
            selected = SelectFolder(updater_.hProcess, box, folder);
            if (lstrcmpiW(selected.c_str(), name.c_str()) == 0) break;
            Sleep(100);
        }
        Out(L"SELECTED " + selected);
        click(IDOK);
    } else {
        Out(L"UNANSWERED");
        click(kind == BoxKind::Message ? IDOK : IDCANCEL);
    }
}

void Session::Show() {
    Sync();
    Out(L"SCREEN");
    Out(std::wstring(L"SHOWN ") + (IsWindowVisible(dialog_) ? L"yes" : L"no"));
    Out(L"TITLE " + TextOf(dialog_));
    Out(L"STATUS " + TextOf(GetDlgItem(dialog_, kStatusLine)));
    for (int id : kShownControls) Out(L"CONTROL " + ControlLine(dialog_, id));
    const HWND list = GetDlgItem(dialog_, kPackageList);
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        Out(L"ROW " + CellText(updater_.hProcess, list, row, 0) + L"\t" + CellText(updater_.hProcess, list, row, 1));
    }
    Out(L"PROGRESS " + std::to_wstring(SendDlgItemMessageW(dialog_, kProgressBar, PBM_GETPOS, 0, 0)));
}

// Brings the dialog's drawing up to date before it is looked at.
void Repaint(HWND dialog) {
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    Sleep(300);
    SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
}

void Session::Ink() {
    Repaint(dialog_);
    RECT area;
    GetWindowRect(GetDlgItem(dialog_, kStatusLine), &area);
    const Picture picture = Capture(area);
    int blue = 0, longestRun = 0;
    for (int y = 0; y < picture.height; ++y) {
        int run = 0;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
            const bool isBlue = p[2] >= 200 && p[0] <= 80 && p[1] <= 80;
            blue += isBlue;
            run = isBlue ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    // Strokes of the letters are a few pixels long; an underline runs along
    // the whole text.
    Out(std::wstring(L"INK colour=") + (blue >= 20 ? L"blue" : L"other") +
        L" underline=" + (longestRun >= 40 ? L"yes" : L"no"));
}

void Session::Shot(const std::wstring& path) {
    Repaint(dialog_);
    RECT area;
    GetWindowRect(dialog_, &area);
    const Picture picture = Capture(area);
    Out(WritePng(path, picture.width, picture.height, picture.rgb) ? L"SHOT ok" : L"SHOT failed");
}

void Session::Tick(int id) {
    const HWND box = GetDlgItem(dialog_, id);
    std::wstring state = L"refused";
    if (Usable(box)) {
        SendMessageW(box, BM_CLICK, 0, 0);
        state = SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED ? L"checked" : L"unchecked";
    }
    const HWND update = GetDlgItem(dialog_, IDOK);
    const wchar_t* updateState = !IsWindowVisible(update) ? L"hidden" : IsWindowEnabled(update) ? L"enabled" : L"disabled";
    Out(L"TICK " + std::to_wstring(id) + L" " + state + L" Update " + updateState);
}

void Session::Press(int id) {
    const HWND button = GetDlgItem(dialog_, id);
    // Posted: the click may open a message box or run the whole update.
    const bool usable = Usable(button);
    if (usable) PostMessageW(button, BM_CLICK, 0, 0);
    Out(L"PRESS " + std::to_wstring(id) + (usable ? L" ok" : L" refused"));
}

void Session::Finish() {
    while (TimeLeft() && !UpdaterEnded()) Wait(1000);
    if (!UpdaterEnded()) {
        Out(L"TIMEOUT");
        return;
    }
    DWORD code = 0;
    GetExitCodeProcess(updater_.hProcess, &code);
    Out(L"EXIT " + std::to_wstring(code));

    // The stopper ends about a second after the updater.
    int running = 0;
    for (const auto& [pid, process] : stoppers_) running += WaitForSingleObject(process, 10000) != WAIT_OBJECT_0;
    Out(L"STOPPER started=" + std::to_wstring(stoppers_.size()) + L" running=" + std::to_wstring(running));
    for (const Spawned& spawned : spawned_) {
        const bool ended = WaitForSingleObject(spawned.process, 0) == WAIT_OBJECT_0;
        Out(L"SPAWNED " + spawned.name + (ended ? L" ended" : L" running"));
    }
}

bool Session::Step(const std::wstring& line) {
    const auto space = line.find(L' ');
    const std::wstring step = line.substr(0, space);
    const std::wstring rest = space == std::wstring::npos ? L"" : line.substr(space + 1);
    const bool started = dialog_ != nullptr;

    if (step == L"regload") return RegLoad(rest);
    if (step == L"regget") {
        RegGet(rest);
        return true;
    }
    if (step == L"cleantemp") {
        CleanTemp();
        return true;
    }
    if (step == L"stale") return Stale(rest);
    if (step == L"answer") {
        answers_.push_back(rest);
        return true;
    }
    if (step == L"spawn") {
        PROCESS_INFORMATION process = {};
        if (!StartProcess(rest, process)) return false;
        spawned_.push_back({rest.substr(rest.find_last_of(L'\\') + 1), process.hProcess});
        return true;
    }
    if (step == L"start") {
        const auto parts = Split(rest, L' ');
        return parts.size() == 2 && Start(parts[0], _wtoi(parts[1].c_str()));
    }
    if (!started) {
        Out(L"no dialog for: " + line);
        return false;
    }
    if (step == L"finish") {
        Finish();
        return true;
    }
    if (UpdaterEnded()) {
        Out(L"ENDED before: " + line);
        return true;
    }
    if (step == L"show") {
        Show();
    } else if (step == L"ink") {
        Ink();
    } else if (step == L"shot") {
        Shot(rest);
    } else if (step == L"tick") {
        Tick(_wtoi(rest.c_str()));
    } else if (step == L"press") {
        Press(_wtoi(rest.c_str()));
        Wait(100);
    } else if (step == L"sortby") {
        if (!ClickHeading(updater_.hProcess, GetDlgItem(dialog_, kPackageList), _wtoi(rest.c_str()))) {
            Out(L"SORTBY failed");
        }
    } else if (step == L"clickstatus") {
        // A click on a static line that notifies its parent; nothing modal follows.
        const HWND status = GetDlgItem(dialog_, kStatusLine);
        SendMessageW(status, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageW(status, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    } else if (step == L"close") {
        PostMessageW(dialog_, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (step == L"sleep") {
        Wait(static_cast<DWORD>(_wtoi(rest.c_str())));
    } else if (step == L"probe") {
        DWORD_PTR result = 0;
        const bool answered = SendMessageTimeoutW(dialog_, WM_NULL, 0, 0, SMTO_NORMAL, 3000, &result) != 0;
        Out(std::wstring(L"RESPONSIVE ") + (answered ? L"yes" : L"no") + L" progress=" +
            std::to_wstring(SendDlgItemMessageW(dialog_, kProgressBar, PBM_GETPOS, 0, 0)));
    } else {
        Out(L"unknown step: " + line);
        return false;
    }
    return true;
}

int RunScript(const std::wstring& file) {
    Session session;
    for (const std::wstring& line : ReadLines(file)) {
        if (!session.Step(line)) {
            Out(L"FAILED " + line);
            return 2;
        }
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"info") return Info();
    if (mode == L"script" && argc == 3) return RunScript(argv[2]);
    Out(L"usage: dravik_drive info|script FILE");
    return 2;
}
