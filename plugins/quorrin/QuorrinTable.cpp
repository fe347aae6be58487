// The ejector and leader component plug-in's table: its classes, its keys,
// the dispatch and the description hosts read.
#include "QuorrinIntake.h"
#include "QuorrinSeries.h"

namespace {

const SeriesRow<ModelParam> kRows[] = {
    QUORRIN_CLASSES(KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_LISTED)};

// "Char" is kept as text. Ordered length, height and thickness changes
// replace the catalog value.
const char* const kTextKeys[] = {"Char"};
const kelvara_key_override kOverrides[] = {{"L", "LC"}, {"H", "HC"}, {"T", "TC"}};

}  // namespace

const PluginTable<ModelParam> kQuorrinPlugin = {
    KELVARA_PLUGIN_NAME,
    KELVARA_PLUGIN_ENTRY,
    kRows,
    KELVARA_COUNT_OF(kRows),
    MakeListed<ELC_Model>,
    kQuorrinAlternateKeys,
    kQuorrinAlternateKeyCount,
    UnusedKeysOf<QuorrinUnusedKeys>,
    kTextKeys,
    KELVARA_COUNT_OF(kTextKeys),
    nullptr,
    0,
    kOverrides,
    KELVARA_COUNT_OF(kOverrides),
};

KELVARA_PLUGIN_INFO(kQuorrinPlugin)

void DispatchModel(asm_model*& out, ModelParam& rec) { DispatchFromTable(kQuorrinPlugin, out, rec); }
