/*
 * Runs the update steps, which must be called in the order V3.5.0, V3.6.0, V3.7.0. The detected
 * list is never relabelled, so each later step also accepts the older labels and relies on the
 * earlier steps having run. Each step walks the list in row order and runs each package's patch
 * either silently, polling its result file, or shown and waited on. One tick counter drives the
 * progress bar and limits polling. It also counts the ticks taken after shown runs, so the budget
 * covers everything one runner does.
 */
#include "patch_runner.h"

#include "patch_names.h"

namespace dravik {

namespace {

constexpr unsigned kHalfSecond = 500;
// Result files are a few lines long; more than this is never needed.
constexpr std::size_t kResultFileBytes = 64 * 1024;

bool IsOneOf(const std::wstring& label, std::initializer_list<const wchar_t*> labels) {
    for (const wchar_t* candidate : labels) {
        if (label == candidate) return true;
    }
    return false;
}

}  // namespace

void PatchRunner::ProgressTick() {
    // Positions cycle through 0 to 19 to match the view's range; at tick 23 the bar shows 3.
    view_.SetProgress(ticks_ % 20);
    ++ticks_;
}

RunResult PatchRunner::ReadResultFile(const std::wstring& path) {
    const auto text = system_.ReadFileStart(path, kResultFileBytes);
    // A result file that does not open yet counts as pending, the same as a half-written one.
    return text ? JudgeResultText(*text) : RunResult::Pending;
}

bool PatchRunner::RunSilentWithResult(const std::wstring& program, const std::wstring& parameters,
                                      const std::wstring& resultFile) {
    // A result left from an earlier run would be read as this run's.
    if (!system_.RemoveFile(resultFile)) return true;
    // Start does not wait, so the end of the run is known only from the result file.
    if (!system_.Start(program, parameters)) return true;
    // Each pass waits two half-seconds and ticks after each one, giving two ticks a second.
    // Pumping messages keeps the dialog responsive meanwhile.
    for (;;) {
        system_.PumpMessagesFor(kHalfSecond);
        ProgressTick();
        system_.PumpMessagesFor(kHalfSecond);
        ProgressTick();
        switch (ReadResultFile(resultFile)) {
            case RunResult::Success:
                return false;
            case RunResult::Failure:
                return true;
            case RunResult::Pending:
                break;
        }
        // The budget is checked after the result is read, so a run that finishes on the last tick
        // still succeeds. ticks_ is never reset, so a later run starts with what earlier runs
        // used.
        if (ticks_ >= tickBudget_) return true;
    }
}

std::wstring PatchRunner::ProgramOf(const std::wstring& patchName) const {
    return PatchProgramPath(setup_.exeDir, setup_.profile.updateFolder, patchName);
}

bool PatchRunner::RunSilentPatch(const std::wstring& patchName, const std::wstring& responseName) {
    const std::wstring result = ResultFilePath(system_.TempFolder(), patchName);
    const std::wstring response = ResponseFilePath(setup_.exeDir, setup_.profile.updateFolder, responseName);
    // Turns the failure flag into success: true here means the run succeeded. The result file sits
    // in the temp folder and is named after the patch.
    return !RunSilentWithResult(ProgramOf(patchName), SilentParameters(response, result), result);
}

bool PatchRunner::RunShownPatch(const std::wstring& patchName) {
    // True only tells that the program started; the patch's own outcome is not checked.
    return system_.RunAndWait(ProgramOf(patchName), L"", ShowWindowAs::Restored);
}

bool PatchRunner::StepV350(const DetectedList& detected) {
    if (detected.empty()) return true;
    view_.HideUpdateButtons();

    const DetectedEntry& first = detected.front();
    // Because the list is in ascending row order, row 0 at the front means the main package was
    // detected. The recovery program's outcome is ignored.
    if (first.row == kMainRow && IsOneOf(first.label, {kLabelV301, kLabelV300})) {
        system_.RunAndWait(ProgramOf(setup_.profile.recoveryProgram), L"", ShowWindowAs::Restored);
    }

    for (const DetectedEntry& entry : detected) {
        if (!IsOneOf(entry.label, {kLabelV300, kLabelV301})) continue;
        const std::wstring& base = BaseNameOf(entry.row);
        const std::wstring patch = V350PatchName(base, entry.label, setup_.edition, entry.row);

        // A failed shown run of the 64-bit NX menu never stops the step. The DisplayVersion is
        // written only when the run started, and the bar ticks either way.
        if (entry.row == kNx64Row) {
            if (RunShownPatch(patch)) {
                // In the press edition, a V3.0.1 package is recorded under the profile's alternate
                // key instead of its own uninstall entry.
                const bool altEntry = entry.label == kLabelV301 && setup_.edition == Edition::Press;
                registry_.SetDisplayVersion(altEntry ? setup_.profile.altKey : KeyOf(entry.row), kDisplayVersion350);
            }
            ProgressTick();
            continue;
        }
        // AutoCAD menu rows get no V3.5.0 patch. For the other rows, a failed silent run ends the
        // step at once, leaving later rows unpatched.
        if (KindOfRow(entry.row) == RowKind::AutoCadMenu) continue;
        // The response file keeps the name of the plain V3.5.0 patch.
        if (!RunSilentPatch(patch, base)) return false;
    }
    return true;
}

bool PatchRunner::StepV360(const DetectedList& detected) {
    if (detected.empty()) return true;
    view_.HideUpdateButtons();

    for (const DetectedEntry& entry : detected) {
        if (!IsOneOf(entry.label, {kLabelV350, kLabelV300, kLabelV301})) continue;
        const std::wstring patch = LaterPatchName(BaseNameOf(entry.row), L"V360");

        // The main package runs silently, with its response file named like its patch. CATIA menus
        // are skipped. NX and AutoCAD menus run shown and are marked 3.60.0000 when they started.
        switch (KindOfRow(entry.row)) {
            case RowKind::Main:
                if (!RunSilentPatch(patch, patch)) return false;
                break;
            case RowKind::CatiaMenu:
                break;
            case RowKind::NxMenu:
            case RowKind::AutoCadMenu:
                if (RunShownPatch(patch)) registry_.SetDisplayVersion(KeyOf(entry.row), kDisplayVersion360);
                ProgressTick();
                break;
        }
    }
    return true;
}

bool PatchRunner::StepV370(const DetectedList& detected) {
    if (detected.empty()) return true;
    view_.HideUpdateButtons();

    for (const DetectedEntry& entry : detected) {
        if (!IsOneOf(entry.label, {kLabelV360, kLabelV350, kLabelV300, kLabelV301})) continue;
        // Only the main package gets a V3.7.0 patch.
        if (entry.row != kMainRow) continue;
        const std::wstring patch = LaterPatchName(BaseNameOf(entry.row), L"V370");

        if (setup_.edition == Edition::Mold) {
            if (!RunSilentPatch(patch, patch)) return false;
            continue;
        }
        // The press edition finishes with two programs of the installation
        // itself; without its root there is nothing safe to start.
        const std::wstring root = system_.Environment(setup_.profile.rootVariable).value_or(L"");
        if (root.empty()) return false;
        const bool started = RunShownPatch(patch);
        // Both programs of the installation run hidden even if the patch did not start. Only the
        // registry mark depends on the start.
        system_.RunAndWait(root + L"\\V3.7.0_UAC_TSV.bat", L"", ShowWindowAs::Hidden);
        system_.RunAndWait(root + L"\\Wistan_V370.exe", L"", ShowWindowAs::Hidden);
        if (started) registry_.SetDisplayVersion(KeyOf(entry.row), kDisplayVersion370);
    }
    return true;
}

}  // namespace dravik
