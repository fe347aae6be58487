// The updater's Windows programs end to end under Wine with a display:
// registry entries in both nodes, stand-in patch and setup programs that
// record how they were started, the real process stopper, and a driver that
// reads the dialog, ticks its boxes, presses its buttons and answers the
// version dialogs, folder browsers and message boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "package_table.h"
#include "wine_session.h"

namespace dravik::wine {
namespace {

using Lines = std::vector<std::string>;

// Texts of the updater's last message box, compared with Outcome::messages, which holds what
// followed "MESSAGE" in the driver's output.
const std::string kDone = "Update for Main package is done.";
const std::string kError = "Update error!";
// Run-log lines are compared after Runs has normalised them: "<dir>\" is the scenario folder, the
// program path comes before "|" and its arguments after it.
const std::string kAccessDb = "<dir>\\Update_Utility\\AccessDatabaseEngine_2007.exe|/quiet";
// The arguments the browser recorder logs when the status link is clicked.
const std::string kWebSite = "https://www.kelvara.example/mold/";
// Expected Describe text of a version dialog: caption, prompt, then id=label for each choice, with
// "*" on the preselected one. Answers pick a choice by these ids, as in "choose 1010 ok".
const std::string kCatiaDialog =
    "VERSION select CATIA version|Please select CATIA version.|1008=CATIA R19*,1009=CATIA R20,1010=CATIA R21,"
    "1011=CATIA R22,1012=CATIA R23,1013=CATIA R24";
const std::string kProeDialog =
    "VERSION Select Pro/ENGINEER version|Please select Pro/ENGINEER version.|1026=Pro/ENGINEER Wildfire 2.0*,"
    "1027=Pro/ENGINEER Wildfire 3.0,1028=Pro/ENGINEER Wildfire 4.0,1029=Pro/ENGINEER Wildfire 5.0,"
    "1030=PTC Creo Parametric 1.0,1031=PTC Creo Parametric 2.0,1032=PTC Creo Parametric 3.0";

// Log line of a patch started silently, with its response file in the edition's update folder and
// its result file in the temp folder. Example: Silent("Update_M", "TRV_Patch_V360",
// "TRV_Patch_V360") ends with /f2"<tmp>\TRV_Patch_V360.log". The response name may differ from the
// patch name, as with TRV_Patch_V350_301 and TRV_Patch_V350.
std::string Silent(const std::string& folder, const std::string& patch, const std::string& response) {
    return "<dir>\\" + folder + "\\" + patch + ".exe|/s /f1\"<dir>\\" + folder + "\\" + response + ".iss\" /f2\"<tmp>\\" +
           patch + ".log\"";
}
// A program started without arguments logs nothing after "|".
std::string Shown(const std::string& folder, const std::string& program) {
    return "<dir>\\" + folder + "\\" + program + ".exe|";
}
// Spells the mold edition's "(TR)" product folder, so only mold tests use it; the press test
// writes its setup line out in full.
std::string MenuSetup(const std::string& package, const std::string& parameters = "") {
    return "<dir>\\CADSystem\\Kelvara(TR)" + package + "\\setup.exe|" + parameters;
}

// The four CAD check boxes as "<id>:<visible and enabled, or why not>".
std::string CadBoxes(const Screen& screen) {
    // Order NX, SolidWorks, CATIA, ProE/CREO, per the labels checked in the first test. at()
    // throws when the screen lacks a control, which fails the test.
    std::string text;
    for (int id : {1022, 1025, 1023, 1026}) {
        const Control& box = screen.controls.at(id);
        if (!text.empty()) text += " ";
        text += std::to_string(id) + (!box.visible ? ":hidden" : box.enabled ? ":on" : ":off");
    }
    return text;
}
std::string UpdateButton(const Screen& screen) {
    const Control& update = screen.controls.at(1);
    return !update.visible ? "hidden" : update.enabled ? "enabled" : "disabled";
}
// Keeps the text after the first tab, so "Kelvara for Mold (Global)\tV3.0.1" gives "V3.0.1". A row
// without a tab stays whole, since npos + 1 wraps to 0.
std::vector<std::string> Versions(const Screen& screen) {
    std::vector<std::string> labels;
    for (const std::string& row : screen.rows) labels.push_back(row.substr(row.find('\t') + 1));
    return labels;
}
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
// Passed to SCOPED_TRACE so that a failed expectation prints everything the driver reported.
std::string Transcript(const Outcome& outcome) {
    std::string text;
    for (const std::string& line : outcome.transcript) text += line + "\n";
    return text;
}

// One Wine setup is loaded per suite and shared by every test. Its server is stopped once after
// the last test.
class WineUpdater : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setup_ = LoadWineSetup(); }
    static void TearDownTestSuite() {
        if (setup_) StopWine(*setup_);
    }
    void SetUp() override {
        // LoadWineSetup yields nothing without DRAVIK_WINE_RUN and its wine.env, when the Wine
        // server fails to start, or when the driver reports no temp folder.
        if (!setup_) GTEST_SKIP() << "the Wine prefix was not prepared (run through ctest)";
    }
    static const WineSetup& Wine() { return *setup_; }

