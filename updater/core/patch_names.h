// Names and paths of the patch programs, their response and result files,
// and the command line of a silent run.
#pragma once

#include <string>

#include "edition.h"

namespace dravik {

// Patch name of a later step: the base name with "V350" replaced by `stem`
// ("V360", "V370").
std::wstring LaterPatchName(const std::wstring& baseName, const std::wstring& stem);

// Patch name of the V3.5.0 step: packages at V3.0.1 take the "V350_301"
// patch, in the mold edition only the main package, in the press edition
// every package but the 64-bit NX menu.
std::wstring V350PatchName(const std::wstring& baseName, const std::wstring& label, Edition edition,
                           int row);

// exeDir + updateFolder + "\" + name + ".exe" (or ".iss" for the response file).
std::wstring PatchProgramPath(const std::wstring& exeDir, const std::wstring& updateFolder,
                              const std::wstring& name);
std::wstring ResponseFilePath(const std::wstring& exeDir, const std::wstring& updateFolder,
                              const std::wstring& name);
// tempFolder + name + ".log"
std::wstring ResultFilePath(const std::wstring& tempFolder, const std::wstring& name);

// /s /f1"<response>" /f2"<result>"
std::wstring SilentParameters(const std::wstring& responseFile, const std::wstring& resultFile);

}  // namespace dravik
