// CAD detection's operating-system services on Windows: registry keys in
// either view, files and folder listings, and the shell's folder browser.
#pragma once

#include "cad_services.h"

namespace dravik {

class Win32CadServices : public CadServices {
public:
    bool RegistryKeyOpens(const std::wstring& keyPath, bool view64) override;
    bool RegistryHasValue(const std::wstring& keyPath, const std::wstring& valueName, bool view64) override;
    std::optional<std::vector<std::wstring>> RegistrySubkeys(const std::wstring& keyPath, bool view64) override;
    bool FileExists(const std::wstring& path) override;
    std::vector<FolderEntry> ListFolder(const std::wstring& folder) override;
    std::optional<std::string> ReadFileAt(const std::wstring& path, std::uint64_t offset, std::size_t size) override;
    std::wstring BrowseForFolder(const std::wstring& title) override;
};

}  // namespace dravik
