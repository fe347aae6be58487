// The steps every plug-in's building entry point runs, around the plug-in's
// own intake rules, attribute keys and dispatch:
//   record fresh -> pairs into the map (Type and Order kept) -> the plug-in's
//   intake -> attributes -> dispatch inside one entity store -> the check of
//   every body built -> output position -> messages split on ';' into the
//   output list.
// Malformed arrays raise CInvalidArgException before any output is touched.
#pragma once

#include <exception>
#include <vector>

#include "OutputCheck.h"
#include "ParamMap.h"
#include "StdString.h"
#include "kernel/kernel.hxx"

// Appends the pieces of message, separated by ';', to outList: the piece whose
// index is the current size of outList, again and again, until a piece is
// empty or missing. An outList already holding k entries receives the pieces
// from index k on.
void SplitMessage(const CString& message, CStringArray& outList);

// Reads the attribute pairs into the record: "ClassType" as an integer,
// "ad_ColorR/G/B" as doubles (0..255 as given), any other key to pluginKey
// (key, value, record), which ignores what it does not know. Raises
// CInvalidArgException when attrValues is shorter than attrNames.
template <class Record, class PluginKey>
void ReadAttributes(const CStringArray& attrNames, const CStringArray& attrValues, Record& rec,
                    PluginKey&& pluginKey) {
    const int m = attrNames.GetSize();
    for (int i = 0; i < m; ++i) {
        const CString& key = attrNames.GetAt(i);
        if (i >= attrValues.GetSize()) AfxThrowInvalidArgException();
        const CString& value = attrValues.GetAt(i);
        if (key == CString(L"ClassType"))
            rec.ClassType = ParseInt(value);
        else if (key == CString(L"ad_ColorR"))
            rec.ad_ColorR = ParseDouble(value);
        else if (key == CString(L"ad_ColorG"))
            rec.ad_ColorG = ParseDouble(value);
        else if (key == CString(L"ad_ColorB"))
            rec.ad_ColorB = ParseDouble(value);
        else
            pluginKey(key, value, rec);
    }
}

// Steps up to the dispatch: the record as the build will see it. intake(map,
// record) applies the plug-in's key table and rules; the Type and Order texts
// are in the record before it runs.
template <class Record, class Intake, class PluginKey>
void ReadEntryInput(const CStringArray& names, const CStringArray& values,
                    const CStringArray& attrNames, const CStringArray& attrValues, Record& rec,
                    ParamMap& map, Intake&& intake, PluginKey&& pluginKey) {
    map.ReadPairs(names, values);
    rec.Type = map.Type();
    rec.Order = map.Order();
    intake(map, rec);
    ReadAttributes(attrNames, attrValues, rec, pluginKey);
}

// Steps from the dispatch on. dispatch(model, record) builds inside a fresh
// entity store, so the returned assembly owns everything it was made from.
// A build that throws returns no model and the piece "Error in Build:<text>";
// a model with a body that is not a valid closed solid (after one repair
// attempt), or with no body at all, is not handed out (CheckOutputModel).
template <class Record, class Dispatch>
void FinishEntry(Record& rec, Dispatch&& dispatch, asm_model*& model, SPAposition& pos,
                 CStringArray& outList) {
    asm_model* built = nullptr;
    {
        kernel_scope scope;
        try {
            dispatch(built, rec);
        } catch (const std::exception& e) {
            if (built) asm_model::release(built);
            built = nullptr;
            rec.Message += CString(L"Error in Build:") + CString(e.what()) + L";";
        }
        CheckOutputModel(built, rec.Order, rec.Message);
    }
    model = built;
    pos = SPAposition(rec.OutPos[0], rec.OutPos[1], rec.OutPos[2]);
    SplitMessage(rec.Message, outList);
}

// The whole entry point for a plug-in record type.
template <class Record, class Intake, class PluginKey, class Dispatch>
void RunEntryPoint(CStringArray& names, CStringArray& values, asm_model*& model, SPAposition& pos,
                   CStringArray& attrNames, CStringArray& attrValues, CStringArray& outList,
                   Intake&& intake, PluginKey&& pluginKey, Dispatch&& dispatch) {
    Record rec;
    ParamMap map;
    ReadEntryInput(names, values, attrNames, attrValues, rec, map, intake, pluginKey);
    FinishEntry(rec, dispatch, model, pos, outList);
}

// Sent keys whose value never reaches the record (for hosts that warn about
// keys a user sent in vain). Malformed arrays raise as in the entry point.
template <class Record, class Intake>
std::vector<CString> UnusedSentKeys(const CStringArray& names, const CStringArray& values,
                                    Intake&& intake) {
    Record rec;
    ParamMap map;
    const CStringArray none;
    ReadEntryInput(names, values, none, none, rec, map, intake,
                   [](const CString&, const CString&, Record&) {});
    return map.UnusedKeys();
}
