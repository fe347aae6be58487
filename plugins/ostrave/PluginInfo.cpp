// What the angular-pin library tells a host: its classes and alternate keys.
#include "PluginInfo.h"

#include "OstraveClasses.h"
#include "OstraveIntake.h"

namespace {

const kelvara_alternate_key kAlternateKeys[] = {
    {"A", "a", "aa"}, {"L", "l", "ll"}, {"C", "c", "cc"}, {"T", "t", "tt"},
    {"H", "h", "hh"}, {"D", "d", "dd"}, {"N", "n", "nn"}, {"F", "f", "ff"},
};

// Returns -1 when any of the three arrays is missing or the lookup throws; otherwise adds each key
// that UnusedSentKeys reports for this plug-in's reader to unused and returns how many it added.
int OstraveUnusedKeys(const CStringArray* names, const CStringArray* values, CStringArray* unused) {
    if (!names || !values || !unused) return -1;
    try {
        const auto keys = UnusedSentKeys<ModelParam>(*names, *values, ReadOstraveKeys);
        for (const auto& k : keys) unused->Add(k);
        return static_cast<int>(keys.size());
    } catch (...) {
        return -1;
    }
}

}  // namespace

namespace {

// The plan attribute.
const char* const kAttributeKeys[] = {"ad_plan"};

}  // namespace

extern "C" KELVARA_EXPORT const kelvara_plugin_info KelvaraPluginInfo;
// The alternate-key count is taken from the array's size, so a row added to kAlternateKeys reaches
// hosts with no other edit.
const kelvara_plugin_info KelvaraPluginInfo = {
    KELVARA_PLUGIN_INFO_VERSION,
    "ostrave",
    16,
    kOstraveClassCount,
    kOstraveClasses,
    static_cast<int>(sizeof(kAlternateKeys) / sizeof(kAlternateKeys[0])),
    kAlternateKeys,
    OstraveUnusedKeys,
    0,
    nullptr,
    KELVARA_COUNT_OF(kAttributeKeys),
    kAttributeKeys,
    0,
    nullptr,
};
