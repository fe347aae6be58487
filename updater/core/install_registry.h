// Reading and marking the uninstall entries of the suite's packages.
#pragma once

#include <string>
#include <vector>

#include "package_table.h"
#include "system_services.h"
#include "version_labels.h"

namespace dravik {

// Registry path (below HKEY_LOCAL_MACHINE) of the uninstall entry `keyName`;
// on 64-bit Windows the 32-bit programs' entries under Wow6432Node.
std::wstring UninstallKeyPath(const std::wstring& keyName, bool wow64);

class InstallRegistry {
public:
    InstallRegistry(SystemServices& system, UpdaterView& view) : system_(system), view_(view) {}

    // Asked anew before every registry access; a failed question is reported
    // and answered with false.
    bool IsWow64();

    // Trimmed DisplayVersion of the key at `keyPath`; empty when missing.
    std::wstring QueryDisplayVersion(const std::wstring& keyPath, bool view64);

    // The packages of `table` installed at a version the updater can bring
    // up. `altKey`, when not empty, is a second entry of the 64-bit NX menu
    // package that is listed as that row at V3.0.1.
    DetectedList DetectPackages(const PackageTable& table, const std::wstring& altKey);

    // Trimmed DisplayVersion of the main package, or empty.
    std::wstring QueryMainVersion(const PackageTable& table);

    // Whether any of the entries has a DisplayVersion value.
    bool IsAnyInstalled(const std::vector<std::wstring>& keyNames);

    // Writes `version` as DisplayVersion into the entry `keyName` and into
    // "InstallShield_" + keyName, each where it exists.
    void SetDisplayVersion(const std::wstring& keyName, const std::wstring& version);

private:
    std::wstring PathOf(const std::wstring& keyName) { return UninstallKeyPath(keyName, IsWow64()); }

    SystemServices& system_;
    UpdaterView& view_;
};

}  // namespace dravik
