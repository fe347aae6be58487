// The ejector and leader component plug-in's entry point and intake.
#pragma once

#include <vector>

#include "EntryPoint.h"
#include "ModelParam.h"
#include "PluginExport.h"
#include "PluginInfo.h"
#include "PluginTable.h"

// Per pair, in arrival order: the text key Char and the ordered alterations
// (HC ... WKF and BT above -0.5), whose names are recorded into add. Beyond
// five ordered alterations the value is still set, the name is not recorded,
// and an alteration that needed machining is noted in addOverflow.
// Raises CInvalidArgException when values is shorter than names.
void ReadQuorrinPairs(const CStringArray& names, const CStringArray& values, ModelParam& rec);
// Dimension keys in intake order, then the derived values and the ordered
// dimension changes, from the map into the record. Marks in the map the sent
// keys read above (texts, alterations) and those whose value a rule replaces.
void ReadQuorrinKeys(ParamMap& map, ModelParam& rec);
// Everything the entry point does before the dispatch: the record as the
// build receives it.
void ReadQuorrinInput(const CStringArray& names, const CStringArray& values,
                      const CStringArray& attrNames, const CStringArray& attrValues,
                      ModelParam& rec);
// The keys read from one of two keys by a control, as hosts are told them.
extern const kelvara_alternate_key kQuorrinAlternateKeys[];
extern const int kQuorrinAlternateKeyCount;
// Sent keys whose value never reaches the record.
std::vector<CString> QuorrinUnusedKeys(const CStringArray& names, const CStringArray& values);

// The building entry point, bound by hosts under its decorated name.
KELVARA_EXPORT void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values,
                                        asm_model*& model, SPAposition& pos,
                                        CStringArray& attrNames, CStringArray& attrValues,
                                        CStringArray& outList);
