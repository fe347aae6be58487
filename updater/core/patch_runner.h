// Runs the patch programs that bring the detected packages to V3.5.0, V3.6.0
// and V3.7.0, and keeps the progress bar moving while silent runs are polled.
#pragma once

#include <string>

#include "install_registry.h"
#include "result_file.h"
#include "system_services.h"
#include "updater_setup.h"
#include "version_labels.h"

namespace dravik {

// Ticks that all silent runs of one updater process may use together; two
// ticks pass each second of polling, so this is about 45 minutes.
constexpr int kTickBudget = 5400;

class PatchRunner {
public:
    PatchRunner(const UpdaterSetup& setup, InstallRegistry& registry, SystemServices& system,
                UpdaterView& view, int tickBudget = kTickBudget)
        : setup_(setup), registry_(registry), system_(system), view_(view), tickBudget_(tickBudget) {}

    // Shows the tick counter modulo 20 on the progress bar, then counts one more.
    void ProgressTick();
    int Ticks() const { return ticks_; }

    // Starts a silent setup run and polls its result file about once a second.
    // Returns true when the run failed: its result says so, a leftover result
    // file could not be removed, the program did not start, or the tick
    // budget is used up.
    bool RunSilentWithResult(const std::wstring& program, const std::wstring& parameters,
                             const std::wstring& resultFile);
    RunResult ReadResultFile(const std::wstring& path);

    // Each returns true when the step succeeded or had nothing to do.
    bool StepV350(const DetectedList& detected);
    bool StepV360(const DetectedList& detected);
    bool StepV370(const DetectedList& detected);

private:
    // Silent run of patch `patchName` with the response file of `responseName`.
    bool RunSilentPatch(const std::wstring& patchName, const std::wstring& responseName);
    // Shown run of patch `patchName` without parameters; true when it started.
    bool RunShownPatch(const std::wstring& patchName);
    std::wstring ProgramOf(const std::wstring& patchName) const;
    const std::wstring& KeyOf(int row) const { return setup_.packages[row].keyName; }
    const std::wstring& BaseNameOf(int row) const { return setup_.packages[row].patchName; }

    const UpdaterSetup& setup_;
    InstallRegistry& registry_;
    SystemServices& system_;
    UpdaterView& view_;
    const int tickBudget_;
    int ticks_ = 0;
};

}  // namespace dravik
