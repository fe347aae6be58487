// What the heating-item library tells a host: its classes. It has no
// alternate key chosen by a control dimension (dd wins over d by its own value).
#include "PluginInfo.h"

#include "HalvikClasses.h"
#include "HalvikIntake.h"

namespace {

int UnusedKeys(const CStringArray* names, const CStringArray* values, CStringArray* unused) {
    if (!names || !values || !unused) return -1;
    try {
        const auto keys = HalvikUnusedKeys(*names, *values);
        for (const auto& k : keys) unused->Add(k);
        return static_cast<int>(keys.size());
    } catch (...) {
        return -1;
    }
}

}  // namespace

namespace {

// dd wins over d by its own value.
const kelvara_key_override kOverrides[] = {{"d", "dd"}};

}  // namespace

extern "C" KELVARA_EXPORT const kelvara_plugin_info KelvaraPluginInfo;
const kelvara_plugin_info KelvaraPluginInfo = {
    KELVARA_PLUGIN_INFO_VERSION,
    "halvik",
    28,
    kHalvikClassCount,
    kHalvikClasses,
    0,
    nullptr,
    UnusedKeys,
    0,
    nullptr,
    0,
    nullptr,
    KELVARA_COUNT_OF(kOverrides),
    kOverrides,
};
