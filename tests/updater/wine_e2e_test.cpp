// The updater's Windows programs end to end under Wine: registry entries in
// both nodes, fake patch programs that record how they were started and
// write result files, and a driver that presses Update and answers the
// message boxes.
#include <gtest/gtest.h>

#include <algorithm>

#include "package_table.h"
#include "wine_session.h"

namespace dravik::wine {
namespace {

using Lines = std::vector<std::string>;

const std::string kDone = "Update for Main package is done.";
const std::string kError = "Update error!";
const std::string kAccessDb = "<dir>\\Update_Utility\\AccessDatabaseEngine_2007.exe|/quiet";
const std::string kPelmet = "<dir>\\Update_Utility\\Pelmet.exe|/quiet";

std::string Silent(const std::string& folder, const std::string& patch, const std::string& response) {
    return "<dir>\\" + folder + "\\" + patch + ".exe|/s /f1\"<dir>\\" + folder + "\\" + response + ".iss\" /f2\"<tmp>\\" +
           patch + ".log\"";
}
std::string Shown(const std::string& folder, const std::string& program) {
    return "<dir>\\" + folder + "\\" + program + ".exe|";
}

// The stopper is started without waiting for it, so its line may come at any
// place; it is checked on its own.
Lines WithoutStopper(Lines runs) {
    runs.erase(std::remove(runs.begin(), runs.end(), kPelmet), runs.end());
    return runs;
}
long StopperStarts(const Lines& runs) { return std::count(runs.begin(), runs.end(), kPelmet); }

class WineUpdater : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setup_ = LoadWineSetup(); }
    void SetUp() override {
        if (!setup_) GTEST_SKIP() << "the Wine prefix was not prepared (run through ctest)";
    }
    static const WineSetup& Wine() { return *setup_; }

    static inline std::optional<WineSetup> setup_;
    const PackageTable mold_ = MakePackageTable(Edition::Mold);
    const PackageTable press_ = MakePackageTable(Edition::Press);
};

TEST_F(WineUpdater, ShowsWhyNothingCanBeUpdated) {
    Scenario none(Wine(), "none", Edition::Mold, "Dravik_Mold");
    none.SetVersion(mold_[0].keyName, "3.00.0000", /*seenNode=*/false);
    Outcome outcome = none.Run(false);
    EXPECT_EQ(outcome.title, "Dravik_Mold");
    EXPECT_EQ(outcome.status, "Please install V3.0.0 first.");
    EXPECT_EQ(outcome.update, "disabled");
    EXPECT_TRUE(outcome.rows.empty());
    EXPECT_EQ(outcome.end, "EXIT 0");

    Scenario latest(Wine(), "latest", Edition::Press, "Dravik_Press");
    latest.SetVersion(press_[0].keyName, "3.70.0000");
    latest.SetVersion(press_[7].keyName, "3.60.0000");
    outcome = latest.Run(false);
    EXPECT_EQ(outcome.title, "Dravik_Press");
    EXPECT_EQ(outcome.status, "Kelvara is the latest.");
    EXPECT_EQ(outcome.update, "disabled");
    EXPECT_TRUE(latest.Runs().empty());
}

