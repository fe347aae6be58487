// The mold-opening-controller plug-in's table: its classes, its keys, the
// dispatch and the description hosts read.
#include "TessalyIntake.h"
#include "TessalySeries.h"

namespace {

const SeriesRow<ModelParam> kRows[] = {
    TESSALY_CLASSES(KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_LISTED)};

// The texts of the intake's text table; the long forms and ordered changes
// that win by their own value.
const char* const kTextKeys[] = {"Char", "No", "Color", "SSS", "null1", "null3", "null4", "CS"};
const kelvara_key_override kOverrides[] = {
    {"d", "dd"}, {"l", "ll"}, {"LL", "l"}, {"e", "ee"}, {"n", "nn"}, {"T", "TC"}, {"E", "EC"},
};

}  // namespace

const PluginTable<ModelParam> kTessalyPlugin = {
    KELVARA_PLUGIN_NAME,
    KELVARA_PLUGIN_ENTRY,
    kRows,
    KELVARA_COUNT_OF(kRows),
    MakeListed<MOC_Model>,
    kTessalyAlternateKeys,
    kTessalyAlternateKeyCount,
    UnusedKeysOf<TessalyUnusedKeys>,
    kTextKeys,
    KELVARA_COUNT_OF(kTextKeys),
    nullptr,
    0,
    kOverrides,
    KELVARA_COUNT_OF(kOverrides),
};

KELVARA_PLUGIN_INFO(kTessalyPlugin)

void DispatchModel(asm_model*& out, ModelParam& rec) { DispatchFromTable(kTessalyPlugin, out, rec); }
