// In-memory stand-in for the updater's operating-system services and dialog:
// a registry that redirects like 64-bit Windows does for 32-bit programs,
// programs that are recorded instead of started, files, environment, and a
// clock that only moves when the updater pumps messages.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "system_services.h"

namespace dravik::testing {

class FakeServices : public SystemServices, public UpdaterView {
public:
    // --- set-up -----------------------------------------------------------
    Wow64Answer wow64 = Wow64Answer::Yes;
    std::wstring temp = L"C:\\Tmp\\";
    std::map<std::wstring, std::wstring> environment;
    std::set<std::wstring> missingPrograms;    // cannot be started
    std::set<std::wstring> lockedFiles;        // cannot be deleted
    std::map<std::wstring, std::string> files;
    // File names of the running processes; nothing when the list cannot be taken.
    std::optional<std::vector<std::wstring>> processes = std::vector<std::wstring>();

    // What a started program writes to its result file (the path after
    // /f2): each text replaces the file after that many half-second waits.
    // Programs not listed write "ResultCode=0" at the first wait; an empty
    // plan writes nothing.
    using ResultPlan = std::vector<std::pair<int, std::string>>;
    std::map<std::wstring, ResultPlan> resultPlans;

    // Registry values in the physical node where Windows keeps them.
    void SetValue(const std::wstring& physicalKey, const std::wstring& name, const std::wstring& text,
                  bool isString = true);
    void CreateKey(const std::wstring& physicalKey) { keys_[physicalKey]; }
    std::optional<std::wstring> ValueOf(const std::wstring& physicalKey, const std::wstring& name) const;

    // --- what happened ----------------------------------------------------
    // One line per program: "shown <program> <params>", "hidden ...",
    // "start ...".
    std::vector<std::wstring> runs;
    // "<physical key> = <text>" for every value set.
    std::vector<std::wstring> writes;
    // Every registry read: the path asked for and the view flag.
    std::vector<std::pair<std::wstring, bool>> reads;
    std::vector<std::wstring> messages;
    std::vector<int> progress;
    int hideCalls = 0;
    long long waitedMs = 0;
    // Whether the file existed when each program was started.
    std::map<std::wstring, bool> fileExistedAtStart;

    // --- SystemServices ----------------------------------------------------
    Wow64Answer QueryWow64() override { return wow64; }
    std::optional<std::wstring> ReadRegistryString(const std::wstring& keyPath, const std::wstring& valueName,
                                                   bool view64) override;
    bool RegistryValueExists(const std::wstring& keyPath, const std::wstring& valueName) override;
    bool WriteRegistryString(const std::wstring& keyPath, const std::wstring& valueName,
                             const std::wstring& text) override;
    bool RunAndWait(const std::wstring& program, const std::wstring& parameters, ShowWindowAs show) override;
    bool Start(const std::wstring& program, const std::wstring& parameters) override;
    bool RemoveFile(const std::wstring& path) override;
    std::optional<std::string> ReadFileStart(const std::wstring& path, std::size_t maxBytes) override;
    std::wstring TempFolder() override { return temp; }
    std::optional<std::vector<std::wstring>> RunningProgramNames() override { return processes; }
    std::optional<std::wstring> Environment(const std::wstring& name) override;
    void PumpMessagesFor(unsigned milliseconds) override;

    // --- UpdaterView -------------------------------------------------------
    void ShowMessage(const std::wstring& text) override { messages.push_back(text); }
    void SetProgress(int position) override { progress.push_back(position); }
    void HideUpdateButtons() override { ++hideCalls; }

private:
    struct Value {
        std::wstring text;
        bool isString;
    };
    struct PendingResult {
        std::wstring path;
        std::string text;
        int waitsLeft;
    };

    std::wstring Physical(const std::wstring& path, bool view64) const;
    static std::wstring Line(const wchar_t* kind, const std::wstring& program, const std::wstring& parameters);

    std::map<std::wstring, std::map<std::wstring, Value>> keys_;
    std::vector<PendingResult> pending_;
};

// Physical uninstall entry of `keyName` in the 32-bit programs' node of
// 64-bit Windows, and in the native node.
std::wstring Node32(const std::wstring& keyName);
std::wstring Node64(const std::wstring& keyName);

}  // namespace dravik::testing