TEST_F(WineUpdater, MoldEditionBringsEveryDetectedPackageUp) {
    Scenario s(Wine(), "mold", Edition::Mold, "Dravik_Mold");
    s.SetVersion(mold_[0].keyName, "3.00.1000");
    s.SetVersion(mold_[0].keyName, "3.50.0000", /*seenNode=*/false);
    s.SetVersion(mold_[1].keyName, " 3.00.0000 ");
    s.SetVersion(kInstallShieldPrefix + mold_[1].keyName, "3.00.0000");
    s.SetVersion(mold_[2].keyName, "3.50.0000");
    s.SetVersion(mold_[3].keyName, "3.00.0000");
    s.SetVersion(mold_[4].keyName, "3.50.0000");  // CATIA menus are not patched from 3.50
    s.SetVersion(mold_[7].keyName, "3.00.0000");
    s.SetVersion(mold_[8].keyName, "3.60.0000");
    s.SetVersion(mold_[9].keyName, "3.00.0000", /*seenNode=*/false);
    s.SetDwordVersion(mold_[10].keyName, 3);
    s.SetVersion(mold_[11].keyName, "3.00.0000" + std::string(150, ' '));  // longer than the updater reads
    s.Behave("Update_M/TRV_Patch_V360", "half 0");

    const Outcome outcome = s.Run(true);
    EXPECT_EQ(outcome.status, "Click Update to install V3.7.0 package.");
    EXPECT_EQ(outcome.update, "enabled");
    EXPECT_EQ(outcome.rows, (Lines{"Kelvara for Mold (Global)\tV3.0.1", "Kelvara(TR)_Menu_NX85_32bit\tV3.0.0",
                                   "Kelvara(TR)_Menu_NX85_64bit\tV3.5.0", "Kelvara(TR)_Menu_CatiaR20_32bit\tV3.0.0",
                                   "Kelvara(TR)_Menu_AutoCAD06_32bit\tV3.0.0"}));
    EXPECT_EQ(outcome.messages, Lines{kDone});
    EXPECT_EQ(outcome.end, "EXIT 0");

    const Lines runs = s.Runs();
    EXPECT_EQ(StopperStarts(runs), 1);
    EXPECT_EQ(WithoutStopper(runs),
              (Lines{Shown("Update_M", "Tobrin_m_v3"),
                     Silent("Update_M", "TRV_Patch_V350_301", "TRV_Patch_V350"),
                     Silent("Update_M", "TRV_Patch_V350_NX85_32bit", "TRV_Patch_V350_NX85_32bit"),
                     Silent("Update_M", "TRV_Patch_V350_CatiaR20_32bit", "TRV_Patch_V350_CatiaR20_32bit"),
                     Silent("Update_M", "TRV_Patch_V360", "TRV_Patch_V360"),
                     Shown("Update_M", "TRV_Patch_V360_NX85_32bit"),
                     Shown("Update_M", "TRV_Patch_V360_NX85_64bit"),
                     Shown("Update_M", "TRV_Patch_V360_AutoCAD06_32bit"),
                     kAccessDb,
                     Silent("Update_M", "TRV_Patch_V370", "TRV_Patch_V370")}));

    // Marked by the updater: the menu packages patched by shown runs. The
    // others keep their entries (their patches write them themselves).
    EXPECT_EQ(s.VersionsAfter({mold_[0].keyName, mold_[1].keyName, kInstallShieldPrefix + mold_[1].keyName,
                               mold_[2].keyName, mold_[3].keyName, mold_[7].keyName, mold_[8].keyName,
                               mold_[9].keyName}),
              (Lines{"3.00.1000", "3.60.0000", "3.60.0000", "3.60.0000", "3.00.0000", "3.60.0000", "3.60.0000", "-"}));
    EXPECT_EQ(s.VersionsAfter({mold_[0].keyName, mold_[9].keyName}, /*seenNode=*/false),
              (Lines{"3.50.0000", "3.00.0000"}));
}

TEST_F(WineUpdater, FailingPatchStopsTheUpdate) {
    Scenario s(Wine(), "failing", Edition::Mold, "Dravik_Mold");
    s.SetVersion(mold_[0].keyName, "3.00.0000");
    s.SetVersion(mold_[3].keyName, "3.00.0000");
    s.SetVersion(mold_[7].keyName, "3.00.0000");
    s.Behave("Update_M/TRV_Patch_V350", "result -3");

    const Outcome outcome = s.Run(true);
    EXPECT_EQ(outcome.messages, Lines{kError});
    EXPECT_EQ(WithoutStopper(s.Runs()), (Lines{Shown("Update_M", "Tobrin_m_v3"),
                                              Silent("Update_M", "TRV_Patch_V350", "TRV_Patch_V350"), kAccessDb}));
    EXPECT_EQ(s.VersionsAfter({mold_[7].keyName}), Lines{"3.00.0000"});
}

TEST_F(WineUpdater, SilentPatchThatNeverEndsUsesUpTheTimeBudget) {
    // The test build of the updater allows its silent runs 24 ticks (12 s).
    Scenario s(Wine(), "forever", Edition::Mold, "Dravik_Mold_ShortBudget");
    s.SetVersion(mold_[0].keyName, "3.50.0000");
    s.SetVersion(mold_[7].keyName, "3.00.0000");
    s.Behave("Update_M/TRV_Patch_V360", "hang");

    const Outcome outcome = s.Run(true);
    EXPECT_EQ(outcome.messages, Lines{kError});
    EXPECT_EQ(outcome.end, "EXIT 0");
    EXPECT_EQ(WithoutStopper(s.Runs()), (Lines{Silent("Update_M", "TRV_Patch_V360", "TRV_Patch_V360"), kAccessDb}));
    EXPECT_EQ(s.VersionsAfter({mold_[7].keyName}), Lines{"3.00.0000"});
}

