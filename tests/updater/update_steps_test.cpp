// The three update steps and the silent runs they make, against the fake.
#include <gtest/gtest.h>

#include "fake_services.h"
#include "install_registry.h"
#include "patch_runner.h"
#include "update_flow.h"
#include "updater_setup.h"

namespace dravik::testing {
namespace {

// Folder() puts the update folder straight after the trailing backslash, while the utility lines
// below carry a doubled separator.
const std::wstring kExeDir = L"D:\\Upd\\";

struct Updater {
    // budget is the runner's tick budget; the fake stands in for both the services and the dialog.
    explicit Updater(Edition edition, int budget = kTickBudget)
        : setup(MakeUpdaterSetup(edition, kExeDir)), runner(setup, registry, fake, fake, budget) {
        // Every package has its uninstall entry, so that marks can land.
        for (const PackageRow& row : setup.packages) fake.CreateKey(Node32(row.keyName));
        // The alternate key exists only for editions that name one; a press case expects a mark on
        // it.
        if (!setup.profile.altKey.empty()) fake.CreateKey(Node32(setup.profile.altKey));
    }
    bool Update(const DetectedList& detected) { return RunPackageUpdate(setup, runner, fake, fake, detected); }
    const std::wstring& Key(int row) const { return setup.packages[row].keyName; }

    // Expected lines of the fake's logs.
    std::wstring Folder() const { return kExeDir + setup.profile.updateFolder + L"\\"; }
    // Builds the fake's log line for a silent run: the program and the .iss response from the
    // update folder, the log under C:\Tmp named after the program. For example,
    // Silent("TRV_Patch_V350_301", "TRV_Patch_V350") pairs the 301 program with the base response.
    std::wstring Silent(const std::wstring& patch, const std::wstring& response) const {
        return L"start " + Folder() + patch + L".exe /s /f1\"" + Folder() + response + L".iss\" /f2\"C:\\Tmp\\" +
               patch + L".log\"";
    }
    std::wstring Silent(const std::wstring& patch) const { return Silent(patch, patch); }
    // Expected log line for a program started visibly from the update folder.
    std::wstring Shown(const std::wstring& program) const { return L"shown " + Folder() + program + L".exe"; }
    // Expected write-log line for a version set on a package's key.
    static std::wstring Mark(const std::wstring& key, const std::wstring& version) {
        return Node32(key) + L" = " + version;
    }

