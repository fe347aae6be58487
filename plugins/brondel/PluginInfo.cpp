// What the sprue-bushing library tells a host: its classes and alternate keys.
#include "PluginInfo.h"

#include "BrondelClasses.h"
#include "BrondelIntake.h"

namespace {

// d, d1 and d2 come from their long keys when the matching diameter is set,
// t from "tt" when the flange thickness is set (the collar-depth t2 follows
// its own control, T).
const kelvara_alternate_key kAlternateKeys[] = {
    {"D", "d", "dd"},
    {"D1", "d1", "dd1"},
    {"D2", "d2", "dd2"},
    {"T_", "t", "tt"},
};

int UnusedKeys(const CStringArray* names, const CStringArray* values, CStringArray* unused) {
    if (!names || !values || !unused) return -1;
    try {
        const auto keys = BrondelUnusedKeys(*names, *values);
        for (const auto& k : keys) unused->Add(k);
        return static_cast<int>(keys.size());
    } catch (...) {
        return -1;
    }
}

}  // namespace

namespace {

// "Char" is kept as text.
const char* const kTextKeys[] = {"Char"};

}  // namespace

extern "C" KELVARA_EXPORT const kelvara_plugin_info KelvaraPluginInfo;
const kelvara_plugin_info KelvaraPluginInfo = {
    KELVARA_PLUGIN_INFO_VERSION,
    "brondel",
    19,
    kBrondelClassCount,
    kBrondelClasses,
    static_cast<int>(sizeof(kAlternateKeys) / sizeof(kAlternateKeys[0])),
    kAlternateKeys,
    UnusedKeys,
    KELVARA_COUNT_OF(kTextKeys),
    kTextKeys,
    0,
    nullptr,
    0,
    nullptr,
};
