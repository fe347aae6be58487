// Files of the developer hooks (localShow, ReadDataFromInterface): the test
// files they read and the preview files they write, at the fixed Windows
// paths the plug-ins name ("E:\ACIS\Ostrave.txt", "C:\local.hsf").
//
// Such a path lives below the developer folder, its drive letter as the first
// folder: "C:\local.hsf" is <dev>/C/local.glb. The developer folder is named by
// the variable "Kelvara_Dev_Path" (any letter case); unset or empty, it is the
// current folder. A path never leaves that folder.
#pragma once

#include <string>

#include "StdString.h"

// The developer folder ("." when the variable is unset or empty).
std::string DeveloperFolder();

// The existing regular file of a fixed path "X:\folders\name" below the
// developer folder, each name matched ignoring letter case (an exact name
// wins). "" when there is none, or when the path has no drive letter or a
// piece that could leave the folder.
std::string FindDeveloperFile(const CString& windowsPath);

// Where the preview of a fixed path goes: the same place with the extension
// ".glb" ("C:\local.hsf" -> <dev>/C/local.glb). The drive folder is matched
// ignoring letter case when it exists. "" for a path that has no drive
// letter or could leave the folder.
std::string PreviewFilePath(const CString& windowsPath);
