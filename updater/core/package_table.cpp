/*
 * Builds the package table and the lists of uninstall key names used by the registry checks, both
 * from the edition's configuration. Row 0 is the main package; rows 1 to 15 take their display and
 * patch names from kMenuRows, which must keep the same row order as rowCodes. Key names of the
 * RowKind::CatiaMenu rows carry kInstallShieldPrefix, and the other rows use the bare code.
 */
#include "package_table.h"

#include "edition_config.h"

namespace dravik {

const wchar_t kInstallShieldPrefix[] = L"InstallShield_";

RowKind KindOfRow(int row) {
    // Checked first, so the main row is never taken as a menu row; rows up to 2 are NxMenu, up to
    // 6 CatiaMenu, and any higher row AutoCadMenu.
    if (row == kMainRow) return RowKind::Main;
    if (row <= 2) return RowKind::NxMenu;
    if (row <= 6) return RowKind::CatiaMenu;
    return RowKind::AutoCadMenu;
}

namespace {

// Menu packages of rows 1 to 15: the part of the display name after the
// product name, and the part of the patch name after the "V350" stem.
struct MenuRowNames {
    const wchar_t* menu;
    const wchar_t* patch;
};

// Indexed by row - 1, so entry 0 belongs to row 1.
const MenuRowNames kMenuRows[kPackageRows - 1] = {
    {L"_Menu_NX85_32bit", L"_NX85_32bit"},
    {L"_Menu_NX85_64bit", L"_NX85_64bit"},
    {L"_Menu_CatiaR20_32bit", L"_CatiaR20_32bit"},
    {L"_Menu_CatiaR20_64bit", L"_CatiaR20_64bit"},
    {L"_Menu_CatiaR21_32bit", L"_CatiaR21_32bit"},
    {L"_Menu_CatiaR21_64bit", L"_CatiaR21_64bit"},
    {L"_Menu_AutoCAD06_32bit", L"_AutoCAD06_32bit"},
    {L"_Menu_AutoCAD09_32bit", L"_AutoCAD09_32bit"},
    {L"_Menu_AutoCAD09_64bit", L"_AutoCAD09_64bit"},
    {L"_Menu_AutoCAD12_32bit", L"_AutoCAD12_32bit"},
    {L"_Menu_AutoCAD12_64bit", L"_AutoCAD12_64bit"},
    {L"_Menu_AutoCAD13_32bit", L"_AutoCAD13_32bit"},
    {L"_Menu_AutoCAD13_64bit", L"_AutoCAD13_64bit"},
    {L"_Menu_AutoCAD15_32bit", L"_AutoCAD15_32bit"},
    {L"_Menu_AutoCAD15_64bit", L"_AutoCAD15_64bit"},
};

std::wstring KeyNameOfRow(const EditionConfig& config, int row) {
    const std::wstring& code = config.rowCodes[row];
    return KindOfRow(row) == RowKind::CatiaMenu ? kInstallShieldPrefix + code : code;
}

std::vector<std::wstring> WithPrefix(const std::vector<std::wstring>& codes) {
    std::vector<std::wstring> keys;
    for (const auto& code : codes) keys.push_back(kInstallShieldPrefix + code);
    return keys;
}

}  // namespace

PackageTable MakePackageTable(Edition edition) {
    const EditionConfig& config = ConfigFor(edition);
    const bool mold = edition == Edition::Mold;
    const std::wstring product = MakeEditionProfile(edition).productName;
    const std::wstring patchStem = mold ? L"TRV_Patch_V350" : L"TSV_Patch_V350";

    PackageTable table;
    table.push_back({mold ? L"Kelvara for Mold (Global)" : L"Kelvara for Press (Global)",
                     KeyNameOfRow(config, kMainRow), patchStem});
    for (int row = 1; row < kPackageRows; ++row) {
        const MenuRowNames& names = kMenuRows[row - 1];
        // For row 3 in the mold edition, the patch name is "TRV_Patch_V350" + "_CatiaR20_32bit" =
        // "TRV_Patch_V350_CatiaR20_32bit".
        table.push_back({product + names.menu, KeyNameOfRow(config, row), patchStem + names.patch});
    }
    return table;
}

MenuKeyLists MakeMenuKeyLists(Edition edition) {
    const EditionConfig& config = ConfigFor(edition);
    MenuKeyLists lists;
    // Rows 3 to 6 are the CatiaMenu rows, whose names already carry the prefix; the extra codes
    // get it from WithPrefix.
    for (int row = 3; row <= 6; ++row) lists.catia.push_back(KeyNameOfRow(config, row));
    for (const auto& key : WithPrefix(config.moreCatiaCodes)) lists.catia.push_back(key);

    // These rows and the alternate code are used bare, without the prefix.
    lists.nx = {config.rowCodes[1], config.rowCodes[2]};
    if (!config.altRow2Code.empty()) lists.nx.push_back(config.altRow2Code);
    for (const auto& code : config.moreNxCodes) lists.nx.push_back(code);

    lists.solidWorks = WithPrefix(config.solidWorksCodes);
    // These codes are used bare; in the press edition the list is empty, so IsAnyInstalled finds
    // nothing there.
    lists.proE = config.proECodes;
    return lists;
}

}  // namespace dravik