    static inline std::optional<WineSetup> setup_;
    const PackageTable mold_ = MakePackageTable(Edition::Mold);
    const PackageTable press_ = MakePackageTable(Edition::Press);
};

TEST_F(WineUpdater, WithoutInstallationOnlyTheWebSiteLinkWorks) {
    Scenario s(Wine(), "none", Edition::Mold, "Dravik_Mold");
    // The main package's entry goes only under the registry node the updater does not read, so it
    // finds no installation.
    s.SetVersion(mold_[0].keyName, "3.00.0000", /*seenNode=*/false);
    s.SetEnvironment("Corvane_Path_TRV", "C:\\Kelvara");
    // clickstatus clicks the status text; the single logged run below shows it opens the web site.
    // The tick is refused because the box is disabled.
    const Outcome o = s.Run({"show", "ink", "shot no-installation", "tick 1022", "clickstatus", "sleep 500", "close"});
    SCOPED_TRACE(Transcript(o));
    // One screen per "show" step.
    ASSERT_EQ(o.screens.size(), 1u);
    const Screen& screen = o.screens[0];
    EXPECT_EQ(screen.title, "Dravik_Mold");
    EXPECT_EQ(screen.status, "Please install V3.0.0 first.");
    EXPECT_EQ(UpdateButton(screen), "disabled");
    EXPECT_EQ(CadBoxes(screen), "1022:off 1025:off 1023:off 1026:off");
    EXPECT_TRUE(screen.rows.empty());
    EXPECT_EQ(screen.progress, 0);

    // The fixed parts of the dialog.
    struct Fixed {
        int id;
        bool visible;
        const char* text;
    };
    // Hidden controls still carry their texts, so both visibility and text are checked.
    const Fixed fixed[] = {
        {1003, true, "Program Status:"}, {1020, true, "1. Updater"},  {1021, true, "2. New CAD"},
        {1018, true, "AccessDatabaseEngine_2007 + V3.7.0"},            {1022, true, "NX"},
        {1025, true, "SolidWorks"},      {1023, true, "CATIA"},       {1026, true, "ProE/CREO"},
        {1, true, "Update"},             {2, false, "Cancel"},        {1000, false, "test"},
        {1024, false, "AutoCAD"},        {1007, false, "Catia"},      {1015, false, "NX"},
        {1001, false, ""},
    };
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(f.id);
        EXPECT_EQ(screen.controls.at(f.id).visible, f.visible);
        EXPECT_EQ(screen.controls.at(f.id).text, f.text);
    }
    EXPECT_EQ(screen.controls.at(1018).check, "checked");

    // Events are the driver lines Run does not parse into screens, ends, stopper counts, spawned
    // states or registry values.
    EXPECT_EQ(o.events, (Lines{"INK colour=blue underline=yes", "SHOT ok", "TICK 1022 refused Update disabled"}));
    EXPECT_EQ(o.end, "EXIT 0");
    // The link opened the web browser (a recorder in this prefix) on the site.
    const Lines runs = s.Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The browser path is lower-cased before its file name is compared, so letter case in the
    // prefix does not matter.
    const std::string program = Lower(runs[0].substr(0, runs[0].find('|')));
    EXPECT_EQ(program.substr(program.rfind('\\')), "\\iexplore.exe");
    EXPECT_EQ(runs[0].substr(runs[0].find('|') + 1), kWebSite);
}

