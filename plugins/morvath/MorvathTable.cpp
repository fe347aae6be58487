// The pin-point-gate-bushing plug-in's table: its classes, its keys, the
// dispatch and the description hosts read.
#include "MorvathIntake.h"
#include "MorvathSeries.h"

namespace {

const SeriesRow<ModelParam> kRows[] = {
    MORVATH_CLASSES(KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_BUILT, KELVARA_TABLE_ROW_LISTED)};

// No dimension is read from one of two keys by a control value: no alternates.
// An ordered change replaces its dimension.
const char* const kAttributeKeys[] = {"ad_front_type", "ad_inner_type"};
const kelvara_key_override kOverrides[] = {{"H", "HC"}, {"L", "LC"}, {"T", "TC"}, {"V", "VC"}};

}  // namespace

const PluginTable<ModelParam> kMorvathPlugin = {
    KELVARA_PLUGIN_NAME,
    KELVARA_PLUGIN_ENTRY,
    kRows,
    KELVARA_COUNT_OF(kRows),
    MakeListed<CPPGB_Model>,
    nullptr,
    0,
    UnusedKeysOf<MorvathUnusedKeys>,
    nullptr,
    0,
    kAttributeKeys,
    KELVARA_COUNT_OF(kAttributeKeys),
    kOverrides,
    KELVARA_COUNT_OF(kOverrides),
};

KELVARA_PLUGIN_INFO(kMorvathPlugin)

void DispatchModel(asm_model*& out, ModelParam& rec) { DispatchFromTable(kMorvathPlugin, out, rec); }
