/*
 * Builds the patch names, file paths and silent-run command line that the update steps use, all by
 * plain string joining. Later patch names come from a package's base name by text substitution, so
 * a base name without "V350" yields the same name for every step.
 */
#include "patch_names.h"

#include "package_table.h"
#include "text_util.h"
#include "version_labels.h"

namespace dravik {

std::wstring LaterPatchName(const std::wstring& baseName, const std::wstring& stem) {
    return ReplaceAll(baseName, L"V350", stem);
}

std::wstring V350PatchName(const std::wstring& baseName, const std::wstring& label, Edition edition,
                           int row) {
    // Any edition other than Mold takes the press rule. For example, with a base name X_V350 at
    // V3.0.1, the mold edition gives X_V350_301 for row 0 but keeps X_V350 for row 2; the press
    // edition does the reverse for those two rows.
    const bool takes301 = edition == Edition::Mold ? row == kMainRow : row != kNx64Row;
    if (label == kLabelV301 && takes301) return ReplaceAll(baseName, L"V350", L"V350_301");
    return baseName;
}

std::wstring PatchProgramPath(const std::wstring& exeDir, const std::wstring& updateFolder,
                              const std::wstring& name) {
    return exeDir + updateFolder + L"\\" + name + L".exe";
}

std::wstring ResponseFilePath(const std::wstring& exeDir, const std::wstring& updateFolder,
                              const std::wstring& name) {
    return exeDir + updateFolder + L"\\" + name + L".iss";
}

std::wstring ResultFilePath(const std::wstring& tempFolder, const std::wstring& name) {
    return tempFolder + name + L".log";
}

std::wstring SilentParameters(const std::wstring& responseFile, const std::wstring& resultFile) {
    // The quotes keep folders with spaces in one argument. These are InstallShield's silent
    // switches: /f1 names the response file and /f2 the log it writes.
    return L"/s /f1\"" + responseFile + L"\" /f2\"" + resultFile + L"\"";
}

}  // namespace dravik
