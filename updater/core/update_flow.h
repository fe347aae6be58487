// The updater's start-up verdict and the package update behind its Update
// button.
#pragma once

#include <string>

#include "patch_runner.h"
#include "system_services.h"
#include "updater_setup.h"
#include "version_labels.h"

namespace dravik {

enum class StartState {
    NoInstallation,  // no 3.x main package: nothing can be updated
    UpToDate,        // nothing due; only CAD menu packages can be added
    UpdatesDue,      // the detected packages can be brought up
};

StartState ClassifyStart(const std::wstring& mainVersion, const DetectedList& detected);
std::wstring StatusText(StartState state);

// Brings the detected packages up, in order: the process stopper (when the
// main package is below V3.6.0), the V3.5.0 and V3.6.0 steps, the database
// engine setup (always), the V3.7.0 step when all before succeeded; then one
// closing message. Does nothing when `detected` is empty. Returns whether the
// update succeeded.
bool RunPackageUpdate(const UpdaterSetup& setup, PatchRunner& runner, SystemServices& system,
                      UpdaterView& view, const DetectedList& detected);

}  // namespace dravik
