// The slide-core-unit plug-in's table: its classes, its keys, the dispatch
// and the description hosts read.
#include "SkellanIntake.h"
#include "SkellanSeries.h"

namespace {

const SeriesRow<ModelParam> kRows[] = {
    SKELLAN_CLASSES(KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_LISTED)};

// The right-hand attribute.
const char* const kAttributeKeys[] = {"ad_righttype"};

}  // namespace

const PluginTable<ModelParam> kSkellanPlugin = {
    KELVARA_PLUGIN_NAME,
    KELVARA_PLUGIN_ENTRY,
    kRows,
    KELVARA_COUNT_OF(kRows),
    MakeListed<CSCU_Model>,
    kSkellanAlternateKeys,
    kSkellanAlternateKeyCount,
    UnusedKeysOf<SkellanUnusedKeys>,
    nullptr,
    0,
    kAttributeKeys,
    KELVARA_COUNT_OF(kAttributeKeys),
    nullptr,
    0,
};

KELVARA_PLUGIN_INFO(kSkellanPlugin)

void DispatchModel(asm_model*& out, ModelParam& rec) { DispatchFromTable(kSkellanPlugin, out, rec); }
