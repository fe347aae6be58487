/*
 * Implements FakeServices. Registry values live in keys_ under physical paths. Reads and writes
 * pass through Physical, which redirects SOFTWARE paths the way 64-bit Windows does for a 32-bit
 * program. Every read is logged in reads and each successful write in writes. Started programs are
 * logged in runs. A Start whose parameters name a /f2 result file schedules texts in pending_, and
 * only PumpMessagesFor moves them into files. A test must therefore pump messages after Start
 * before the result file appears.
 */
#include "fake_services.h"

namespace dravik::testing {

namespace {

const std::wstring kSoftware = L"SOFTWARE\\";
const std::wstring kWow6432 = L"SOFTWARE\\Wow6432Node\\";

bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The path after /f2 in a silent run's parameters, without its quotes.
std::wstring ResultPathOf(const std::wstring& parameters) {
    // Example: parameters /s /f2"C:\Tmp\r.log" give C:\Tmp\r.log. The value starts four characters
    // after the match, just past the opening quote, and ends before the next quote. Without a
    // closing quote it runs to the end.
    const auto at = parameters.find(L"/f2\"");
    if (at == std::wstring::npos) return L"";
    const auto begin = at + 4;
    return parameters.substr(begin, parameters.find(L'"', begin) - begin);
}

}  // namespace

std::wstring Node32(const std::wstring& keyName) {
    return kWow6432 + L"Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + keyName;
}

std::wstring Node64(const std::wstring& keyName) {
    return kSoftware + L"Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + keyName;
}

std::wstring FakeServices::Physical(const std::wstring& path, bool view64) const {
    // A 32-bit program on 64-bit Windows sees SOFTWARE through Wow6432Node
    // unless it asks for the 64-bit view; an explicit Wow6432Node path reaches
    // the same node from either view.
    if (wow64 == Wow64Answer::Yes && !view64 && StartsWith(path, kSoftware) && !StartsWith(path, kWow6432)) {
        // Example: "SOFTWARE\X" read in the 32-bit view becomes "SOFTWARE\Wow6432Node\X".
        return kWow6432 + path.substr(kSoftware.size());
    }
    return path;
}

void FakeServices::SetValue(const std::wstring& physicalKey, const std::wstring& name, const std::wstring& text,
                            bool isString) {
    // Creates the key if needed and replaces any earlier value of that name along with its type.
    keys_[physicalKey][name] = {text, isString};
}

std::optional<std::wstring> FakeServices::ValueOf(const std::wstring& physicalKey, const std::wstring& name) const {
    const auto key = keys_.find(physicalKey);
    if (key == keys_.end()) return std::nullopt;
    const auto value = key->second.find(name);
    if (value == key->second.end()) return std::nullopt;
    return value->second.text;
}

std::optional<std::wstring> FakeServices::ReadRegistryString(const std::wstring& keyPath,
                                                             const std::wstring& valueName, bool view64) {
    // The read is logged before the lookup, so misses and redirected paths are recorded as asked.
    reads.emplace_back(keyPath, view64);
    const auto key = keys_.find(Physical(keyPath, view64));
    if (key == keys_.end()) return std::nullopt;
    const auto value = key->second.find(valueName);
    // A value stored with isString false exists but reads back as nullopt, as if missing.
    if (value == key->second.end() || !value->second.isString) return std::nullopt;
    return value->second.text;
}

bool FakeServices::RegistryValueExists(const std::wstring& keyPath, const std::wstring& valueName) {
    // Uses the 32-bit view and counts a value of any type.
    const auto key = keys_.find(Physical(keyPath, false));
    return key != keys_.end() && key->second.count(valueName) > 0;
}

bool FakeServices::WriteRegistryString(const std::wstring& keyPath, const std::wstring& valueName,
                                       const std::wstring& text) {
    // A missing key makes the write fail without creating anything. The log line names the
    // physical key.
    const auto key = keys_.find(Physical(keyPath, false));
    if (key == keys_.end()) return false;
    key->second[valueName] = {text, true};
    writes.push_back(key->first + L" = " + text);
    return true;
}

std::wstring FakeServices::Line(const wchar_t* kind, const std::wstring& program, const std::wstring& parameters) {
    return std::wstring(kind) + L" " + program + (parameters.empty() ? L"" : L" " + parameters);
}

bool FakeServices::RunAndWait(const std::wstring& program, const std::wstring& parameters, ShowWindowAs show) {
    // An exact-name match in missingPrograms makes the run fail, and nothing is logged.
    if (missingPrograms.count(program)) return false;
    runs.push_back(Line(show == ShowWindowAs::Hidden ? L"hidden" : L"shown", program, parameters));
    return true;
}

bool FakeServices::Start(const std::wstring& program, const std::wstring& parameters) {
    if (missingPrograms.count(program)) return false;
    runs.push_back(Line(L"start", program, parameters));
    const std::wstring resultPath = ResultPathOf(parameters);
    if (resultPath.empty()) return true;
    // Recorded before any result is scheduled, so a file left over from an earlier run shows as
    // true.
    fileExistedAtStart[resultPath] = files.count(resultPath) > 0;

    // Default plan: a single ResultCode=0 text with zero waits, written at the first pump. A
    // planned empty vector schedules nothing.
    ResultPlan plan{{0, "[ResponseResult]\r\nResultCode=0\r\n"}};
    const auto planned = resultPlans.find(program);
    if (planned != resultPlans.end()) plan = planned->second;
    for (const auto& [waits, text] : plan) pending_.push_back({resultPath, text, waits});
    return true;
}

bool FakeServices::RemoveFile(const std::wstring& path) {
    if (lockedFiles.count(path)) return false;
    files.erase(path);
    return true;
}

std::optional<std::string> FakeServices::ReadFileStart(const std::wstring& path, std::size_t maxBytes) {
    const auto file = files.find(path);
    if (file == files.end()) return std::nullopt;
    return file->second.substr(0, maxBytes);
}

std::optional<std::wstring> FakeServices::Environment(const std::wstring& name) {
    const auto value = environment.find(name);
    if (value == environment.end()) return std::nullopt;
    return value->second;
}

void FakeServices::PumpMessagesFor(unsigned milliseconds) {
    // The total counts every requested wait, whether or not any result is due.
    waitedMs += milliseconds;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Decrement then test below zero: zero waits land on the first pump, and two waits land on
        // the third. Texts for the same path overwrite each other in the order they come due.
        if (--it->waitsLeft < 0) {
            files[it->path] = it->text;
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace dravik::testing