TEST_F(WineUpdater, SilentRunFailsAtOnceWhenItsResultFileCannotBeClearedOrItsProgramIsMissing) {
    Scenario stale(Wine(), "stale", Edition::Mold, "Dravik_Mold");
    stale.SetVersion(mold_[0].keyName, "3.60.0000");
    stale.LeaveStaleResult("TRV_Patch_V370.log");
    Outcome outcome = stale.Run(true, 60);
    EXPECT_EQ(outcome.messages, Lines{kError});
    EXPECT_EQ(stale.Runs(), Lines{kAccessDb});

    Scenario missing(Wine(), "missing", Edition::Mold, "Dravik_Mold");
    missing.SetVersion(mold_[0].keyName, "3.60.0000");
    missing.Remove("Update_M/TRV_Patch_V370");
    outcome = missing.Run(true, 60);
    EXPECT_EQ(outcome.messages, Lines{kError});
    EXPECT_EQ(outcome.end, "EXIT 0");
    EXPECT_EQ(missing.Runs(), Lines{kAccessDb});
}

TEST_F(WineUpdater, PressEditionPatchesTheNx64PackageUnderBothEntries) {
    Scenario s(Wine(), "press", Edition::Press, "Dravik_Press");
    const std::wstring alt = MakeEditionProfile(Edition::Press).altKey;
    s.SetVersion(press_[0].keyName, "3.00.1000");
    s.SetVersion(press_[1].keyName, "3.00.1000");
    s.SetVersion(press_[2].keyName, "3.00.0000");
    s.SetVersion(alt, "3.00.1000");
    s.SetEnvironment("Corvane_Path_TSV", s.Dir() + "install");

    const Outcome outcome = s.Run(true);
    EXPECT_EQ(outcome.rows, (Lines{"Kelvara for Press (Global)\tV3.0.1", "Kelvara(TS)_Menu_NX85_32bit\tV3.0.1",
                                   "Kelvara(TS)_Menu_NX85_64bit\tV3.0.0", "Kelvara(TS)_Menu_NX85_64bit\tV3.0.1"}));
    EXPECT_EQ(outcome.messages, Lines{kDone});

    const Lines runs = s.Runs();
    EXPECT_EQ(StopperStarts(runs), 1);
    EXPECT_EQ(WithoutStopper(runs),
              (Lines{Shown("Update_P", "Tobrin_p_v3"),
                     Silent("Update_P", "TSV_Patch_V350_301", "TSV_Patch_V350"),
                     Silent("Update_P", "TSV_Patch_V350_301_NX85_32bit", "TSV_Patch_V350_NX85_32bit"),
                     Shown("Update_P", "TSV_Patch_V350_NX85_64bit"),
                     Shown("Update_P", "TSV_Patch_V350_NX85_64bit"),
                     Silent("Update_P", "TSV_Patch_V360", "TSV_Patch_V360"),
                     Shown("Update_P", "TSV_Patch_V360_NX85_32bit"),
                     Shown("Update_P", "TSV_Patch_V360_NX85_64bit"),
                     Shown("Update_P", "TSV_Patch_V360_NX85_64bit"),
                     kAccessDb,
                     Shown("Update_P", "TSV_Patch_V370"),
                     "BATCH V3.7.0_UAC_TSV.bat",
                     "<dir>\\install\\Wistan_V370.exe|"}));
    EXPECT_EQ(s.VersionsAfter({press_[0].keyName, press_[1].keyName, press_[2].keyName, alt}),
              (Lines{"3.70.0000", "3.60.0000", "3.60.0000", "3.50.0000"}));
}

TEST_F(WineUpdater, PressEditionWithoutInstallRootStartsNothingInTheLastStep) {
    Scenario s(Wine(), "noroot", Edition::Press, "Dravik_Press");
    s.SetVersion(press_[0].keyName, "3.60.0000");
    const Outcome outcome = s.Run(true);
    EXPECT_EQ(outcome.messages, Lines{kError});
    EXPECT_EQ(s.Runs(), Lines{kAccessDb});
    EXPECT_EQ(s.VersionsAfter({press_[0].keyName}), Lines{"3.60.0000"});
}

}  // namespace
}  // namespace dravik::wine
