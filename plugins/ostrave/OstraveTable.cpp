// The angular-pin plug-in's table: its classes, its keys, the dispatch and
// the description hosts read.
#include "OstraveIntake.h"
#include "OstraveSeries.h"

namespace {

const SeriesRow<ModelParam> kRows[] = {
    OSTRAVE_CLASSES(KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_LISTED)};

// The plan attribute.
const char* const kAttributeKeys[] = {"ad_plan"};

}  // namespace

const PluginTable<ModelParam> kOstravePlugin = {
    KELVARA_PLUGIN_NAME,
    KELVARA_PLUGIN_ENTRY,
    kRows,
    KELVARA_COUNT_OF(kRows),
    MakeListed<CAP_Model>,
    kOstraveAlternateKeys,
    kOstraveAlternateKeyCount,
    UnusedKeysOf<OstraveUnusedKeys>,
    nullptr,
    0,
    kAttributeKeys,
    KELVARA_COUNT_OF(kAttributeKeys),
    nullptr,
    0,
};

KELVARA_PLUGIN_INFO(kOstravePlugin)

void DispatchModel(asm_model*& out, ModelParam& rec) { DispatchFromTable(kOstravePlugin, out, rec); }
