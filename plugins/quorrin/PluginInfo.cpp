// What the ejector and leader component library tells a host: its classes
// and alternate keys.
#include "PluginInfo.h"

#include "QuorrinClasses.h"
#include "QuorrinIntake.h"

namespace {

// d2 is read from "d2" while D2 is (near) zero, else from "dd2" (and from
// "dd2" too when "d2" gives less than 0.01). The other long forms (dd, tt,
// dd1, ll, l1..l3) win by their own value, not by a control.
const kelvara_alternate_key kAlternateKeys[] = {
    {"D2", "d2", "dd2"},
};

int UnusedKeys(const CStringArray* names, const CStringArray* values, CStringArray* unused) {
    if (!names || !values || !unused) return -1;
    try {
        const auto keys = QuorrinUnusedKeys(*names, *values);
        for (const auto& k : keys) unused->Add(k);
        return static_cast<int>(keys.size());
    } catch (...) {
        return -1;
    }
}

}  // namespace

namespace {

// Ordered length, height and thickness changes replace the catalog value.
const char* const kTextKeys[] = {"Char"};
const kelvara_key_override kOverrides[] = {{"L", "LC"}, {"H", "HC"}, {"T", "TC"}};

}  // namespace

extern "C" KELVARA_EXPORT const kelvara_plugin_info KelvaraPluginInfo;
const kelvara_plugin_info KelvaraPluginInfo = {
    KELVARA_PLUGIN_INFO_VERSION,
    "quorrin",
    24,
    kQuorrinClassCount,
    kQuorrinClasses,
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
