// The installation's engraving switch, unless the host forces it.
#include "API_Support.h"
#include "Engraving.h"
#include "IniFile.h"
#include "InstallPaths.h"
#include "PartNumberSwitch.h"

int CAPI_Support::IsPartNumberOn() {
    const int forced = PartNumberOverride();
    if (forced >= 0) return forced;
    const std::string path = ResolveInstallPath(kSettingsPath);
    if (path.empty()) return 0;
    return ReadIniInt(path, "Setting", "PartNumber", 0);
}
