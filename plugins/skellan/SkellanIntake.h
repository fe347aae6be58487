// The slide-core-unit plug-in's entry point and intake.
#pragma once

#include <vector>

#include "EntryPoint.h"
#include "ModelParam.h"
#include "PluginExport.h"
#include "PluginInfo.h"
#include "PluginTable.h"

// Per pair, in arrival order: the ordered alterations (value above -0.5), their
// fields set and their names recorded into add. Beyond 18 names the value is
// still set but the name is dropped. Expects values at least as long as names
// (the parameter map has checked that).
void ReadSkellanPairs(const CStringArray& names, const CStringArray& values, ModelParam& rec);
// Dimension keys in intake order, then the derived values, from the map into
// the record. Marks in the map the sent alteration keys and the short keys
// whose long key wins.
void ReadSkellanKeys(ParamMap& map, ModelParam& rec);
// The plug-in's own attribute: "ad_righttype" (integer).
void ReadSkellanAttribute(const CString& key, const CString& value, ModelParam& rec);
// Everything the entry point does before the dispatch: the record as the
// build receives it.
void ReadSkellanInput(const CStringArray& names, const CStringArray& values,
                      const CStringArray& attrNames, const CStringArray& attrValues,
                      ModelParam& rec);
// The dimensions read from a short or a long key by a control, as hosts are
// told them.
extern const kelvara_alternate_key kSkellanAlternateKeys[];
extern const int kSkellanAlternateKeyCount;
// Sent keys whose value never reaches the record.
std::vector<CString> SkellanUnusedKeys(const CStringArray& names, const CStringArray& values);

// The building entry point, bound by hosts under its decorated name.
KELVARA_EXPORT void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values,
                                        asm_model*& model, SPAposition& pos,
                                        CStringArray& attrNames, CStringArray& attrValues,
                                        CStringArray& outList);
