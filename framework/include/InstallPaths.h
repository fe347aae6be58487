// Files under the install root, found the way Windows finds them.
//
// The install root is named by an environment variable; the plug-ins write
// paths below it in Windows style: back slashes or forward slashes, doubled
// separators, and folder names in whatever letter case the writer chose
// ("Template" and "template", "preview_jap"). On Linux every such path must
// reach the same file, and none may leave the root. All paths below the root
// are built through the functions here.
#pragma once

#include <string>

#include "StdString.h"

// The value of an environment variable whose name matches `name` ignoring
// letter case, as Windows compares environment names. An exact match wins
// over a match differing in case. False when no such variable is set.
bool GetEnvironmentNoCase(const char* name, std::string& value);

// The install root: the variable "Corvane_Path_TRV" in any letter case.
// Empty when it is unset.
std::string InstallRoot();

// Maps a Windows-style path below the root ("\HOOPS_Ctrl\setting.ini",
// "/Preview_JAP//Template/Morvath/x.stp") to the existing regular file, walking
// the folders one name at a time and matching each name ignoring letter case
// (an exact name wins). Returns "" when the root is empty, when no such file
// exists, or when a piece of the path could leave the root: "." or "..", a
// drive or stream name (a ':'), or a control character.
std::string ResolveInstallPath(const std::string& root, const CString& relative);
// The same below InstallRoot().
std::string ResolveInstallPath(const CString& relative);

// Template folders of the plug-ins, as each plug-in writes them.
namespace template_folder {
constexpr const wchar_t* Tessaly = L"/Preview_JAP/template/Tessaly/";
constexpr const wchar_t* Halvik = L"/Preview_JAP/template/Halvik/";
constexpr const wchar_t* Skellan = L"/Preview_JAP/template/Skellan/";
constexpr const wchar_t* SkellanParts = L"\\preview_jap\\template\\Skellan\\";
constexpr const wchar_t* Morvath = L"/Preview_JAP/Template/Morvath/";
constexpr const wchar_t* Brondel = L"/Preview_JAP/Template/Brondel/";
constexpr const wchar_t* Quorrin = L"/Preview_JAP/template/Quorrin/";
}  // namespace template_folder

// True when a template stem names a file directly inside its folder: not
// empty, without a separator ('\' or '/'), a drive or stream (':'), "..", or a
// control character. Stems often come from the ordered part number.
bool IsPlainTemplateStem(const CString& stem);

// The template file folder + stem + ".stp" below the install root, as a path
// the import opens. Empty (so the import finds no file, like a missing
// template) when the stem is not plain or the file does not exist.
CString TemplatePath(const wchar_t* folder, const CString& stem);
