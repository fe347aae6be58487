// What the pin-point-gate-bushing library tells a host: its classes and the
// sent keys its intake never reads.
#include "PluginInfo.h"

#include "MorvathClasses.h"
#include "MorvathIntake.h"

namespace {

int UnusedKeys(const CStringArray* names, const CStringArray* values, CStringArray* unused) {
    if (!names || !values || !unused) return -1;
    try {
        const auto keys = MorvathUnusedKeys(*names, *values);
        for (const auto& k : keys) unused->Add(k);
        return static_cast<int>(keys.size());
    } catch (...) {
        return -1;
    }
}

}  // namespace

// No dimension is read from one of two keys by a control value: no alternates.
namespace {

// An ordered change replaces its dimension.
const char* const kAttributeKeys[] = {"ad_front_type", "ad_inner_type"};
const kelvara_key_override kOverrides[] = {{"H", "HC"}, {"L", "LC"}, {"T", "TC"}, {"V", "VC"}};

}  // namespace

extern "C" KELVARA_EXPORT const kelvara_plugin_info KelvaraPluginInfo;
const kelvara_plugin_info KelvaraPluginInfo = {
    KELVARA_PLUGIN_INFO_VERSION,
    "morvath",
    21,
    kMorvathClassCount,
    kMorvathClasses,
    0,
    nullptr,
    UnusedKeys,
    0,
    nullptr,
    KELVARA_COUNT_OF(kAttributeKeys),
    kAttributeKeys,
    KELVARA_COUNT_OF(kOverrides),
    kOverrides,
};
