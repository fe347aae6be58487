// The updater's operating-system services on Windows.
#pragma once

#include "system_services.h"

namespace dravik {

// Each method carries one SystemServices call to Win32. Registry paths are relative to
// HKEY_LOCAL_MACHINE.
class Win32Services : public SystemServices {
public:
    Wow64Answer QueryWow64() override;
    // view64 picks the 64-bit registry view.
    std::optional<std::wstring> ReadRegistryString(const std::wstring& keyPath, const std::wstring& valueName,
                                                   bool view64) override;
    // Checks only the default view.
    bool RegistryValueExists(const std::wstring& keyPath, const std::wstring& valueName) override;
    bool WriteRegistryString(const std::wstring& keyPath, const std::wstring& valueName,
                             const std::wstring& text) override;
    // Blocks until the started program exits, if the shell started a process.
    bool RunAndWait(const std::wstring& program, const std::wstring& parameters, ShowWindowAs show) override;
    // Starts without waiting.
    bool Start(const std::wstring& program, const std::wstring& parameters) override;
    bool RemoveFile(const std::wstring& path) override;
    std::optional<std::string> ReadFileStart(const std::wstring& path, std::size_t maxBytes) override;
    std::wstring TempFolder() override;
    std::optional<std::vector<std::wstring>> RunningProgramNames() override;
    std::optional<std::wstring> Environment(const std::wstring& name) override;
    // Dispatches this thread's messages for the given time.
    void PumpMessagesFor(unsigned milliseconds) override;
};

// Folder of the running program file, ending in a backslash.
std::wstring ProgramFolder();

}  // namespace dravik
