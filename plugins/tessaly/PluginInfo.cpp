// What the mold-opening-controller library tells a host: its classes and
// alternate keys.
#include "PluginInfo.h"

#include "TessalyClasses.h"
#include "TessalyIntake.h"

namespace {

// mm is read from "m" while M is (near) zero. The other long forms (dd, ll,
// ee) win by their own value, not by a control, and are not listed here.
const kelvara_alternate_key kAlternateKeys[] = {
    {"M", "m", "mm"},
};

int UnusedKeys(const CStringArray* names, const CStringArray* values, CStringArray* unused) {
    if (!names || !values || !unused) return -1;
    try {
        const auto keys = TessalyUnusedKeys(*names, *values);
        for (const auto& k : keys) unused->Add(k);
        return static_cast<int>(keys.size());
    } catch (...) {
        return -1;
    }
}

}  // namespace

namespace {

// The texts of the intake's text table; the long forms and ordered changes
// that win by their own value.
const char* const kTextKeys[] = {"Char", "No", "Color", "SSS", "null1", "null3", "null4", "CS"};
const kelvara_key_override kOverrides[] = {
    {"d", "dd"}, {"l", "ll"}, {"LL", "l"}, {"e", "ee"}, {"n", "nn"}, {"T", "TC"}, {"E", "EC"},
};

}  // namespace

extern "C" KELVARA_EXPORT const kelvara_plugin_info KelvaraPluginInfo;
const kelvara_plugin_info KelvaraPluginInfo = {
    KELVARA_PLUGIN_INFO_VERSION,
    "tessaly",
    25,
    kTessalyClassCount,
    kTessalyClasses,
    static_cast<int>(sizeof(kAlternateKeys) / sizeof(kAlternateKeys[0])),
    kAlternateKeys,
    UnusedKeys,
    KELVARA_COUNT_OF(kTextKeys),
    kTextKeys,
    0,
    nullptr,
    KELVARA_COUNT_OF(kOverrides),
    kOverrides,
};
