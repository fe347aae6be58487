// What the updater core needs from the operating system and from its dialog.
// The Windows program implements these with the Win32 API; the tests use an
// in-memory fake.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dravik {

enum class Wow64Answer { No, Yes, Failed };

enum class ShowWindowAs { Restored, Hidden };

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Whether this 32-bit program runs on 64-bit Windows; Failed when the
    // question could not be answered.
    virtual Wow64Answer QueryWow64() = 0;

    // Registry, all below HKEY_LOCAL_MACHINE. `view64` asks for the 64-bit
    // registry view; otherwise the program's own view is used.
    // A string value; nothing when the key or value is missing, is not a
    // string or does not fit the updater's 255-byte buffer.
    virtual std::optional<std::wstring> ReadRegistryString(const std::wstring& keyPath,
                                                           const std::wstring& valueName,
                                                           bool view64) = 0;
    // Whether the value exists, whatever its type.
    virtual bool RegistryValueExists(const std::wstring& keyPath, const std::wstring& valueName) = 0;
    // Sets a string value in an existing key; false when the key did not open
    // or the value could not be set. Never creates a key.
    virtual bool WriteRegistryString(const std::wstring& keyPath, const std::wstring& valueName,
                                     const std::wstring& text) = 0;

    // Processes. Each returns whether the program was started.
    // Starts the program and waits for it to end.
    virtual bool RunAndWait(const std::wstring& program, const std::wstring& parameters,
                            ShowWindowAs show) = 0;
    // Starts the program, window shown normally, and does not wait for it.
    virtual bool Start(const std::wstring& program, const std::wstring& parameters) = 0;

    // Files.
    // Deletes the file; true when it is gone afterwards (also when there was none).
    virtual bool RemoveFile(const std::wstring& path) = 0;
    // Up to `maxBytes` of the file's bytes; nothing when it does not open.
    virtual std::optional<std::string> ReadFileStart(const std::wstring& path, std::size_t maxBytes) = 0;
    // The user's temporary folder, ending in a backslash.
    virtual std::wstring TempFolder() = 0;

    // File names (without folder) of the running processes; nothing when the
    // process list cannot be taken.
    virtual std::optional<std::vector<std::wstring>> RunningProgramNames() = 0;

    // An environment variable; nothing when it is not set.
    virtual std::optional<std::wstring> Environment(const std::wstring& name) = 0;

    // Waits the given time while the calling thread keeps dispatching its
    // window messages.
    virtual void PumpMessagesFor(unsigned milliseconds) = 0;
};

// The parts of the updater's dialog that detection and the update steps use.
class UpdaterView {
public:
    virtual ~UpdaterView() = default;
    virtual void ShowMessage(const std::wstring& text) = 0;
    // Position of the progress bar, range 0 to 19.
    virtual void SetProgress(int position) = 0;
    // Hides the Update and Cancel buttons and disables Cancel.
    virtual void HideUpdateButtons() = 0;
};

}  // namespace dravik
