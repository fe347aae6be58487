// Which install root a build uses, and handing it to the plug-in.
#pragma once

#include <string>

struct RootChoice {
    std::string path;    // absolute
    std::string source;  // "--root", "environment" or "sample"
};

// --root when given, else the environment variable Corvane_Path_TRV (any
// letter case, an exact spelling first), else the sample install root made
// by the build.
RootChoice ChooseInstallRoot(const std::string& option);

// Sets Corvane_Path_TRV to path for the plug-in, removing every other
// spelling of the name first so that no stale value can win.
void ExportInstallRoot(const std::string& path);
