// The pin-point-gate-bushing plug-in's entry point and intake.
#pragma once

#include <vector>

#include "EntryPoint.h"
#include "ModelParam.h"
#include "PluginExport.h"
#include "PluginTable.h"

// Per pair, in arrival order: the alteration codes given with a value above
// -0.5. Codes with a field store their value there; BIR, BHR, CVC, CC, KC
// and WKC are also recorded into add. The record holds five codes; the codes
// that did not fit are returned, in arrival order (their values are still
// stored). Expects values at least as long as names (the map has checked).
std::vector<CString> ReadMorvathPairs(const CStringArray& names, const CStringArray& values,
                                      ModelParam& rec);
// Dimension keys in table order, then the derived values, from the map into
// the record. Marks in the map the alteration keys sent (read above) and the
// dimension keys whose value a rule replaces.
void ReadMorvathKeys(ParamMap& map, ModelParam& rec);
// The plug-in's own attributes: "ad_front_type" and "ad_inner_type" (integers).
void ReadMorvathAttribute(const CString& key, const CString& value, ModelParam& rec);
// Everything the entry point does before the dispatch: the record as the
// build receives it. Returns the message pieces of the intake (ordered codes
// beyond the five the record holds), each closed by ';'.
CString ReadMorvathInput(const CStringArray& names, const CStringArray& values,
                         const CStringArray& attrNames, const CStringArray& attrValues,
                         ModelParam& rec);
// Sent keys whose value never reaches the record.
std::vector<CString> MorvathUnusedKeys(const CStringArray& names, const CStringArray& values);

// The building entry point, bound by hosts under its decorated name.
KELVARA_EXPORT void KELVARA_ENTRY_POINT(CStringArray& names, CStringArray& values,
                                        asm_model*& model, SPAposition& pos,
                                        CStringArray& attrNames, CStringArray& attrValues,
                                        CStringArray& outList);
