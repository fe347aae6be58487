// What the slide-core-unit library tells a host: its classes and alternate
// keys.
#include "PluginInfo.h"

#include "SkellanClasses.h"
#include "SkellanIntake.h"

namespace {

// A dimension read from its short key while its control is (near) zero, else
// from its long key. T is read from "t" while T itself is (near) zero.
const kelvara_alternate_key kAlternateKeys[] = {
    {"T", "t", "T"},   {"D", "d", "dd"}, {"L", "l", "ll"}, {"H", "h", "hh"},
    {"A", "a", "aa"},  {"N", "n", "nn"}, {"F", "f", "ff"}, {"E", "e", "ee"},
};

int UnusedKeys(const CStringArray* names, const CStringArray* values, CStringArray* unused) {
    if (!names || !values || !unused) return -1;
    try {
        const auto keys = SkellanUnusedKeys(*names, *values);
        for (const auto& k : keys) unused->Add(k);
        return static_cast<int>(keys.size());
    } catch (...) {
        return -1;
    }
}

}  // namespace

namespace {

// The right-hand attribute.
const char* const kAttributeKeys[] = {"ad_righttype"};

}  // namespace

extern "C" KELVARA_EXPORT const kelvara_plugin_info KelvaraPluginInfo;
const kelvara_plugin_info KelvaraPluginInfo = {
    KELVARA_PLUGIN_INFO_VERSION,
    "skellan",
    17,
    kSkellanClassCount,
    kSkellanClasses,
    static_cast<int>(sizeof(kAlternateKeys) / sizeof(kAlternateKeys[0])),
    kAlternateKeys,
    UnusedKeys,
    0,
    nullptr,
    KELVARA_COUNT_OF(kAttributeKeys),
    kAttributeKeys,
    0,
    nullptr,
};
