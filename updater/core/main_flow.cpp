/*
 * Decides what the updater dialog shows at start and runs the Update button's sequence.
 * DecideStartScreen classifies the registry state read through InstallRegistry. It then limits the
 * CAD check boxes to menu packages not yet present, and offers none without a 3.x installation
 * whose install root is known. RunUpdate refuses while the main program runs and gathers the
 * version answers before disabling the check boxes. It runs the package update and starts the CAD
 * menu setups only if that update succeeds.
 */
#include "main_flow.h"

#include <cwctype>

#include "cad_versions.h"

namespace dravik {

namespace {

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

}  // namespace

bool StatusLineIsLink(const std::wstring& mainVersion) {
    // With an empty detected list, only the main version decides whether ClassifyStart reports
    // NoInstallation.
    return ClassifyStart(mainVersion, DetectedList()) == StartState::NoInstallation;
}

StartScreen DecideStartScreen(const UpdaterSetup& setup, InstallRegistry& registry, CadDetector& detector,
                              SystemServices& system) {
    StartScreen screen;
    screen.detected = registry.DetectPackages(setup.packages, setup.profile.altKey);
    const std::wstring mainVersion = registry.QueryMainVersion(setup.packages);
    screen.state = ClassifyStart(mainVersion, screen.detected);
    screen.status = StatusText(screen.state);
    screen.updateEnabled = screen.state == StartState::UpdatesDue;
    screen.statusIsLink = screen.state == StartState::NoInstallation;
    // Menu packages found without a 3.x main package are not offered.
    if (screen.state != StartState::UpdatesDue) screen.detected.clear();
    screen.proEShown = setup.edition == Edition::Mold;

    // A CAD menu package that is already there is not offered again, nor is
    // the SolidWorks one without SolidWorks.
    CadChoices& can = screen.selectable;
    can.catia = !registry.IsAnyInstalled(setup.menuKeys.catia);
    can.nx = !registry.IsAnyInstalled(setup.menuKeys.nx);
    can.solidWorks = !registry.IsAnyInstalled(setup.menuKeys.solidWorks) && detector.IsSolidWorksInstalled();
    can.proE = !registry.IsAnyInstalled(setup.menuKeys.proE);

    // The menu packages install into the suite, so they need a 3.x
    // installation whose root is known.
    const std::wstring root = system.Environment(setup.profile.rootVariable).value_or(L"");
    if (screen.state == StartState::NoInstallation || root.empty()) can = CadChoices();
    return screen;
}

bool UpdateEnabledAfterChoice(const DetectedList& detected, bool anyChosen, bool enabledNow) {
    // While packages are due, a tick never changes the button; with none, the button follows
    // anyChosen, so unticking the last box disables it.
    if (!detected.empty()) return enabledNow;
    return anyChosen;
}

int CountProcesses(SystemServices& system, const std::wstring& programName) {
    const auto names = system.RunningProgramNames();
    if (!names) return 0;
    const std::wstring wanted = Lower(programName);
    int count = 0;
    for (const std::wstring& name : *names)
        if (Lower(name) == wanted) ++count;
    return count;
}

UpdateOutcome RunUpdate(const UpdaterSetup& setup, const DetectedList& detected, const CadChoices& chosen,
                        PatchRunner& runner, CadMenuSetup& menus, SystemServices& system, MainDialogView& view) {
    if (CountProcesses(system, setup.profile.mainProgram) > 0) {
        view.ShowMessage(setup.profile.mainProgram + L" is running, please close it(including CAD) first!");
        return UpdateOutcome::MainProgramRunning;
    }

    std::optional<int> catiaVersion;
    if (chosen.catia) catiaVersion = view.AskCatiaVersion();
    // The default never reaches InstallProeMenu, since both the question and the setup are behind
    // chosen.proE.
    int proeVersion = kProeVersions[0].number;
    if (chosen.proE) proeVersion = view.AskProeVersion();
    // Both questions come first, so every answer is in hand before any package update starts.
    view.DisableCadChoices();

    if (!RunPackageUpdate(setup, runner, system, view, detected)) return UpdateOutcome::Failed;

    if (catiaVersion) menus.InstallCatiaMenu(*catiaVersion);
    if (chosen.solidWorks) menus.InstallSwMenu();
    if (chosen.proE) menus.InstallProeMenu(proeVersion);
    if (chosen.nx) menus.InstallNxMenu();
    return UpdateOutcome::Done;
}

std::wstring TestButtonProgram(const UpdaterSetup& setup) {
    // The folder is fixed to Update_M rather than taken from profile.updateFolder, so both
    // editions get the same path.
    return setup.exeDir + L"Update_M\\TRV_Patch_V350_301.exe";
}

}  // namespace dravik