    FakeServices fake;
    InstallRegistry registry{fake, fake};
    UpdaterSetup setup;
    PatchRunner runner;
};

// "start", "shown" and "hidden" are the fake's three kinds of launch; silent patch runs also log
// as "start".
const std::wstring kPelmet = L"start D:\\Upd\\\\Update_Utility\\Pelmet.exe /quiet";
const std::wstring kAccessDb = L"shown D:\\Upd\\\\Update_Utility\\AccessDatabaseEngine_2007.exe /quiet";
const std::wstring kDone = L"Update for Main package is done.";
const std::wstring kError = L"Update error!";

using Lines = std::vector<std::wstring>;

TEST(UpdateSteps, EachRowKindGetsItsPatchesThroughTheThreeSteps) {
    struct Case {
        const char* name;
        Edition edition;
        DetectedList detected;
        Lines (*runs)(const Updater&);
        Lines (*marks)(const Updater&);
    };
    const Case cases[] = {
        {"main at V3.0.1 takes the 301 patch with the plain response file", Edition::Mold, {{0, L"V3.0.1"}},
         [](const Updater& u) {
             // Main at V3.0.1: stopper, the recovery program shown, the 301 program with the base
             // response, V3.6.0, then the database engine before the V3.7.0 patch, with no mark.
             return Lines{kPelmet, u.Shown(L"Tobrin_m_v3"), u.Silent(L"TRV_Patch_V350_301", L"TRV_Patch_V350"),
                          u.Silent(L"TRV_Patch_V360"), kAccessDb, u.Silent(L"TRV_Patch_V370")};
         },
         [](const Updater&) { return Lines{}; }},
        {"main at V3.6.0 gets only the V3.7.0 patch", Edition::Mold, {{0, L"V3.6.0"}},
         [](const Updater& u) { return Lines{kAccessDb, u.Silent(L"TRV_Patch_V370")}; },
         [](const Updater&) { return Lines{}; }},
        {"main at V3.5.0 starts the stopper but no recovery", Edition::Mold, {{0, L"V3.5.0"}},
         [](const Updater& u) {
             // From V3.5.0 the stopper still runs, the V3.5.0 patch is skipped, and no recovery
             // program starts.
             return Lines{kPelmet, u.Silent(L"TRV_Patch_V360"), kAccessDb, u.Silent(L"TRV_Patch_V370")};
         },
         [](const Updater&) { return Lines{}; }},
        {"NX 32-bit: silent to V3.5.0, shown to V3.6.0", Edition::Mold, {{1, L"V3.0.0"}},
         [](const Updater& u) {
             // The silent V3.5.0 run leaves no mark; the shown V3.6.0 run marks 3.60.0000, and no
             // V3.7.0 run follows.
             return Lines{u.Silent(L"TRV_Patch_V350_NX85_32bit"), u.Shown(L"TRV_Patch_V360_NX85_32bit"), kAccessDb};
         },
         [](const Updater& u) { return Lines{Updater::Mark(u.Key(1), L"3.60.0000")}; }},
        {"NX 64-bit: shown runs and marks, no 301 patch in the mold edition", Edition::Mold, {{2, L"V3.0.1"}},
         [](const Updater& u) {
             // Each shown run is followed by a mark of the version it reached; the V3.0.1 label
             // leaves this row's names unchanged in mold.
             return Lines{u.Shown(L"TRV_Patch_V350_NX85_64bit"), u.Shown(L"TRV_Patch_V360_NX85_64bit"), kAccessDb};
         },
         [](const Updater& u) {
             return Lines{Updater::Mark(u.Key(2), L"3.50.0000"), Updater::Mark(u.Key(2), L"3.60.0000")};
         }},
        {"CATIA menu gets only the V3.5.0 patch", Edition::Mold, {{3, L"V3.0.0"}},
         [](const Updater& u) { return Lines{u.Silent(L"TRV_Patch_V350_CatiaR20_32bit"), kAccessDb}; },
         [](const Updater&) { return Lines{}; }},
        {"AutoCAD menu gets only the V3.6.0 patch", Edition::Mold, {{9, L"V3.5.0"}},
         [](const Updater& u) { return Lines{u.Shown(L"TRV_Patch_V360_AutoCAD09_64bit"), kAccessDb}; },
         [](const Updater& u) { return Lines{Updater::Mark(u.Key(9), L"3.60.0000")}; }},
        {"press: every V3.0.1 package but NX 64-bit takes the 301 patch; NX 64-bit twice", Edition::Press,
         {{1, L"V3.0.1"}, {2, L"V3.0.0"}, {2, L"V3.0.1"}, {5, L"V3.0.1"}},
         [](const Updater& u) {
             // Runs are grouped by step and follow the detected order within a step; the row
             // listed twice runs twice in each step.
             return Lines{u.Silent(L"TSV_Patch_V350_301_NX85_32bit", L"TSV_Patch_V350_NX85_32bit"),
                          u.Shown(L"TSV_Patch_V350_NX85_64bit"),
                          u.Shown(L"TSV_Patch_V350_NX85_64bit"),
                          u.Silent(L"TSV_Patch_V350_301_CatiaR21_32bit", L"TSV_Patch_V350_CatiaR21_32bit"),
                          u.Shown(L"TSV_Patch_V360_NX85_32bit"),
                          u.Shown(L"TSV_Patch_V360_NX85_64bit"),
                          u.Shown(L"TSV_Patch_V360_NX85_64bit"),
                          kAccessDb};
         },
         [](const Updater& u) {
             // Two V3.5.0 runs of row 2 give one mark on its key and one on altKey, while V3.6.0
             // marks row 2 once for each run.
             return Lines{Updater::Mark(u.Key(2), L"3.50.0000"), Updater::Mark(u.setup.profile.altKey, L"3.50.0000"),
                          Updater::Mark(u.Key(1), L"3.60.0000"), Updater::Mark(u.Key(2), L"3.60.0000"),
                          Updater::Mark(u.Key(2), L"3.60.0000")};
         }},
        {"press main: shown patch, then the installation's two programs hidden", Edition::Press, {{0, L"V3.0.1"}},
         [](const Updater& u) {
             // The press V3.7.0 patch is shown, then two programs under the press root variable
             // start hidden.
             return Lines{kPelmet,
                          u.Shown(L"Tobrin_p_v3"),
                          u.Silent(L"TSV_Patch_V350_301", L"TSV_Patch_V350"),
                          u.Silent(L"TSV_Patch_V360"),
                          kAccessDb,
                          u.Shown(L"TSV_Patch_V370"),
                          L"hidden E:\\Kelvara\\V3.7.0_UAC_TSV.bat",
                          L"hidden E:\\Kelvara\\Wistan_V370.exe"};
         },
         [](const Updater& u) { return Lines{Updater::Mark(u.Key(0), L"3.70.0000")}; }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Updater updater(c.edition);
        // The press root is set for every case so that the press main step finds its programs.
        updater.fake.environment[L"Corvane_Path_TSV"] = L"E:\\Kelvara";
        EXPECT_TRUE(updater.Update(c.detected));
        EXPECT_EQ(updater.fake.runs, c.runs(updater));
        EXPECT_EQ(updater.fake.writes, c.marks(updater));
        EXPECT_EQ(updater.fake.messages, Lines{kDone});
        // Each case makes three hide calls whatever rows it has; the empty update in the next test
        // makes none.
        EXPECT_EQ(updater.fake.hideCalls, 3);
    }
}

TEST(UpdateSteps, NothingDetectedStartsNothingAndHidesNothing) {
    Updater updater(Edition::Mold);
    // Each step returns true for an empty list and starts nothing.
    EXPECT_TRUE(updater.runner.StepV350({}));
    EXPECT_TRUE(updater.runner.StepV360({}));
    EXPECT_TRUE(updater.runner.StepV370({}));
    EXPECT_TRUE(updater.Update({}));
    EXPECT_TRUE(updater.fake.runs.empty());
    EXPECT_TRUE(updater.fake.messages.empty());
    EXPECT_EQ(updater.fake.hideCalls, 0);
}

TEST(UpdateSteps, FailedSilentRunStopsTheUpdateButTheDatabaseEngineStillRuns) {
    Updater updater(Edition::Mold);
    // The base V3.5.0 program writes a failure at tick 2.
    updater.fake.resultPlans[updater.Folder() + L"TRV_Patch_V350.exe"] = {{2, "[ResponseResult]\nResultCode=-3\n"}};
    EXPECT_FALSE(updater.Update({{0, L"V3.0.0"}, {3, L"V3.0.0"}, {7, L"V3.0.0"}}));
    // Rows 3 and 7 never run: the failed main patch ends the steps, yet the database engine still
    // starts.
    EXPECT_EQ(updater.fake.runs,
              (Lines{kPelmet, updater.Shown(L"Tobrin_m_v3"), updater.Silent(L"TRV_Patch_V350"), kAccessDb}));
    // A failed update leaves no marks.
    EXPECT_TRUE(updater.fake.writes.empty());
    EXPECT_EQ(updater.fake.messages, Lines{kError});
}

TEST(UpdateSteps, FailedV370RunReportsAnError) {
    Updater updater(Edition::Mold);
    updater.fake.resultPlans[updater.Folder() + L"TRV_Patch_V370.exe"] = {{0, "[ResponseResult]\nResultCode=1\n"}};
    EXPECT_FALSE(updater.Update({{0, L"V3.6.0"}}));
    EXPECT_EQ(updater.fake.messages, Lines{kError});
}

TEST(UpdateSteps, PressMainWithoutInstallRootStartsNothingInTheLastStep) {
    Updater updater(Edition::Press);
    // Without a press root, the V3.7.0 step starts nothing and the update fails after the earlier
    // runs.
    EXPECT_FALSE(updater.Update({{0, L"V3.5.0"}}));
    EXPECT_EQ(updater.fake.runs, (Lines{kPelmet, updater.Silent(L"TSV_Patch_V360"), kAccessDb}));
    EXPECT_TRUE(updater.fake.writes.empty());
    EXPECT_EQ(updater.fake.messages, Lines{kError});

    Updater emptyRoot(Edition::Press);
    // An empty root stops the V3.7.0 step the same way.
    emptyRoot.fake.environment[L"Corvane_Path_TSV"] = L"";
    EXPECT_FALSE(emptyRoot.runner.StepV370({{0, L"V3.6.0"}}));
    EXPECT_TRUE(emptyRoot.fake.runs.empty());
}

TEST(UpdateSteps, PackagesAreMarkedOnlyWhenTheirPatchStarted) {
    Updater updater(Edition::Mold);
    updater.fake.missingPrograms.insert(updater.Folder() + L"TRV_Patch_V360_AutoCAD06_32bit.exe");
    updater.fake.missingPrograms.insert(updater.Folder() + L"TRV_Patch_V350_NX85_64bit.exe");
    // Row 2 cannot start in V3.5.0, so it gets no 3.50 mark; row 7 cannot start in V3.6.0, so it
    // gets none either; both steps still return true.
    EXPECT_TRUE(updater.runner.StepV350({{2, L"V3.0.0"}, {7, L"V3.0.0"}}));
    EXPECT_TRUE(updater.runner.StepV360({{2, L"V3.0.0"}, {7, L"V3.0.0"}}));
    EXPECT_EQ(updater.fake.writes, Lines{Updater::Mark(updater.Key(2), L"3.60.0000")});
    // Each shown run still moves the progress bar.
    EXPECT_EQ(updater.fake.progress, (std::vector<int>{0, 1, 2}));

    Updater press(Edition::Press);
    press.fake.environment[L"Corvane_Path_TSV"] = L"E:\\Kelvara";
    press.fake.missingPrograms.insert(press.Folder() + L"TSV_Patch_V370.exe");
    // The missing press V3.7.0 program makes the step skip its mark, though the step still returns
    // true.
    EXPECT_TRUE(press.runner.StepV370({{0, L"V3.6.0"}}));
    EXPECT_TRUE(press.fake.writes.empty());
}

class SilentRun : public ::testing::Test {
protected:
    explicit SilentRun(int budget = kTickBudget) : updater(Edition::Mold, budget) {}
    // The result path goes both into the parameters and to the runner as the file to watch; a true
    // return means the run failed.
    bool Run() { return updater.runner.RunSilentWithResult(kProgram, L"/s /f2\"" + kResult + L"\"", kResult); }
    // Each pair is a tick and the text the fake writes to the result file at that tick.
    void Plan(FakeServices::ResultPlan plan) { updater.fake.resultPlans[kProgram] = std::move(plan); }

    const std::wstring kProgram = L"D:\\Upd\\Update_M\\P.exe";
    const std::wstring kResult = L"C:\\Tmp\\P.log";
    Updater updater;
};

TEST_F(SilentRun, WaitsForAHalfWrittenResultToComplete) {
    // "ResultCode=" with nothing after it is Pending, so polling goes on until tick 3: four ticks
    // of 500 ms give 2000 ms and progress 0 to 3.
    Plan({{0, "[ResponseResult]\r\nResultCode="}, {3, "[ResponseResult]\r\nResultCode=0\r\n"}});
    EXPECT_FALSE(Run());
    EXPECT_EQ(updater.fake.progress, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(updater.fake.waitedMs, 2000);
}

TEST_F(SilentRun, FailsOnANonZeroResult) {
    Plan({{1, "[ResponseResult]\nResultCode=-1\n"}});
    EXPECT_TRUE(Run());
    // A failing code at tick 1 ends the wait after two ticks.
    EXPECT_EQ(updater.runner.Ticks(), 2);
}

TEST_F(SilentRun, RemovesALeftoverResultBeforeStarting) {
    updater.fake.files[kResult] = "[ResponseResult]\nResultCode=0\n";
    // The leftover success file is removed before the program starts, so the planned code 7
    // decides the run.
    Plan({{2, "[ResponseResult]\nResultCode=7\n"}});
    EXPECT_TRUE(Run());
    EXPECT_FALSE(updater.fake.fileExistedAtStart.at(kResult));
}

TEST_F(SilentRun, FailsAtOnceWhenTheLeftoverCannotBeRemovedOrTheProgramCannotStart) {
    updater.fake.files[kResult] = "[ResponseResult]\nResultCode=0\n";
    updater.fake.lockedFiles.insert(kResult);
    // A leftover that cannot be removed fails the run before anything starts.
    EXPECT_TRUE(Run());
    EXPECT_TRUE(updater.fake.runs.empty());

    updater.fake.lockedFiles.clear();
    updater.fake.missingPrograms.insert(kProgram);
    // A program that cannot start fails at once, with no waiting and no ticks.
    EXPECT_TRUE(Run());
    EXPECT_EQ(updater.fake.waitedMs, 0);
    EXPECT_EQ(updater.runner.Ticks(), 0);
}

TEST_F(SilentRun, GivesUpWhenTheTimeBudgetIsUsed) {
    Plan({});  // never writes a result
    EXPECT_TRUE(Run());
    // With no result ever written, 5400 ticks of 500 ms come to 45 minutes, after which the run
    // gives up.
    EXPECT_EQ(updater.runner.Ticks(), 5400);
    EXPECT_EQ(updater.fake.waitedMs, 45 * 60 * 1000);
    EXPECT_EQ(updater.fake.progress.back(), 19);
}

class SilentRunsSharingABudget : public SilentRun {
protected:
    // A budget of 10 ticks, shared by every run of one runner.
    SilentRunsSharingABudget() : SilentRun(10) {}
};

TEST_F(SilentRunsSharingABudget, LaterRunsHaveOnlyWhatIsLeft) {
    Plan({{3, "[ResponseResult]\nResultCode=0\n"}});
    EXPECT_FALSE(Run());
    // The first run ends at tick 3, using 4 of the 10 ticks.
    EXPECT_EQ(updater.runner.Ticks(), 4);
    updater.fake.waitedMs = 0;
    Plan({});
    EXPECT_TRUE(Run());
    // The second run gets only the 6 ticks left: the total reaches 10, and 6 × 500 ms gives 3000
    // ms.
    EXPECT_EQ(updater.runner.Ticks(), 10);
    EXPECT_EQ(updater.fake.waitedMs, 3000);
}

}  // namespace
}  // namespace dravik::testing
