/*
 * Decides the updater's start-up state and its status text, and runs the Update button's sequence
 * of steps on a PatchRunner.
 */
#include "update_flow.h"

namespace dravik {

StartState ClassifyStart(const std::wstring& mainVersion, const DetectedList& detected) {
    // Any version not starting with "3.", empty included, means no installation, whatever the
    // detected list holds.
    if (mainVersion.compare(0, 2, L"3.") != 0) return StartState::NoInstallation;
    return detected.empty() ? StartState::UpToDate : StartState::UpdatesDue;
}

std::wstring StatusText(StartState state) {
    switch (state) {
        case StartState::NoInstallation:
            return L"Please install V3.0.0 first.";
        case StartState::UpToDate:
            return L"Kelvara is the latest.";
        case StartState::UpdatesDue:
            break;
    }
    return L"Click Update to install V3.7.0 package.";
}

bool RunPackageUpdate(const UpdaterSetup& setup, PatchRunner& runner, SystemServices& system,
                      UpdaterView& view, const DetectedList& detected) {
    if (detected.empty()) return true;

    // The stopper is started at most once, for the first main-package entry below V3.6.0, and is
    // not waited for.
    for (const DetectedEntry& entry : detected) {
        if (entry.row == kMainRow &&
            (entry.label == kLabelV300 || entry.label == kLabelV301 || entry.label == kLabelV350)) {
            system.Start(setup.exeDir + L"\\Update_Utility\\Pelmet.exe", L"/quiet");
            break;
        }
    }

    bool ok = runner.StepV350(detected);
    if (ok) ok = runner.StepV360(detected);
    // Runs between the V3.6.0 and V3.7.0 steps whatever `ok` is, and its outcome is ignored.
    system.RunAndWait(setup.exeDir + L"\\Update_Utility\\AccessDatabaseEngine_2007.exe", L"/quiet",
                      ShowWindowAs::Restored);
    if (ok) ok = runner.StepV370(detected);
    view.ShowMessage(ok ? L"Update for Main package is done." : L"Update error!");
    return ok;
}

}  // namespace dravik
