// One call of a plug-in's entry point as a host makes it, with the checks
// that must hold after any call whatever the arrays held: no exception but the
// one for malformed arrays leaves the entry point, no kernel transaction is
// left open, the active part is as before, the model a host receives can be
// measured, holds at least one body and only valid closed solids, and
// releasing it gives back every entity the call made.
// Shared by the property test and the fuzzer (no test framework here).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "EntityRef.h"
#include "PluginExport.h"
#include "StdString.h"
#include "kernel/kernel.hxx"
#include "kernel/pockets.hxx"

// The building entry point of the plug-in under test (the angular-pin one
// unless the build names another); every plug-in's has this form.
#ifndef KELVARA_ROBUST_ENTRY
#define KELVARA_ROBUST_ENTRY CreateACISMold16_JAP
#endif
KELVARA_EXPORT void KELVARA_ROBUST_ENTRY(CStringArray& names, CStringArray& values,
                                         asm_model*& model, SPAposition& pos,
                                         CStringArray& attrNames, CStringArray& attrValues,
                                         CStringArray& outList);

namespace robust {

// The four text arrays of one call.
struct EntryArrays {
    std::vector<std::wstring> names, values, attrNames, attrValues;

    void Dim(const std::wstring& key, const std::wstring& value) {
        names.push_back(key);
        values.push_back(value);
    }
    void Attr(const std::wstring& key, const std::wstring& value) {
        attrNames.push_back(key);
        attrValues.push_back(value);
    }
    // The pair count a well-formed call needs: values at least as long as
    // names, attribute values at least as long as attribute names.
    bool Malformed() const {
        return values.size() < names.size() || attrValues.size() < attrNames.size();
    }
};

// What one call gave, measured before the model was released.
struct EntryResult {
    bool threwMalformed = false;  // the malformed-array exception left the entry point
    bool hadModel = false;
    int bodies = 0;
    int validSolids = 0;
    double volume = 0;            // sum over the bodies
    int faces = 0;
    std::vector<std::wstring> messages;
    std::string fault;            // empty when every check held
};

inline std::string Narrow(const std::wstring& w) { return CString(w).utf8(); }

// Calls the entry point and checks what must hold after any call.
inline EntryResult CallEntry(const EntryArrays& in) {
    EntryResult r;
    CStringArray names, values, attrNames, attrValues, outList;
    for (const auto& s : in.names) names.Add(CString(s));
    for (const auto& s : in.values) values.Add(CString(s));
    for (const auto& s : in.attrNames) attrNames.Add(CString(s));
    for (const auto& s : in.attrValues) attrValues.Add(CString(s));

    // Whatever the pockets cut directly, the finished bodies get the full check.
    api_set_full_pocket_checks(true);
    const size_t entitiesBefore = api_live_entity_memory();
    PART* const activeBefore = api_get_active_part();
    asm_model* model = nullptr;
    SPAposition pos(7, 7, 7);
    auto fault = [&r](const std::string& text) {
        if (r.fault.empty()) r.fault = text;
    };
    try {
        KELVARA_ROBUST_ENTRY(names, values, model, pos, attrNames, attrValues, outList);
    } catch (const CInvalidArgException&) {
        r.threwMalformed = true;
    } catch (const std::exception& e) {
        fault(std::string("an exception left the entry point: ") + e.what());
    } catch (...) {
        fault("an exception of unknown type left the entry point");
    }

    if (r.threwMalformed) {
        if (!in.Malformed()) fault("the malformed-array exception for well-formed arrays");
        if (model || outList.GetSize() != 0 || pos.x() != 7 || pos.y() != 7 || pos.z() != 7)
            fault("the malformed-array exception after output was written");
    } else if (r.fault.empty() && in.Malformed()) {
        fault("malformed arrays were accepted");
    }
    if (api_bb_depth() != 0)
        fault("a kernel transaction was left open (depth " + std::to_string(api_bb_depth()) + ")");
    for (int i = 0; i < outList.GetSize(); ++i) {
        r.messages.push_back(outList.GetAt(i).wstr());
        if (outList.GetAt(i).IsEmpty()) fault("an empty message piece");
    }

    if (model) {
        r.hadModel = true;
        for (const asm_leaf& leaf : asm_flatten(model)) {
            ++r.bodies;
            if (!leaf.body || !is_alive(AsEntity(leaf.body))) {
                fault("the model holds a null or dead body");
                continue;
            }
            double v = 0, a = 0;
            if (api_mass_props(leaf.body, v, a).ok()) r.volume += v;
            std::string why;
            if (api_check_solid(leaf.body, &why))
                ++r.validSolids;
            else
                fault("the model holds a body that is not a valid closed solid (body " +
                      std::to_string(r.bodies) + ": " + why + ")");
            r.faces += api_face_count(leaf.body);
            SPAposition lo, hi;
            api_get_entity_box(AsEntity(leaf.body), lo, hi);
        }
        if (r.bodies == 0) fault("the model holds no body");
        asm_model::release(model);
    }
    if (api_bb_depth() != 0) fault("a kernel transaction was left open by measuring the model");
    // The active part a build sets lies in its model: gone with it.
    if (api_get_active_part() != activeBefore) fault("the active part outlives the call's model");
    if (api_live_entity_memory() != entitiesBefore)
        fault("entities made by the call outlive its model");
    return r;
}

// The arrays of a catalog row as a host sends them: Type, Order, the
// dimensions in row order; ClassType, a colour and the row's "ad_..." words
// as attributes (in that order).
template <class Row>
EntryArrays FromRow(const Row& row) {
    auto wide = [](const std::string& s) { return CString(s.c_str()).wstr(); };
    auto isAttribute = [](const std::string& key) { return key.rfind("ad_", 0) == 0; };
    EntryArrays a;
    a.Dim(L"Type", wide(row.type));
    a.Dim(L"Order", wide(row.order));
    for (const auto& kv : row.dims)
        if (!isAttribute(kv.first)) a.Dim(wide(kv.first), wide(kv.second));
    a.Attr(L"ClassType", std::to_wstring(row.classType));
    a.Attr(L"ad_ColorR", L"200");
    a.Attr(L"ad_ColorG", L"120");
    a.Attr(L"ad_ColorB", L"40");
    for (const auto& kv : row.dims)
        if (isAttribute(kv.first)) a.Attr(wide(kv.first), wide(kv.second));
    return a;
}

}  // namespace robust
