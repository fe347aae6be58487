// The dialog's starting states, its CAD choices and the run behind Update,
// against the fakes.
#include <gtest/gtest.h>

#include "fake_cad_machine.h"
#include "fake_services.h"
#include "main_flow.h"

namespace dravik::testing {
namespace {

using Lines = std::vector<std::wstring>;

// Ends in a backslash, and Setup() appends another before CADSystem, so expected setup paths carry
// a doubled separator.
const std::wstring kExeDir = L"D:\\Upd\\";
// The value name that Install() writes a package's version under, in that package's uninstall key.
const wchar_t kDisplayVersion[] = L"DisplayVersion";

// The dialog: forwards messages and progress to the fake, answers the version
// questions as scripted and notes what it was asked.
class FakeDialog : public MainDialogView {
public:
    explicit FakeDialog(FakeServices& fake) : fake_(fake) {}

    // AskCatiaVersion returns this as it stands; the run tests set 2 or 3 to pick a package.
    std::optional<int> catiaAnswer;  // nothing: the user cancels
    // A plain int with no cancel state: one test cancels this dialog with answer 2, and the run
    // still starts the P setup with that choice.
    int proeAnswer = 1;
    // Ordered log of questions, messages and the disable call, compared whole by the tests;
    // progress and button hiding go only to the fake.
    Lines events;

    void ShowMessage(const std::wstring& text) override {
        // Logged here and also forwarded, so a test can check the message's place among the
        // questions and also read fake.messages.
        events.push_back(L"message " + text);
        fake_.ShowMessage(text);
    }
    void SetProgress(int position) override { fake_.SetProgress(position); }
    void HideUpdateButtons() override { fake_.HideUpdateButtons(); }
    std::optional<int> AskCatiaVersion() override {
        events.push_back(L"ask CATIA");
        return catiaAnswer;
    }
    int AskProeVersion() override {
        events.push_back(L"ask Pro/ENGINEER");
        return proeAnswer;
    }
    // Only recorded; the tests expect it after the version questions and before any closing
    // message.
    void DisableCadChoices() override { events.push_back(L"disable choices"); }

private:
    FakeServices& fake_;
};

// Builds the real start-screen and update objects over the fakes, so a test only arranges registry
// values, environment and CAD keys before calling Start or Update.
struct Updater {
    explicit Updater(Edition edition) : setup(MakeUpdaterSetup(edition, kExeDir)) {
        // Every package row gets an uninstall key up front, so Install() only has to add a version
        // value.
        for (const PackageRow& row : setup.packages) fake.CreateKey(Node32(row.keyName));
        // The root variable is set by default; the tests that need a missing or empty root clear
        // or blank it.
        fake.environment[setup.profile.rootVariable] = L"C:\\Kelvara";
    }

    void Install(const std::wstring& key, const std::wstring& version) {
        fake.SetValue(Node32(key), kDisplayVersion, version);
    }
    StartScreen Start() { return DecideStartScreen(setup, registry, detector, fake); }
    UpdateOutcome Update(const DetectedList& detected, const CadChoices& chosen) {
        return RunUpdate(setup, detected, chosen, runner, menus, fake, dialog);
    }
    // Expected log line for a CAD setup program started visibly; package is the suffix put after
    // the product name.
    std::wstring Setup(const std::wstring& package) const {
        // For a product name X and package _Menu_NX this gives "shown
        // D:\Upd\\CADSystem\X_Menu_NX\setup.exe".
        return L"shown " + kExeDir + L"\\CADSystem\\" + setup.profile.productName + package + L"\\setup.exe";
    }

