// The angular-pin plug-in's entry point and intake.
#pragma once

#include <vector>

#include "EntryPoint.h"
#include "ModelParam.h"
#include "PluginExport.h"
#include "PluginInfo.h"
#include "PluginTable.h"

// Dimension keys in table order, the series DORFE rule, the alternate keys
// and the alteration rules, from the map into the record.
void ReadOstraveKeys(ParamMap& map, ModelParam& rec);
// The plug-in's own attribute: "ad_plan" (integer).
void ReadOstraveAttribute(const CString& key, const CString& value, ModelParam& rec);
// Everything the entry point does before the dispatch: the record as the
// build receives it.
void ReadOstraveInput(const CStringArray& names, const CStringArray& values,
                      const CStringArray& attrNames, const CStringArray& attrValues,
                      ModelParam& rec);
// The keys read from one of two keys by a control, as hosts are told them.
extern const kelvara_alternate_key kOstraveAlternateKeys[];
extern const int kOstraveAlternateKeyCount;
// Sent keys whose value never reaches the record.
std::vector<CString> OstraveUnusedKeys(const CStringArray& names, const CStringArray& values);

// The building entry point, bound by hosts under its decorated name.
KELVARA_EXPORT void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values,
                                        asm_model*& model, SPAposition& pos,
                                        CStringArray& attrNames, CStringArray& attrValues,
                                        CStringArray& outList);