TEST_F(WineUpdater, LatestInstallationUpdatesOnlyWhenACadMenuIsTicked) {
    Scenario s(Wine(), "latest", Edition::Press, "Dravik_Press");
    s.SetVersion(press_[0].keyName, "3.70.0000");
    s.SetVersion(press_[7].keyName, "3.60.0000");
    s.SetEnvironment("Corvane_Path_TSV", "C:\\Kelvara");
    // Three ticks toggle box 1022. The Update button follows it, because nothing else is left to
    // update.
    const Outcome o = s.Run({"show", "ink", "shot latest", "clickstatus", "tick 1022", "tick 1022", "tick 1022",
                             "press 1"});
    SCOPED_TRACE(Transcript(o));
    ASSERT_EQ(o.screens.size(), 1u);
    EXPECT_EQ(o.screens[0].title, "Dravik_Press");
    EXPECT_EQ(o.screens[0].status, "Kelvara is the latest.");
    EXPECT_EQ(UpdateButton(o.screens[0]), "disabled");
    // No SolidWorks on this machine; the press edition has no Pro/ENGINEER package.
    EXPECT_EQ(CadBoxes(o.screens[0]), "1022:on 1025:off 1023:on 1026:hidden");
    EXPECT_EQ(o.events, (Lines{"INK colour=other underline=no", "SHOT ok", "TICK 1022 checked Update enabled",
                               "TICK 1022 unchecked Update disabled", "TICK 1022 checked Update enabled",
                               "PRESS 1 ok"}));
    EXPECT_EQ(o.end, "EXIT 0");
    // Adding only a CAD menu starts no process stopper.
    EXPECT_EQ(o.stoppersStarted, 0);
    EXPECT_EQ(s.Runs(), Lines{"<dir>\\CADSystem\\Kelvara(TS)_Menu_NX\\setup.exe|"});
}