    // Members are initialised in declaration order, so fake, cad and dialog exist before setup,
    // and setup before the flow objects that hold references to it.
    FakeServices fake;
    FakeCadMachine cad;
    FakeDialog dialog{fake};
    UpdaterSetup setup;
    InstallRegistry registry{fake, dialog};
    PatchRunner runner{setup, registry, fake, dialog};
    CadDetector detector{registry, fake, cad};
    CadMenuSetup menus{setup, detector, fake, cad, dialog};
};

// Packs the four choice flags in N, C, S, P order with '-' for off, so a case can state them as a
// short string such as "-C-P".
std::string Choices(const CadChoices& c) {
    return std::string(c.nx ? "N" : "-") + (c.catia ? "C" : "-") + (c.solidWorks ? "S" : "-") + (c.proE ? "P" : "-");
}

TEST(StartScreen, ThreeStatesAndTheCadChoicesOnOffer) {
    struct Case {
        const char* name;
        Edition edition;
        void (*arrange)(Updater&);
        StartState state;
        bool updateEnabled;
        std::size_t rows;
        const char* selectable;  // N C S P
    };
    const Case cases[] = {
        {"nothing installed: link, nothing to choose", Edition::Mold, [](Updater&) {},
         StartState::NoInstallation, false, 0, "----"},
        {"menu packages without a main package are not offered", Edition::Mold,
         [](Updater& u) {
             // Row 1 alone, with no main package at row 0, still counts as nothing installed.
             u.Install(u.setup.packages[1].keyName, L"3.00.0000");
             // A CAD key alone offers nothing either while the main package is absent.
             u.cad.AddKey(false, L"Software\\SolidWorks");
         },
         StartState::NoInstallation, false, 0, "----"},
        {"latest: every CAD menu on offer where SolidWorks is there", Edition::Mold,
         [](Updater& u) {
             // 3.70.0000 on the main package gives UpToDate: Update stays disabled and no row is
             // listed.
             u.Install(u.setup.packages[0].keyName, L"3.70.0000");
             // Only this key is added, yet all four boxes are offered, so N, C and P need no CAD
             // key here.
             u.cad.AddKey(false, L"Software\\SolidWorks\\SolidWorks 2014");
         },
         StartState::UpToDate, false, 0, "NCSP"},
        {"updates due; installed NX menu and missing SolidWorks greyed out", Edition::Mold,
         [](Updater& u) {
             // Both packages are older than 3.70.0000, so each becomes a detected row and Update
             // is enabled.
             u.Install(u.setup.packages[0].keyName, L"3.00.0000");
             u.Install(u.setup.packages[1].keyName, L"3.00.1000");
         },
         StartState::UpdatesDue, true, 2, "-C-P"},
        {"menu packages known only by the key lists grey out their box", Edition::Mold,
         [](Updater& u) {
             u.Install(u.setup.packages[0].keyName, L"3.60.0000");
             // Menu keys from the key lists grey out their box whatever version they hold, even an
             // empty one, and never become rows: only the main package at 3.60 is listed.
             u.Install(u.setup.menuKeys.catia.back(), L"1.0");
             u.Install(u.setup.menuKeys.solidWorks.back(), L"");
             u.Install(u.setup.menuKeys.proE.front(), L"3.70.0000");
             u.cad.AddKey(false, L"Software\\SolidWorks");
         },
         StartState::UpdatesDue, true, 1, "N---"},
        {"install root missing: no CAD menu, update still possible", Edition::Mold,
         [](Updater& u) {
             u.Install(u.setup.packages[0].keyName, L"3.50.0000");
             // With no root variable at all, no box is offered, yet the due main package still
             // enables Update.
             u.fake.environment.clear();
         },
         StartState::UpdatesDue, true, 1, "----"},
        {"install root empty counts as missing", Edition::Press,
         [](Updater& u) {
             u.Install(u.setup.packages[0].keyName, L"3.70.0000");
             // The press edition never shows the P box, and with the root blanked the other three
             // are off too.
             u.fake.environment[u.setup.profile.rootVariable] = L"";
         },
         StartState::UpToDate, false, 0, "----"},
        {"press edition reads its own root variable", Edition::Press,
         [](Updater& u) {
             u.Install(u.setup.packages[0].keyName, L"3.70.0000");
             // Both roots are present; getting "NC-P" here while the root tests give "----" shows
             // that the press edition found its own variable.
             u.fake.environment = {{L"Corvane_Path_TRV", L"C:\\Mold"}, {L"Corvane_Path_TSV", L"C:\\Press"}};
         },
         StartState::UpToDate, false, 0, "NC-P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Updater for each case, so keys and environment from one case never reach the
        // next.
        Updater u(c.edition);
        c.arrange(u);
        const StartScreen screen = u.Start();
        EXPECT_EQ(screen.state, c.state);
        // The status text depends only on the state, checked against StatusText.
        EXPECT_EQ(screen.status, StatusText(c.state));
        EXPECT_EQ(screen.updateEnabled, c.updateEnabled);
        // The status is a link only when nothing is installed.
        EXPECT_EQ(screen.statusIsLink, c.state == StartState::NoInstallation);
        EXPECT_EQ(screen.detected.size(), c.rows);
        EXPECT_EQ(Choices(screen.selectable), c.selectable);
        // The P box is shown only in the mold edition, whatever its selectable flag says.
        EXPECT_EQ(screen.proEShown, c.edition == Edition::Mold);
    }
}

TEST(StartScreen, StatusTextsAndLinkByMainVersion) {
    EXPECT_EQ(StatusText(StartState::NoInstallation), L"Please install V3.0.0 first.");
    EXPECT_EQ(StatusText(StartState::UpToDate), L"Kelvara is the latest.");
    EXPECT_EQ(StatusText(StartState::UpdatesDue), L"Click Update to install V3.7.0 package.");
    // In these cases only text that begins with "3." avoids the link; a leading space, a bare "3",
    // a higher or lower major, or empty text all make it a link.
    for (const wchar_t* version : {L"", L"3", L"4.00.0000", L" 3.00", L"2.90.0000"}) EXPECT_TRUE(StatusLineIsLink(version));
    for (const wchar_t* version : {L"3.", L"3.70.0000", L"3.99"}) EXPECT_FALSE(StatusLineIsLink(version));
}

TEST(CadChoices, UpdateButtonFollowsTheTicksOnlyWhenNothingIsDue) {
    const DetectedList none;
    const DetectedList due{{0, L"V3.5.0"}};
    struct Case {
        const DetectedList* detected;
        bool anyChosen, enabledNow, expected;
    };
    // With nothing due the result is whether any box is ticked, whatever the current state; with a
    // row due it stays enabled even when nothing is ticked.
    const Case cases[] = {
        {&none, true, false, true},  {&none, false, true, false}, {&none, true, true, true},
        {&none, false, false, false}, {&due, false, true, true},   {&due, true, true, true},
    };
    for (const Case& c : cases) {
        // Trace shows the three inputs, since the case array has no names.
        SCOPED_TRACE(::testing::Message() << "due " << !c.detected->empty() << " chosen " << c.anyChosen << " now "
                                          << c.enabledNow);
        EXPECT_EQ(UpdateEnabledAfterChoice(*c.detected, c.anyChosen, c.enabledNow), c.expected);
    }
}

TEST(UpdateRun, RunningMainProgramStopsEverythingWithOneMessage) {
    Updater u(Edition::Mold);
    // The running name differs in case from the message's name and still stops the run, so the
    // process match ignores case.
    u.fake.processes = Lines{L"explorer.exe", L"KELVARA(mold).Exe"};
    const UpdateOutcome outcome = u.Update({{0, L"V3.0.0"}}, {true, true, true, true});
    // The check comes before any question or setup: the only event is one message and nothing
    // runs.
    EXPECT_EQ(outcome, UpdateOutcome::MainProgramRunning);
    EXPECT_EQ(u.dialog.events,
              Lines{L"message Kelvara(Mold).exe is running, please close it(including CAD) first!"});
    EXPECT_TRUE(u.fake.runs.empty());
}

TEST(UpdateRun, OtherProgramsOrAnUnreadableProcessListDoNotStopIt) {
    // A program from the other edition, a name with an extra suffix, and a process list that could
    // not be read (nullopt) all let the run go on.
    for (const auto& processes : {std::optional<Lines>(Lines{L"Kelvara(Press).exe", L"Kelvara(Mold).exe.bak"}),
                                  std::optional<Lines>()}) {
        Updater u(Edition::Mold);
        u.fake.processes = processes;
        EXPECT_EQ(u.Update({}, {true, false, false, false}), UpdateOutcome::Done);
        // With nothing due and only N ticked, the single run is the _Menu_NX setup.
        EXPECT_EQ(u.fake.runs, Lines{u.Setup(L"_Menu_NX")});
    }
}

TEST(UpdateRun, NothingDueRunsOnlyTheChosenSetupsWithoutAClosingMessage) {
    Updater u(Edition::Mold);
    u.dialog.catiaAnswer.reset();  // CATIA dialog cancelled
    u.dialog.proeAnswer = 2;       // Pro/ENGINEER dialog cancelled with Wildfire 3.0 selected
    // One browse answer is queued; the directory is asked for once, with a title naming the
    // version chosen.
    u.cad.browseAnswers = {L"C:\\PTC\\proeWildfire 3.0\\"};

    EXPECT_EQ(u.Update({}, {true, true, true, true}), UpdateOutcome::Done);
    // The cancelled C question means no C setup; the choices are disabled only after both
    // questions, and no closing message follows.
    EXPECT_EQ(u.dialog.events, (Lines{L"ask CATIA", L"ask Pro/ENGINEER", L"disable choices"}));
    EXPECT_EQ(u.cad.browseTitles, Lines{L"Please select Pro/ENGINEER Wildfire 3.0 install directory"});
    // Setups run as S, P, N rather than box order; the P run passes the browsed folder as CAD_DIR,
    // its trailing backslash doubled before the escaped closing quote.
    EXPECT_EQ(u.fake.runs, (Lines{u.Setup(L"_Menu_SW"),
                                  u.Setup(L"_Menu_ProE_32bit") + L" /v\"CAD_DIR=\\\"C:\\PTC\\proeWildfire 3.0\\\\\\\"\"",
                                  u.Setup(L"_Menu_NX")}));
}

TEST(UpdateRun, CadSetupsFollowTheClosingMessageOfASuccessfulUpdate) {
    Updater u(Edition::Mold);
    u.dialog.catiaAnswer = 2;  // R20 uses the R19 package
    // The folder value has spaces around it; the expected CAD_DIR shows them trimmed.
    u.fake.SetValue(L"SOFTWARE\\Dassault Systemes\\B20\\0", L"DEST_FOLDER", L" C:\\CATIA ");
    u.cad.AddFile(L"C:\\CATIA\\intel_a\\code\\bin\\catstart.exe");

    EXPECT_EQ(u.Update({{0, L"V3.6.0"}}, {false, true, false, false}), UpdateOutcome::Done);
    // The C question comes before the update runs, but its setup starts only after the closing
    // message.
    EXPECT_EQ(u.dialog.events,
              (Lines{L"ask CATIA", L"disable choices", L"message Update for Main package is done."}));
    // A main package due from V3.6.0 makes two update runs, so the C setup is the third.
    ASSERT_EQ(u.fake.runs.size(), 3u);
    EXPECT_EQ(u.fake.runs[2], u.Setup(L"_Menu_CATIA_32bit") + L" /v\"CAD_DIR=\\\"r19_x86;C:\\CATIA\\\"\"");
}

TEST(UpdateRun, FailedUpdateReportsOnceAndSkipsEveryCadSetup) {
    Updater u(Edition::Mold);
    u.dialog.catiaAnswer = 3;
    // Plan entries pair a tick with the text written then: the V3.6.0 patch writes a failing code
    // at once.
    u.fake.resultPlans[kExeDir + L"Update_M\\TRV_Patch_V360.exe"] = {{0, "[ResponseResult]\r\nResultCode=-3\r\n"}};

    EXPECT_EQ(u.Update({{0, L"V3.5.0"}}, {true, true, true, true}), UpdateOutcome::Failed);
    // Just the one error message, with no closing message.
    EXPECT_EQ(u.fake.messages, Lines{L"Update error!"});
    // No run touches the CADSystem folder, and no folder is browsed for either.
    for (const std::wstring& run : u.fake.runs) EXPECT_EQ(run.find(L"CADSystem"), std::wstring::npos) << run;
    EXPECT_TRUE(u.cad.browseTitles.empty());
}

}  // namespace
}  // namespace dravik::testing
