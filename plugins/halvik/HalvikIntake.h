// The heating-item plug-in's entry point and intake.
#pragma once

#include <vector>

#include "EntryPoint.h"
#include "ModelParam.h"
#include "PluginExport.h"
#include "PluginInfo.h"
#include "PluginTable.h"

// Per pair, in arrival order: the lead variants "M4" and "G4" take the value
// just sent when it is above -0.5 (a later pair at -0.5 or below leaves an
// earlier value in place). Expects values at least as long as names (the
// parameter map has checked that).
void ReadHalvikPairs(const CStringArray& names, const CStringArray& values, ModelParam& rec);
// Dimension keys in table order, then d from dd when dd is above 0. Marks in
// the map the lead-variant keys sent and "d" when dd replaces it.
void ReadHalvikKeys(ParamMap& map, ModelParam& rec);
// Everything the entry point does before the dispatch: the record as the
// build receives it. Only "ClassType" and the colour are read of the
// attributes; the plug-in has no attribute of its own.
void ReadHalvikInput(const CStringArray& names, const CStringArray& values,
                     const CStringArray& attrNames, const CStringArray& attrValues,
                     ModelParam& rec);
// The sent keys another sent key wins over by its own value ("d" when "dd"
// is above 0), as hosts are told them. The plug-in has no alternate key
// chosen by a control dimension.
extern const kelvara_key_override kHalvikKeyOverrides[];
extern const int kHalvikKeyOverrideCount;
// Sent keys whose value never reaches the record.
std::vector<CString> HalvikUnusedKeys(const CStringArray& names, const CStringArray& values);

// The building entry point, bound by hosts under its decorated name.
KELVARA_EXPORT void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values,
                                        asm_model*& model, SPAposition& pos,
                                        CStringArray& attrNames, CStringArray& attrValues,
                                        CStringArray& outList);
