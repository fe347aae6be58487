// The sprue-bushing plug-in's table: its classes, its keys, the dispatch and
// the description hosts read.
#include "BrondelIntake.h"
#include "BrondelSeries.h"

namespace {

const SeriesRow<ModelParam> kRows[] = {
    BRONDEL_CLASSES(KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_LISTED)};

// "Char" is kept as text.
const char* const kTextKeys[] = {"Char"};

}  // namespace

const PluginTable<ModelParam> kBrondelPlugin = {
    KELVARA_PLUGIN_NAME,
    KELVARA_PLUGIN_ENTRY,
    kRows,
    KELVARA_COUNT_OF(kRows),
    MakeListed<CSBALR_Model>,
    kBrondelAlternateKeys,
    kBrondelAlternateKeyCount,
    UnusedKeysOf<BrondelUnusedKeys>,
    kTextKeys,
    KELVARA_COUNT_OF(kTextKeys),
    nullptr,
    0,
    nullptr,
    0,
};

KELVARA_PLUGIN_INFO(kBrondelPlugin)

void DispatchModel(asm_model*& out, ModelParam& rec) { DispatchFromTable(kBrondelPlugin, out, rec); }
