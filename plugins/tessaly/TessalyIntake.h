// The mold-opening-controller plug-in's entry point and intake.
#pragma once

#include <vector>

#include "EntryPoint.h"
#include "ModelParam.h"
#include "PluginExport.h"
#include "PluginInfo.h"
#include "PluginTable.h"

// Per pair, in arrival order: the extra texts (Char, No, Color, SSS, null1,
// null3, null4, CS) and the ordered alterations (MC, YC, LC, SC, TC, EC, BD
// above -0.5), names recorded into add. Beyond five ordered alterations the
// value is still set but the name is dropped. Expects values at least as long
// as names (the parameter map has checked that).
void ReadTessalyPairs(const CStringArray& names, const CStringArray& values, ModelParam& rec);
// Dimension keys in intake order, then the derived values, from the map into
// the record. Marks in the map the sent keys read above (texts, alterations)
// and those whose value a rule replaces.
void ReadTessalyKeys(ParamMap& map, ModelParam& rec);
// Everything the entry point does before the dispatch: the record as the
// build receives it.
void ReadTessalyInput(const CStringArray& names, const CStringArray& values,
                      const CStringArray& attrNames, const CStringArray& attrValues,
                      ModelParam& rec);
// The keys read from one of two keys by a control, as hosts are told them.
extern const kelvara_alternate_key kTessalyAlternateKeys[];
extern const int kTessalyAlternateKeyCount;
// Sent keys whose value never reaches the record.
std::vector<CString> TessalyUnusedKeys(const CStringArray& names, const CStringArray& values);

// The building entry point, bound by hosts under its decorated name.
KELVARA_EXPORT void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values,
                                        asm_model*& model, SPAposition& pos,
                                        CStringArray& attrNames, CStringArray& attrValues,
                                        CStringArray& outList);
