// The sprue-bushing plug-in's entry point and intake.
#pragma once

#include <vector>

#include "EntryPoint.h"
#include "ModelParam.h"
#include "PluginExport.h"
#include "PluginInfo.h"
#include "PluginTable.h"

// The key table, alternate keys, defaults and runner merges, from the map
// (and, for the "Char" text, the pairs) into the record. Marks in the map the
// sent keys whose value a rule replaces.
void ReadBrondelKeys(const CStringArray& names, const CStringArray& values, ParamMap& map,
                     ModelParam& rec);
// Everything the entry point does before the dispatch: the record as the
// build receives it. This plug-in reads no attribute of its own.
void ReadBrondelInput(const CStringArray& names, const CStringArray& values,
                      const CStringArray& attrNames, const CStringArray& attrValues,
                      ModelParam& rec);
// The keys read from one of two keys by a control, as hosts are told them.
extern const kelvara_alternate_key kBrondelAlternateKeys[];
extern const int kBrondelAlternateKeyCount;
// Sent keys whose value never reaches the record.
std::vector<CString> BrondelUnusedKeys(const CStringArray& names, const CStringArray& values);

// The building entry point, bound by hosts under its decorated name.
KELVARA_EXPORT void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values,
                                        asm_model*& model, SPAposition& pos,
                                        CStringArray& attrNames, CStringArray& attrValues,
                                        CStringArray& outList);
