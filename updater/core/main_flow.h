// What the updater's dialog shows when it opens, how its CAD choices and its
// status line behave, and the run behind its Update button.
#pragma once

#include <optional>
#include <string>

#include "cad_detect.h"
#include "cad_menu_setup.h"
#include "install_registry.h"
#include "patch_runner.h"
#include "system_services.h"
#include "update_flow.h"
#include "updater_setup.h"
#include "version_labels.h"

namespace dravik {

// The four CAD menu packages the user can add, one check box each.
struct CadChoices {
    bool nx = false;
    bool catia = false;
    bool solidWorks = false;
    bool proE = false;
    bool Any() const { return nx || catia || solidWorks || proE; }
};

// Everything the dialog shows when it opens, decided once.
struct StartScreen {
    StartState state = StartState::NoInstallation;
    std::wstring status;
    bool updateEnabled = false;
    // The status line is a blue, underlined link to the product's web site.
    bool statusIsLink = false;
    CadChoices selectable;      // which CAD check boxes can be ticked
    bool proEShown = true;      // the press edition has no Pro/ENGINEER menu package
    DetectedList detected;      // listed in the package list, in order
};

// Reads the registry and the environment: the packages due for update, the
// main package's version, the CAD menu packages already present, whether
// SolidWorks is there, and the install root (without it no CAD menu package
// can be added).
StartScreen DecideStartScreen(const UpdaterSetup& setup, InstallRegistry& registry, CadDetector& detector,
                              SystemServices& system);

// Whether a main version means no 3.x installation: the status line is then
// a link to the web site.
bool StatusLineIsLink(const std::wstring& mainVersion);

// The Update button's state after a CAD check box changed: with packages to
// update it stays as it is; otherwise it is enabled while any choice is ticked.
bool UpdateEnabledAfterChoice(const DetectedList& detected, bool anyChosen, bool enabledNow);

// How many running processes have this program file name, letter case aside.
// Nothing is counted when the process list cannot be taken.
int CountProcesses(SystemServices& system, const std::wstring& programName);

// The dialog as the update run sees it: its messages and progress, and the
// version questions.
class MainDialogView : public UpdaterView {
public:
    // Asks for the CATIA version; the chosen number when the user pressed OK.
    virtual std::optional<int> AskCatiaVersion() = 0;
    // Asks for the Pro/ENGINEER version; the number selected when the dialog
    // closed, whether by OK or by Cancel.
    virtual int AskProeVersion() = 0;
    // Disables every CAD check box.
    virtual void DisableCadChoices() = 0;
};

enum class UpdateOutcome {
    MainProgramRunning,  // nothing was started
    Done,                // packages brought up (or none due); chosen CAD menus set up
    Failed,              // a package update failed; no CAD menu was set up
};

// The Update button: refuses while the suite's main program runs, asks the
// chosen CAD versions, updates the detected packages (stopper, patch steps,
// database engine, one closing message), then sets up the chosen CAD menu
// packages, CATIA, SolidWorks, Pro/ENGINEER, NX in that order, unless the
// update failed.
UpdateOutcome RunUpdate(const UpdaterSetup& setup, const DetectedList& detected, const CadChoices& chosen,
                        PatchRunner& runner, CadMenuSetup& menus, SystemServices& system, MainDialogView& view);

// The hidden test button's program: the main package's V3.0.1 patch of the
// mold edition.
std::wstring TestButtonProgram(const UpdaterSetup& setup);

}  // namespace dravik
