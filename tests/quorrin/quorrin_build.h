// Building ejector and leader components through the entry point, an install
// root with engraving switched off, and the checks a user makes on the result
// (tests/support/plugin_build.h).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/catalog.h"
#include "../support/plugin_build.h"
#include "ELC_Model.h"
#include "QuorrinIntake.h"

namespace quorrin {

using plugin_build::BoxOf;
using plugin_build::FirstHit;
using plugin_build::kPi;
using plugin_build::Result;
using plugin_build::RootSwitch;
using plugin_build::RootWithoutEngraving;
using plugin_build::VolumeOf;
using plugin_build::Wide;
using Box = plugin_build::Box;

// The names/values and class of one call.
struct Request {
    int classType = 0;
    plugin_build::Pairs pairs;

    static Request From(const catalog::Row& r) {
        Request q;
        q.classType = r.classType;
        q.pairs.push_back({L"Type", Wide(r.type)});
        q.pairs.push_back({L"Order", Wide(r.order)});
        for (const auto& kv : r.dims) q.pairs.push_back({Wide(kv.first), Wide(kv.second)});
        return q;
    }
    // Replaces the key's value, or adds the key.
    Request& Set(const std::string& key, double value) {
        std::ostringstream s;
        s << value;
        for (auto& kv : pairs)
            if (kv.first == Wide(key)) {
                kv.second = Wide(s.str());
                return *this;
            }
        pairs.push_back({Wide(key), Wide(s.str())});
        return *this;
    }
};

// A part of the class with Type "T", Order "P-1" and the given dimensions.
inline Request Part(int classType, std::initializer_list<std::pair<const char*, double>> dims) {
    Request q;
    q.classType = classType;
    q.pairs.push_back({L"Type", L"T"});
    q.pairs.push_back({L"Order", L"P-1"});
    for (const auto& d : dims) q.Set(d.first, d.second);
    return q;
}

inline std::unique_ptr<Result> Build(const Request& q) {
    const double colour[3] = {255, 128, 0};
    return plugin_build::Call(CreateACISMold24_JAP, plugin_build::Arrays(q.pairs, q.classType, colour));
}

inline std::unique_ptr<Result> BuildWithoutEngraving(const Request& q) {
    RootSwitch root(RootWithoutEngraving());
    return Build(q);
}

// The record as the build left it (the entry point hands out only the
// position and the messages), with the model's message. Without engraving,
// which changes no field.
inline ModelParam BuildRecord(const Request& q) {
    CStringArray names, values, attrNames, attrValues;
    for (const auto& kv : q.pairs) {
        names.Add(CString(kv.first));
        values.Add(CString(kv.second));
    }
    attrNames.Add(L"ClassType");
    attrValues.Add(CString(std::to_wstring(q.classType)));
    RootSwitch root(RootWithoutEngraving());
    ModelParam rec;
    ReadQuorrinInput(names, values, attrNames, attrValues, rec);
    kernel_scope scope;
    asm_model* model = nullptr;
    DispatchModel(model, rec);
    if (model) asm_model::release(model);
    return rec;
}

}  // namespace quorrin
