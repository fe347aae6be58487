// Installer product codes and the web site address of each edition. The
// codes are the braced GUIDs that the installer names its uninstall entries
// after; every code of an edition lives in that edition's own source file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "edition.h"

namespace dravik {

constexpr int kPackageRows = 16;

struct EditionConfig {
    // Bare product code of each package row, in row order.
    std::array<std::wstring, kPackageRows> rowCodes;
    // Second product code of the 64-bit NX menu package, or empty.
    std::wstring altRow2Code;
    // Codes of menu packages beyond the rows above, used only to tell
    // whether a CAD menu package is already present.
    std::vector<std::wstring> moreCatiaCodes;
    std::vector<std::wstring> moreNxCodes;
    std::vector<std::wstring> solidWorksCodes;
    std::vector<std::wstring> proECodes;
    std::wstring webSite;
};

const EditionConfig& MoldEditionConfig();
const EditionConfig& PressEditionConfig();
const EditionConfig& ConfigFor(Edition edition);

}  // namespace dravik
