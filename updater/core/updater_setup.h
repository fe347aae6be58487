// Everything fixed for one run of the updater: its edition's texts, package
// table and key lists, and the folder it runs from.
#pragma once

#include <string>

#include "edition.h"
#include "package_table.h"

namespace dravik {

struct UpdaterSetup {
    Edition edition;
    EditionProfile profile;
    PackageTable packages;
    MenuKeyLists menuKeys;
    std::wstring webSite;
    std::wstring exeDir;  // folder of the updater's program file, ending in a backslash
};

UpdaterSetup MakeUpdaterSetup(Edition edition, const std::wstring& exeDir);

}  // namespace dravik
