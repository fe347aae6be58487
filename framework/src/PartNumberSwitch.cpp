// The installation's engraving switch.
#include "API_Support.h"
#include "Engraving.h"
#include "IniFile.h"
#include "InstallPaths.h"

int CAPI_Support::IsPartNumberOn() {
    const std::string path = ResolveInstallPath(kSettingsPath);
    if (path.empty()) return 0;
    return ReadIniInt(path, "Setting", "PartNumber", 0);
}
