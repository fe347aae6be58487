// The part-number engraving switch: the install root's settings file, unless
// the host forces it for its own builds.
#pragma once

#include <cstdlib>
#include <cstring>

// A host switches engraving on or off for its builds, without touching the
// install root, by setting this variable to "1" or "0"; any other value, or
// none, leaves the settings file in charge.
constexpr const char* kPartNumberOverrideVariable = "KELVARA_PART_NUMBER";

// 1 or 0 when the variable forces the switch, -1 when it does not.
inline int PartNumberOverride() {
    const char* value = std::getenv(kPartNumberOverrideVariable);
    if (!value) return -1;
    if (std::strcmp(value, "1") == 0) return 1;
    if (std::strcmp(value, "0") == 0) return 0;
    return -1;
}
