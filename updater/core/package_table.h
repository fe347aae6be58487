// The packages of an edition that the updater knows, and the key lists that
// tell whether a CAD menu package is already installed.
#pragma once

#include <string>
#include <vector>

#include "edition.h"

namespace dravik {

// One installed package: its name as listed to the user, the name of its
// uninstall entry, and the base name of its patches (always holding "V350";
// the later patches are named by replacing that text).
struct PackageRow {
    std::wstring displayName;
    std::wstring keyName;
    std::wstring patchName;
};

using PackageTable = std::vector<PackageRow>;

// Row numbers of the table, grouped by what the package is.
enum class RowKind { Main, NxMenu, CatiaMenu, AutoCadMenu };
constexpr int kMainRow = 0;
constexpr int kNx64Row = 2;
RowKind KindOfRow(int row);

// Uninstall entries of rows 3 to 6 carry this prefix before the product code.
extern const wchar_t kInstallShieldPrefix[];

PackageTable MakePackageTable(Edition edition);

struct MenuKeyLists {
    std::vector<std::wstring> catia;
    std::vector<std::wstring> nx;
    std::vector<std::wstring> solidWorks;
    std::vector<std::wstring> proE;
};

MenuKeyLists MakeMenuKeyLists(Edition edition);

}  // namespace dravik
