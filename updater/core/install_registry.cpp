/*
 * Reads and writes DisplayVersion values of the Uninstall entries below HKEY_LOCAL_MACHINE through
 * SystemServices. Every path is built by PathOf, which calls IsWow64 again each time, so a WOW64
 * process reads the Wow6432Node entries in its own registry view. DetectPackages walks the package
 * table in row order and turns each version into a label with LabelForVersion. QueryMainVersion
 * and IsAnyInstalled use the same path rule.
 */
#include "install_registry.h"

#include "text_util.h"

namespace dravik {

namespace {
const wchar_t kDisplayVersion[] = L"DisplayVersion";
}

std::wstring UninstallKeyPath(const std::wstring& keyName, bool wow64) {
    return (wow64 ? L"SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
                  : L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") +
           keyName;
}

bool InstallRegistry::IsWow64() {
    switch (system_.QueryWow64()) {
        case Wow64Answer::Yes:
            return true;
        case Wow64Answer::No:
            return false;
        case Wow64Answer::Failed:
            break;
    }
    // Only a failed query gets here; answering false makes PathOf build the path without
    // Wow6432Node.
    view_.ShowMessage(L"IsWow64 error!");
    return false;
}

std::wstring InstallRegistry::QueryDisplayVersion(const std::wstring& keyPath, bool view64) {
    return Trim(system_.ReadRegistryString(keyPath, kDisplayVersion, view64).value_or(L""));
}

DetectedList InstallRegistry::DetectPackages(const PackageTable& table, const std::wstring& altKey) {
    DetectedList found;
    for (int row = 0; row < static_cast<int>(table.size()); ++row) {
        const std::wstring version = QueryDisplayVersion(PathOf(table[row].keyName), false);
        const std::wstring label = LabelForVersion(row, version);
        if (!label.empty()) found.push_back({row, label});

        if (row == kNx64Row && !altKey.empty()) {
            // This entry is opened in the 64-bit registry view on 64-bit Windows.
            const bool wow64 = IsWow64();
            // The second entry counts only at exactly "3.00.1000" and is added after any label
            // from the row's own key, so kNx64Row can be listed twice.
            if (QueryDisplayVersion(UninstallKeyPath(altKey, wow64), wow64) == L"3.00.1000") {
                found.push_back({kNx64Row, kLabelV301});
            }
        }
    }
    return found;
}

std::wstring InstallRegistry::QueryMainVersion(const PackageTable& table) {
    // Keeps table[kMainRow] from being read in an empty table.
    if (table.empty()) return L"";
    return QueryDisplayVersion(PathOf(table[kMainRow].keyName), false);
}

bool InstallRegistry::IsAnyInstalled(const std::vector<std::wstring>& keyNames) {
    for (const auto& key : keyNames) {
        if (system_.RegistryValueExists(PathOf(key), kDisplayVersion)) return true;
    }
    return false;
}

void InstallRegistry::SetDisplayVersion(const std::wstring& keyName, const std::wstring& version) {
    // An empty name would address the Uninstall key itself.
    if (keyName.empty()) return;
    system_.WriteRegistryString(PathOf(keyName), kDisplayVersion, version);
    system_.WriteRegistryString(PathOf(kInstallShieldPrefix + keyName), kDisplayVersion, version);
}

}  // namespace dravik