TEST_F(WineUpdater, MoldEditionBringsEveryDetectedPackageUp) {
    Scenario s(Wine(), "mold", Edition::Mold, "Dravik_Mold");
    s.SetVersion(mold_[0].keyName, "3.00.1000");
    s.SetVersion(mold_[0].keyName, "3.50.0000", /*seenNode=*/false);
    // The spaces around the version, the DWORD entry and the overlong string test how the updater
    // reads DisplayVersion. The entry under the unread node (seenNode false) does not appear in
    // the rows.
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
    s.SetEnvironment("Corvane_Path_TRV", "C:\\Kelvara");
    // The patch first writes its result file up to "ResultCode=" and only completes it 1.5 s
    // later. The update still ends with the done message.
    s.Behave("Update_M/TRV_Patch_V360", "half 0");
    s.Answer("ok");

    // Each "show" adds a screen, so screens 1 and 2 show the list after one and two clicks on
    // heading 1.
    const Outcome o = s.Run({"show", "shot packages-to-update", "sortby 1", "show", "sortby 1", "show",
                             "shot packages-sorted", "tick 1026", "tick 1026", "press 1"});
    SCOPED_TRACE(Transcript(o));
    ASSERT_EQ(o.screens.size(), 3u);
    const Screen& screen = o.screens[0];
    EXPECT_EQ(screen.status, "Click Update to install V3.7.0 package.");
    EXPECT_EQ(UpdateButton(screen), "enabled");
    // The NX and CATIA menu packages are there already; SolidWorks is not.
    EXPECT_EQ(CadBoxes(screen), "1022:off 1025:off 1023:off 1026:on");
    EXPECT_EQ(screen.rows, (Lines{"Kelvara for Mold (Global)\tV3.0.1", "Kelvara(TR)_Menu_NX85_32bit\tV3.0.0",
                                  "Kelvara(TR)_Menu_NX85_64bit\tV3.5.0", "Kelvara(TR)_Menu_CatiaR20_32bit\tV3.0.0",
                                  "Kelvara(TR)_Menu_AutoCAD06_32bit\tV3.0.0"}));
    // A heading click sorts by its column; a second click reverses.
    EXPECT_EQ(Versions(o.screens[1]), (Lines{"V3.0.0", "V3.0.0", "V3.0.0", "V3.0.1", "V3.5.0"}));
    EXPECT_EQ(Versions(o.screens[2]), (Lines{"V3.5.0", "V3.0.1", "V3.0.0", "V3.0.0", "V3.0.0"}));
    // With packages to update, the CAD boxes never disable Update.
    EXPECT_EQ(o.events, (Lines{"SHOT ok", "SHOT ok", "TICK 1026 checked Update enabled",
                               "TICK 1026 unchecked Update enabled", "PRESS 1 ok", "MESSAGE " + kDone}));
    EXPECT_EQ(o.end, "EXIT 0");
    // The stopper ran once and had ended by the time the driver finished.
    EXPECT_EQ(o.stoppersStarted, 1);
    EXPECT_EQ(o.stoppersRunning, 0);

    // The recovery program runs first, then the silent patches, then the shown menu patches, the
    // database engine and the last patch.
    EXPECT_EQ(s.Runs(), (Lines{Shown("Update_M", "Tobrin_m_v3"),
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
    // Entries under the unread node come through untouched.
    EXPECT_EQ(s.VersionsAfter({mold_[0].keyName, mold_[9].keyName}, /*seenNode=*/false),
              (Lines{"3.50.0000", "3.00.0000"}));
}

TEST_F(WineUpdater, FullUpdateThenEveryChosenCadMenu) {
    Scenario s(Wine(), "full", Edition::Mold, "Dravik_Mold");
    s.SetVersion(mold_[0].keyName, "3.00.0000");
    s.SetEnvironment("Corvane_Path_TRV", "C:\\Kelvara");
    s.SetRegistryString("SOFTWARE\\SolidWorks\\SolidWorks 2014", "Setup", "1");
    // A registry folder that would end the setup's quoted property is not
    // used; the user is asked for the folder instead.
    s.SetRegistryString("SOFTWARE\\Dassault Systemes\\B21\\0", "DEST_FOLDER", s.Dir() + "cad\\x\" /qn");
    // Empty files where the test puts CATIA's and Pro/ENGINEER's programs.
    s.AddFile("cad/CATIA B21/win_b64/code/bin/catstart.exe");
    s.AddFile("cad/proe5/x86e_win64/obj/xtop.exe");
    // Error reports are ended while the updater runs.
    s.Spawn("decoys/WerFault.exe");
    // Answers are given in the order the boxes appear: the two version dialogs, the done message,
    // then the two folder browsers.
    s.Answer("choose 1010 ok");      // CATIA R21
    s.Answer("choose 1029 cancel");  // Wildfire 5.0 selected, then Cancel: still installed
    s.Answer("ok");
    s.Answer("browse " + s.Dir() + "cad\\CATIA B21");
    s.Answer("browse " + s.Dir() + "cad\\proe5");

    // The boxes are ticked in a different order from the setups' order in the runs below.
    const Outcome o = s.Run({"show", "tick 1023", "tick 1026", "tick 1022", "tick 1025", "press 1"});
    SCOPED_TRACE(Transcript(o));
    EXPECT_EQ(CadBoxes(o.screens.at(0)), "1022:on 1025:on 1023:on 1026:on");
    EXPECT_EQ(o.events,
              (Lines{"TICK 1023 checked Update enabled", "TICK 1026 checked Update enabled",
                     "TICK 1022 checked Update enabled", "TICK 1025 checked Update enabled", "PRESS 1 ok",
                     kCatiaDialog, kProeDialog, "MESSAGE " + kDone,
                     "BROWSE Browse for Folder|Please select CATIA R21 install directoryFolder:", "SELECTED CATIA B21",
                     "BROWSE Browse for Folder|Please select Pro/ENGINEER Wildfire 5.0 install directoryFolder:",
                     "SELECTED proe5"}));
    EXPECT_EQ(o.end, "EXIT 0");
    EXPECT_EQ(o.stoppersStarted, 1);
    EXPECT_EQ(o.stoppersRunning, 0);
    EXPECT_EQ(o.spawned.at("WerFault.exe"), "ended");

    // The CATIA setup gets the chosen release and the browsed folder in CAD_DIR. The Pro/ENGINEER
    // setup gets the folder only, and the SolidWorks and NX setups get no parameters.
    EXPECT_EQ(s.Runs(),
              (Lines{Shown("Update_M", "Tobrin_m_v3"), Silent("Update_M", "TRV_Patch_V350", "TRV_Patch_V350"),
                     Silent("Update_M", "TRV_Patch_V360", "TRV_Patch_V360"), kAccessDb,
                     Silent("Update_M", "TRV_Patch_V370", "TRV_Patch_V370"),
                     MenuSetup("_Menu_CATIA_64bit", "/v\"CAD_DIR=\\\"r21_x64;<dir>\\cad\\CATIA B21\\\"\""),
                     MenuSetup("_Menu_SW"),
                     MenuSetup("_Menu_ProE_64bit", "/v\"CAD_DIR=\\\"<dir>\\cad\\proe5\\\"\""),
                     MenuSetup("_Menu_NX")}));
}

TEST_F(WineUpdater, CancelledCatiaAndUnsupportedWildfireInstallNothing) {
    Scenario s(Wine(), "refused", Edition::Mold, "Dravik_Mold");
    // The main package is already at 3.70, so no patch is due and only the menus could start
    // anything.
    s.SetVersion(mold_[0].keyName, "3.70.0000");
    s.SetEnvironment("Corvane_Path_TRV", "C:\\Kelvara");
    s.SetRegistryString("SOFTWARE\\PTC\\Pro/ENGINEER\\Wildfire 4.0\\2009120", "InstallDir", s.Dir() + "cad\\proe4");
    s.AddFile("cad/proe4/x86e_win64/obj/xtop.exe");
    // R22 is chosen and the dialog cancelled. Then Wildfire 4.0 is accepted, and the updater
    // reports it as unsupported.
    s.Answer("choose 1011 cancel");
    s.Answer("choose 1028 ok");
    s.Answer("ok");

    const Outcome o = s.Run({"tick 1023", "tick 1026", "press 1"});
    SCOPED_TRACE(Transcript(o));
    EXPECT_EQ(o.messages, Lines{"The version does not support your CAD system."});
    EXPECT_EQ(o.end, "EXIT 0");
    EXPECT_TRUE(s.Runs().empty());
}

TEST_F(WineUpdater, RunningMainProgramStopsTheUpdateBeforeAnythingStarts) {
    Scenario s(Wine(), "running", Edition::Mold, "Dravik_Mold");
    s.SetVersion(mold_[0].keyName, "3.00.0000");
    s.Spawn("decoys/Kelvara(Mold).exe");
    s.Answer("ok");
    const Outcome o = s.Run({"press 1"});
    SCOPED_TRACE(Transcript(o));
    EXPECT_EQ(o.messages, Lines{"Kelvara(Mold).exe is running, please close it(including CAD) first!"});
    EXPECT_EQ(o.end, "EXIT 0");
    EXPECT_EQ(o.stoppersStarted, 0);
    // The updater leaves the running program alone and stops before the stopper or any patch.
    EXPECT_EQ(o.spawned.at("Kelvara(Mold).exe"), "running");
    EXPECT_TRUE(s.Runs().empty());
}

TEST_F(WineUpdater, FailingPatchStopsTheUpdateAndTheCadMenus) {
    Scenario s(Wine(), "failing", Edition::Mold, "Dravik_Mold");
    s.SetVersion(mold_[0].keyName, "3.00.0000");
    s.SetVersion(mold_[3].keyName, "3.00.0000");
    s.SetVersion(mold_[7].keyName, "3.00.0000");
    s.SetEnvironment("Corvane_Path_TRV", "C:\\Kelvara");
    // The patch's result file reports ResultCode=-3.
    s.Behave("Update_M/TRV_Patch_V350", "result -3");
    s.Answer("ok");

    const Outcome o = s.Run({"tick 1022", "press 1"});
    SCOPED_TRACE(Transcript(o));
    EXPECT_EQ(o.messages, Lines{kError});
    EXPECT_EQ(o.end, "EXIT 0");
    // Nothing runs after the failed patch except the database engine, so the NX menu is not
    // installed.
    EXPECT_EQ(s.Runs(), (Lines{Shown("Update_M", "Tobrin_m_v3"), Silent("Update_M", "TRV_Patch_V350", "TRV_Patch_V350"),
                               kAccessDb}));
    // The menu package entry keeps its old version.
    EXPECT_EQ(s.VersionsAfter({mold_[7].keyName}), Lines{"3.00.0000"});
}

TEST_F(WineUpdater, SilentPatchThatNeverEndsKeepsTheDialogAliveUntilTheTimeBudgetEnds) {
    // The test build of the updater allows its silent runs 24 ticks (12 s).
    Scenario s(Wine(), "forever", Edition::Mold, "Dravik_Mold_ShortBudget");
    s.SetVersion(mold_[0].keyName, "3.50.0000");
    s.SetVersion(mold_[7].keyName, "3.00.0000");
    s.SetEnvironment("Corvane_Path_TRV", "C:\\Kelvara");
    s.Behave("Update_M/TRV_Patch_V360", "hang");
    s.Answer("ok");

    // close is tried while the hung patch is polled; probe then reports whether the dialog still
    // answers, and show reads it.
    const Outcome o = s.Run({"press 1", "sleep 3000", "close", "probe", "show"});
    SCOPED_TRACE(Transcript(o));
    // While the patch is polled the dialog answers and its bar moves;
    // nothing can be pressed again, and closing it from its title bar does
    // not end it under the running update.
    ASSERT_GE(o.events.size(), 2u);
    // events[0] is the press itself, so events[1] is the probe's answer.
    EXPECT_EQ(o.events[1].rfind("RESPONSIVE yes progress=", 0), 0u) << o.events[1];
    EXPECT_NE(o.events[1], "RESPONSIVE yes progress=0");
    ASSERT_EQ(o.screens.size(), 1u);
    EXPECT_TRUE(o.screens[0].shown);
    EXPECT_EQ(UpdateButton(o.screens[0]), "hidden");
    // Control 2 is the button labelled "Cancel" in the first test's table.
    EXPECT_FALSE(o.screens[0].controls.at(2).visible);
    EXPECT_EQ(CadBoxes(o.screens[0]), "1022:off 1025:off 1023:off 1026:off");

    EXPECT_EQ(o.messages, Lines{kError});
    EXPECT_EQ(o.end, "EXIT 0");
    EXPECT_EQ(s.Runs(), (Lines{Silent("Update_M", "TRV_Patch_V360", "TRV_Patch_V360"), kAccessDb}));
    EXPECT_EQ(s.VersionsAfter({mold_[7].keyName}), Lines{"3.00.0000"});
}

TEST_F(WineUpdater, SilentRunFailsAtOnceWhenItsResultFileCannotBeClearedOrItsProgramIsMissing) {
    // The driver is given the result file name TRV_Patch_V370.log in a "stale" step before the
    // updater starts.
    Scenario stale(Wine(), "stale", Edition::Mold, "Dravik_Mold");
    stale.SetVersion(mold_[0].keyName, "3.60.0000");
    stale.LeaveStaleResult("TRV_Patch_V370.log");
    stale.Answer("ok");
    // The second argument is the seconds given to the driver's start step.
    Outcome o = stale.Run({"press 1"}, 60);
    EXPECT_EQ(o.messages, Lines{kError});
    EXPECT_EQ(stale.Runs(), Lines{kAccessDb});

    Scenario missing(Wine(), "missing", Edition::Mold, "Dravik_Mold");
    missing.SetVersion(mold_[0].keyName, "3.60.0000");
    // Deletes the hard link, so the last patch program is gone when the updater looks for it.
    missing.Remove("Update_M/TRV_Patch_V370");
    missing.Answer("ok");
    o = missing.Run({"press 1"}, 60);
    EXPECT_EQ(o.messages, Lines{kError});
    EXPECT_EQ(o.end, "EXIT 0");
    EXPECT_EQ(missing.Runs(), Lines{kAccessDb});
}

TEST_F(WineUpdater, PressEditionPatchesTheNx64PackageUnderBothEntries) {
    Scenario s(Wine(), "press", Edition::Press, "Dravik_Press");
    // A second uninstall entry of the edition, which the updater also lists and patches.
    const std::wstring alt = MakeEditionProfile(Edition::Press).altKey;
    s.SetVersion(press_[0].keyName, "3.00.1000");
    s.SetVersion(press_[1].keyName, "3.00.1000");
    s.SetVersion(press_[2].keyName, "3.00.0000");
    s.SetVersion(alt, "3.00.1000");
    // The install root is the scenario's own install folder, where the constructor put
    // Wistan_V370.exe and the batch file.
    s.SetEnvironment("Corvane_Path_TSV", s.Dir() + "install");
    s.Answer("ok");

    const Outcome o = s.Run({"show", "press 1"});
    SCOPED_TRACE(Transcript(o));
    // Both NX 64-bit entries have rows, so each of their patches is run once per entry.
    EXPECT_EQ(o.screens.at(0).rows,
              (Lines{"Kelvara for Press (Global)\tV3.0.1", "Kelvara(TS)_Menu_NX85_32bit\tV3.0.1",
                     "Kelvara(TS)_Menu_NX85_64bit\tV3.0.0", "Kelvara(TS)_Menu_NX85_64bit\tV3.0.1"}));
    EXPECT_EQ(o.messages, Lines{kDone});
    EXPECT_EQ(o.stoppersStarted, 1);

    EXPECT_EQ(s.Runs(), (Lines{Shown("Update_P", "Tobrin_p_v3"),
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

// RunWine removes Corvane_Path_TSV from the environment, and this scenario never sets it.
TEST_F(WineUpdater, PressEditionWithoutInstallRootStartsNothingInTheLastStep) {
    Scenario s(Wine(), "noroot", Edition::Press, "Dravik_Press");
    s.SetVersion(press_[0].keyName, "3.60.0000");
    s.Answer("ok");
    const Outcome o = s.Run({"show", "press 1"});
    SCOPED_TRACE(Transcript(o));
    // Without the install root no CAD menu can be added; the update still can.
    EXPECT_EQ(CadBoxes(o.screens.at(0)), "1022:off 1025:off 1023:off 1026:hidden");
    EXPECT_EQ(UpdateButton(o.screens.at(0)), "enabled");
    EXPECT_EQ(o.messages, Lines{kError});
    EXPECT_EQ(s.Runs(), Lines{kAccessDb});
    EXPECT_EQ(s.VersionsAfter({press_[0].keyName}), Lines{"3.60.0000"});
}

}  // namespace
}  // namespace dravik::wine
