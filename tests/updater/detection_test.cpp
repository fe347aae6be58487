// Which packages the updater finds, and how it marks them as updated.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "edition_config.h"
#include "fake_services.h"
#include "install_registry.h"
#include "package_table.h"
#include "update_flow.h"

namespace dravik::testing {
namespace {

// Name of the value that every uninstall entry in these tests is read from, written to and checked
// by.
const wchar_t kDisplayVersion[] = L"DisplayVersion";

// One updater view of a machine for one edition. fake is declared before registry, so it is
// constructed first and can be passed to registry as both of its service arguments; reordering
// these fields would hand registry an unconstructed object.
struct Machine {
    explicit Machine(Edition edition) : table(MakePackageTable(edition)), altKey(MakeEditionProfile(edition).altKey) {}

    // Writes a string value at the Wow6432Node physical node. Under the fake's default of 64-bit
    // Windows, that is where a 32-bit view read of the matching SOFTWARE path lands.
    void Install(int row, const std::wstring& version) { fake.SetValue(Node32(table[row].keyName), kDisplayVersion, version); }
    // altKey is empty for Mold, as the EditionTables test checks, so only Press passes an extra
    // entry.
    DetectedList Detect() { return registry.DetectPackages(table, altKey); }

    FakeServices fake;
    InstallRegistry registry{fake, fake};
    PackageTable table;
    std::wstring altKey;
};

// With no entries at all, the main version reads as an empty string, and an empty version with an
// empty list classifies as no installation.
TEST(Detection, EmptyMachineHasNothingDueAndNoMainVersion) {
    Machine machine(Edition::Mold);
    EXPECT_TRUE(machine.Detect().empty());
    EXPECT_EQ(machine.registry.QueryMainVersion(machine.table), L"");
    EXPECT_EQ(ClassifyStart(L"", {}), StartState::NoInstallation);
}

// Each case installs one row on a fresh machine. Surrounding blanks, tabs and CR/LF are ignored.
// "3.00.1000" becomes V3.0.1. Truncated, suffixed, empty or 3.70 versions are never listed.
// Whether a version is due depends on the row: 3.60 is listed for row 0 but not for rows 1 or 15,
// and 3.50 is listed for rows 0, 1 and 7 but not for rows 3 or 6.
TEST(Detection, ClassifiesEachRowByItsDisplayVersion) {
    struct Case {
        int row;
        std::wstring version;
        std::wstring label;  // empty: not listed
    };
    const Case cases[] = {
        {0, L"3.00.0000", L"V3.0.0"},  {0, L" 3.00.0000 ", L"V3.0.0"}, {0, L"\t3.00.1000\r\n", L"V3.0.1"},
        {0, L"3.50.0000", L"V3.5.0"},  {0, L"3.60.0000", L"V3.6.0"},   {0, L"3.70.0000", L""},
        {0, L"3.00", L""},             {0, L"3.00.0000a", L""},        {0, L"", L""},
        {1, L"3.50.0000", L"V3.5.0"},  {2, L"3.00.1000", L"V3.0.1"},   {1, L"3.60.0000", L""},
        {3, L"3.00.0000", L"V3.0.0"},  {3, L"3.50.0000", L""},         {6, L"3.50.0000", L""},
        {7, L"3.50.0000", L"V3.5.0"},  {15, L"3.00.1000", L"V3.0.1"},  {15, L"3.60.0000", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " version '" << std::string(c.version.begin(), c.version.end()) << "'");
        Machine machine(Edition::Mold);
        machine.Install(c.row, c.version);
        // An empty label means the detected list must be empty; otherwise it holds exactly this
        // row and label.
        const DetectedList expected = c.label.empty() ? DetectedList{} : DetectedList{{c.row, c.label}};
        EXPECT_EQ(machine.Detect(), expected);
    }
}

// Rows are written in the order 12, 0, 4 but come back sorted by row number, so the result does
// not follow the registry write order.
TEST(Detection, ListsRowsInAscendingOrder) {
    Machine machine(Edition::Mold);
    machine.Install(12, L"3.00.0000");
    machine.Install(0, L"3.50.0000");
    machine.Install(4, L"3.00.1000");
    EXPECT_EQ(machine.Detect(), (DetectedList{{0, L"V3.5.0"}, {4, L"V3.0.1"}, {12, L"V3.0.0"}}));
}

// The fake defaults to 64-bit Windows. The updater asks for the Wow6432Node path with view64
// false, so an entry only in the native node stays unseen.
TEST(Detection, ReadsTheEntriesOfThirtyTwoBitProgramsOn64BitWindows) {
    Machine machine(Edition::Mold);
    // Only the native node holds an entry: a 32-bit program's view does not see it.
    machine.fake.SetValue(Node64(machine.table[0].keyName), kDisplayVersion, L"3.00.0000");
    EXPECT_TRUE(machine.Detect().empty());
    EXPECT_EQ(machine.fake.reads.front().first, Node32(machine.table[0].keyName));
    EXPECT_FALSE(machine.fake.reads.front().second);

    // On 32-bit Windows the same entry is found under the plain path.
    machine.fake.wow64 = Wow64Answer::No;
    // With wow64 set to No, the updater must read the plain SOFTWARE path, which the fake does not
    // redirect, so the same Node64 entry is now found.
    EXPECT_EQ(machine.Detect(), (DetectedList{{0, L"V3.0.0"}}));
}

TEST(Detection, WrongTypeCountsAsMissing) {
    Machine machine(Edition::Mold);
    // A non-string DisplayVersion makes ReadRegistryString return nullopt. Detection and
    // QueryMainVersion then both treat the entry as absent.
    machine.fake.SetValue(Node32(machine.table[0].keyName), kDisplayVersion, L"3.00.0000", /*isString=*/false);
    EXPECT_TRUE(machine.Detect().empty());
    EXPECT_EQ(machine.registry.QueryMainVersion(machine.table), L"");
}

// For Press, the altKey entry at V3.0.1 adds a second pair for row 2. The pair is placed after row
// 2's own entry and before row 3, keeping the list in row order.
TEST(Detection, PressEditionListsTheNx64PackageTwiceWhenItsEarlierEntryIsAtV301) {
    Machine machine(Edition::Press);
    ASSERT_FALSE(machine.altKey.empty());
    machine.Install(2, L"3.00.0000");
    machine.fake.SetValue(Node32(machine.altKey), kDisplayVersion, L" 3.00.1000 ");
    machine.Install(3, L"3.00.0000");
    EXPECT_EQ(machine.Detect(), (DetectedList{{2, L"V3.0.0"}, {2, L"V3.0.1"}, {3, L"V3.0.0"}}));

    // The earlier entry is read through the Wow6432Node path in the 64-bit view.
    bool altReadIn64BitView = false;
    // The flag keeps the view of the last read of the altKey path, so every read of that path must
    // end up in the 64-bit view for the expectation to hold.
    for (const auto& [path, view64] : machine.fake.reads) {
        if (path == Node32(machine.altKey)) altReadIn64BitView = view64;
    }
    EXPECT_TRUE(altReadIn64BitView);
}

// With no rows installed, an altKey entry at any of these versions yields an empty list, so only
// 3.00.1000 brings the extra pair.
TEST(Detection, PressEditionIgnoresTheEarlierEntryAtOtherVersions) {
    for (const wchar_t* version : {L"3.00.0000", L"3.50.0000", L"3.60.0000"}) {
        Machine machine(Edition::Press);
        machine.fake.SetValue(Node32(machine.altKey), kDisplayVersion, version);
        EXPECT_TRUE(machine.Detect().empty());
    }
}

// Row 0 at 3.70 is not due, yet QueryMainVersion returns the raw value. ClassifyStart then sees a
// non-empty main version with nothing due and returns UpToDate. 2.90 with nothing due counts as
// NoInstallation. Anything due gives UpdatesDue.
TEST(Detection, UpToDateMainPackageIsNotListedButCountsAsInstalled) {
    Machine machine(Edition::Mold);
    machine.Install(0, L"3.70.0000");
    const DetectedList detected = machine.Detect();
    EXPECT_TRUE(detected.empty());
    const std::wstring main = machine.registry.QueryMainVersion(machine.table);
    EXPECT_EQ(main, L"3.70.0000");
    EXPECT_EQ(ClassifyStart(main, detected), StartState::UpToDate);
    EXPECT_EQ(ClassifyStart(L"2.90.0000", detected), StartState::NoInstallation);
    EXPECT_EQ(ClassifyStart(L"3.00.0000", {{0, L"V3.0.0"}}), StartState::UpdatesDue);
}

// With the WOW64 query failed, the fake applies no redirection, so the plain SOFTWARE read reaches
// the Node64 entry. The updater must also show exactly one message.
TEST(Detection, FailedWow64QuestionIsReportedAndPlainPathsAreRead) {
    Machine machine(Edition::Mold);
    machine.fake.wow64 = Wow64Answer::Failed;
    machine.fake.SetValue(Node64(machine.table[0].keyName), kDisplayVersion, L"3.00.0000");
    EXPECT_EQ(machine.registry.QueryMainVersion(machine.table), L"3.00.0000");
    EXPECT_EQ(machine.fake.messages, std::vector<std::wstring>{L"IsWow64 error!"});
}

// A Publisher value alone does not count, but a DisplayVersion of any type does. This matches the
// fake's RegistryValueExists, which ignores the type. An empty key list is never installed.
TEST(IsAnyInstalled, TrueWhenAnyEntryHasADisplayVersionOfAnyType) {
    Machine machine(Edition::Mold);
    const MenuKeyLists lists = MakeMenuKeyLists(Edition::Mold);
    EXPECT_FALSE(machine.registry.IsAnyInstalled(lists.catia));
    EXPECT_FALSE(machine.registry.IsAnyInstalled({}));

    machine.fake.SetValue(Node32(lists.catia.back()), L"Publisher", L"x");
    EXPECT_FALSE(machine.registry.IsAnyInstalled(lists.catia));
    machine.fake.SetValue(Node32(lists.catia.back()), kDisplayVersion, L"", /*isString=*/false);
    EXPECT_TRUE(machine.registry.IsAnyInstalled(lists.catia));
    EXPECT_FALSE(machine.registry.IsAnyInstalled(lists.nx));

    EXPECT_TRUE(MakeMenuKeyLists(Edition::Press).proE.empty());
}

// Both keys must exist beforehand, because the fake's WriteRegistryString refuses to create
// missing keys. The write path is redirected to the Node32 physical node because the fake reports
// 64-bit Windows.
TEST(SetDisplayVersion, WritesTheEntryAndItsInstallShieldTwinWhereTheyExist) {
    Machine machine(Edition::Mold);
    const std::wstring key = machine.table[1].keyName;
    const std::wstring twin = std::wstring(kInstallShieldPrefix) + key;
    machine.fake.CreateKey(Node32(key));
    machine.fake.CreateKey(Node32(twin));

    machine.registry.SetDisplayVersion(key, L"3.60.0000");
    EXPECT_EQ(machine.fake.ValueOf(Node32(key), kDisplayVersion), L"3.60.0000");
    EXPECT_EQ(machine.fake.ValueOf(Node32(twin), kDisplayVersion), L"3.60.0000");

    // A missing entry is not created, and an empty name writes nowhere.
    machine.fake.writes.clear();
    // No key was created for row 2, so its write fails and nothing is logged. Together with the
    // empty name, the writes log must stay empty.
    machine.registry.SetDisplayVersion(machine.table[2].keyName, L"3.60.0000");
    machine.registry.SetDisplayVersion(L"", L"3.60.0000");
    EXPECT_TRUE(machine.fake.writes.empty());
}

TEST(EditionTables, NamesFollowEachEdition) {
    const PackageTable mold = MakePackageTable(Edition::Mold);
    const PackageTable press = MakePackageTable(Edition::Press);
    // Both editions have 16 rows. Later tests index rows up to 15 on this assumption.
    ASSERT_EQ(mold.size(), 16u);
    ASSERT_EQ(press.size(), 16u);
    EXPECT_EQ(mold[0].displayName, L"Kelvara for Mold (Global)");
    EXPECT_EQ(mold[0].patchName, L"TRV_Patch_V350");
    EXPECT_EQ(press[0].displayName, L"Kelvara for Press (Global)");
    EXPECT_EQ(mold[2].displayName, L"Kelvara(TR)_Menu_NX85_64bit");
    EXPECT_EQ(press[5].displayName, L"Kelvara(TS)_Menu_CatiaR21_32bit");
    EXPECT_EQ(press[5].patchName, L"TSV_Patch_V350_CatiaR21_32bit");
    EXPECT_EQ(mold[15].patchName, L"TRV_Patch_V350_AutoCAD15_64bit");
    EXPECT_EQ(MakeEditionProfile(Edition::Press).updateFolder, L"Update_P");
    EXPECT_TRUE(MakeEditionProfile(Edition::Mold).altKey.empty());
}

TEST(EditionTables, ProductCodesAreWellFormedAndDistinct) {
    // Product codes must be upper-case hexadecimal in 8-4-4-4-12 groups inside braces.
    const std::wregex guid(L"\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    const std::wstring prefix = kInstallShieldPrefix;
    std::set<std::wstring> codes;
    // Checks that the key starts with the prefix exactly when expected. It then checks the code
    // after the prefix against the GUID pattern and collects the code in a set.
    auto check = [&](const std::wstring& key, bool prefixed) {
        EXPECT_EQ(key.rfind(prefix, 0) == 0, prefixed) << std::string(key.begin(), key.end());
        const std::wstring code = prefixed ? key.substr(prefix.size()) : key;
        EXPECT_TRUE(std::regex_match(code, guid)) << std::string(key.begin(), key.end());
        codes.insert(code);
    };
    for (Edition edition : {Edition::Mold, Edition::Press}) {
        const PackageTable table = MakePackageTable(edition);
        // Only rows 3 to 6 carry the prefix; the other rows are bare codes.
        for (int row = 0; row < 16; ++row) check(table[row].keyName, row >= 3 && row <= 6);
        const MenuKeyLists lists = MakeMenuKeyLists(edition);
        for (const auto& key : lists.catia) check(key, true);
        for (const auto& key : lists.solidWorks) check(key, true);
        for (const auto& key : lists.nx) check(key, false);
        for (const auto& key : lists.proE) check(key, false);
    }
    // Mold: 16 rows, 2 more CATIA, 1 more NX, 3 SolidWorks, 2 Pro/ENGINEER;
    // press: 16 rows, the earlier NX entry, 2 more CATIA, 1 more NX, 3 SolidWorks.
    EXPECT_EQ(codes.size(), 24u + 23u);
}

TEST(EditionTables, MenuKeyListsHoldTheirRows) {
    const PackageTable mold = MakePackageTable(Edition::Mold);
    const MenuKeyLists moldLists = MakeMenuKeyLists(Edition::Mold);
    EXPECT_EQ(moldLists.catia.size(), 6u);
    // The first four catia keys are rows 3 to 6 in table order; the remaining two are keys that
    // are not table rows.
    EXPECT_EQ(std::vector<std::wstring>(moldLists.catia.begin(), moldLists.catia.begin() + 4),
              (std::vector<std::wstring>{mold[3].keyName, mold[4].keyName, mold[5].keyName, mold[6].keyName}));
    EXPECT_EQ(moldLists.nx.size(), 3u);
    EXPECT_EQ(moldLists.nx[1], mold[2].keyName);
    EXPECT_EQ(moldLists.solidWorks.size(), 3u);
    EXPECT_EQ(moldLists.proE.size(), 2u);

    const MenuKeyLists pressLists = MakeMenuKeyLists(Edition::Press);
    EXPECT_EQ(pressLists.nx.size(), 4u);
    // Press's NX list has one more key than Mold's, and that key is the altKey, at index 2.
    EXPECT_EQ(pressLists.nx[2], MakeEditionProfile(Edition::Press).altKey);
}

}  // namespace
}  // namespace dravik::testing
