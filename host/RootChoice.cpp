// Install-root choice of the host.
#include "RootChoice.h"

#include <strings.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "InstallPaths.h"

extern char** environ;

#ifndef KELVARA_DEFAULT_ROOT
// Without a root from the build, the sample path is empty and is left unresolved below.
#define KELVARA_DEFAULT_ROOT ""
#endif

namespace {

const char kVariable[] = "Corvane_Path_TRV";

}  // namespace

RootChoice ChooseInstallRoot(const std::string& option) {
    RootChoice r;
    std::string env;
    // An empty --root or an empty variable counts as not given.
    if (!option.empty()) {
        r.path = option;
        r.source = "--root";
    } else if (GetEnvironmentNoCase(kVariable, env) && !env.empty()) {
        r.path = env;
        r.source = "environment";
    } else {
        r.path = KELVARA_DEFAULT_ROOT;
        r.source = "sample";
    }
    std::error_code ec;
    if (!r.path.empty()) {
        const auto abs = std::filesystem::absolute(r.path, ec);
        // On success the path is made absolute and normalised, so "./a/../b" becomes <current
        // folder>/b.
        if (!ec) r.path = abs.lexically_normal().string();
    }
    return r;
}

void ExportInstallRoot(const std::string& path) {
    const size_t n = sizeof(kVariable) - 1;
    std::vector<std::string> names;
    // Names are collected first and unset afterwards, since unsetenv changes environ while it is
    // being walked. Each name keeps its own letter case.
    for (char** e = environ; e && *e; ++e)
        if (strncasecmp(*e, kVariable, n) == 0 && (*e)[n] == '=') names.emplace_back(*e, n);
    for (const auto& name : names) unsetenv(name.c_str());
    setenv(kVariable, path.c_str(), 1);
}
