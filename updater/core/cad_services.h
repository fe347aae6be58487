// What CAD detection and the menu package setups need from the operating
// system beyond the updater's SystemServices: registry keys and their
// subkeys in either view, files and folder listings, reading a program's
// headers, and the shell's folder browser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dravik {

struct FolderEntry {
    std::wstring name;
    bool isFolder = false;
    bool isLink = false;  // a junction or symbolic link (reparse point)
};

class CadServices {
public:
    virtual ~CadServices() = default;

    // Registry, all below HKEY_LOCAL_MACHINE; `view64` asks for the 64-bit
    // registry view, otherwise the program's own view is used.
    // Whether the key opens for reading.
    virtual bool RegistryKeyOpens(const std::wstring& keyPath, bool view64) = 0;
    // Whether the key opens and holds a value of that name, whatever its type.
    virtual bool RegistryHasValue(const std::wstring& keyPath, const std::wstring& valueName,
                                  bool view64) = 0;
    // Names of the key's direct subkeys (up to 255 characters each), in the
    // order the registry lists them; nothing when the key does not open.
    virtual std::optional<std::vector<std::wstring>> RegistrySubkeys(const std::wstring& keyPath,
                                                                     bool view64) = 0;

    // Whether a file (not a folder) exists at the path.
    virtual bool FileExists(const std::wstring& path) = 0;
    // Entries of the folder, without "." and ".."; empty when it cannot be listed.
    virtual std::vector<FolderEntry> ListFolder(const std::wstring& folder) = 0;
    // Up to `size` bytes at `offset` of the file; nothing when it does not open.
    virtual std::optional<std::string> ReadFileAt(const std::wstring& path, std::uint64_t offset,
                                                  std::size_t size) = 0;

    // The shell's folder browser with the given title; the chosen folder, or
    // empty when the user cancels or the choice is not a file-system folder.
    virtual std::wstring BrowseForFolder(const std::wstring& title) = 0;
};

}  // namespace dravik
