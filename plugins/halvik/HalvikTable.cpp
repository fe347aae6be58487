// The heating-item plug-in's table: its classes, its keys, the dispatch and
// the description hosts read.
#include "HalvikIntake.h"
#include "HalvikSeries.h"

namespace {

const SeriesRow<ModelParam> kRows[] = {
    HALVIK_CLASSES(KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_LISTED)};

}  // namespace

const PluginTable<ModelParam> kHalvikPlugin = {
    KELVARA_PLUGIN_NAME,
    KELVARA_PLUGIN_ENTRY,
    kRows,
    KELVARA_COUNT_OF(kRows),
    MakeListed<HC_Model>,
    nullptr,  // no alternate key chosen by a control dimension
    0,
    UnusedKeysOf<HalvikUnusedKeys>,
    nullptr,
    0,
    nullptr,
    0,
    kHalvikKeyOverrides,
    kHalvikKeyOverrideCount,
};

KELVARA_PLUGIN_INFO(kHalvikPlugin)

void DispatchModel(asm_model*& out, ModelParam& rec) { DispatchFromTable(kHalvikPlugin, out, rec); }
