// Building mold-opening-controller parts through the entry point, an install
// root with engraving switched off, and the checks a user makes on the result
// (tests/support/plugin_build.h).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/catalog.h"
#include "../support/plugin_build.h"
#include "MOC_Model.h"
#include "TessalyIntake.h"

namespace tessaly {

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
    double colour[3] = {255, 128, 0};  // the colour attributes
    std::vector<std::pair<std::wstring, std::wstring>> pairs;

    static Request From(const catalog::Row& r) {
        Request q;
        q.classType = r.classType;
        q.pairs.push_back({L"Type", Wide(r.type)});
        q.pairs.push_back({L"Order", Wide(r.order)});
        for (const auto& kv : r.dims) q.pairs.push_back({Wide(kv.first), Wide(kv.second)});
        return q;
    }
    // Replaces the key's value, or adds the key.
    Request& Set(const std::string& key, const std::string& value) {
        for (auto& kv : pairs)
            if (kv.first == Wide(key)) {
                kv.second = Wide(value);
                return *this;
            }
        pairs.push_back({Wide(key), Wide(value)});
        return *this;
    }
    Request& Set(const std::string& key, double value) {
        std::ostringstream s;
        s << value;
        return Set(key, s.str());
    }
};

inline std::unique_ptr<Result> Build(const Request& q) {
    return plugin_build::Call(CreateACISMold25_JAP, plugin_build::Arrays(q.pairs, q.classType, q.colour));
}

inline std::unique_ptr<Result> BuildWithoutEngraving(const Request& q) {
    RootSwitch root(RootWithoutEngraving());
    return Build(q);
}

// The record as the build left it (the entry point hands out only the
// position and the messages), built without engraving.
inline ModelParam BuildRecord(const Request& q) {
    plugin_build::Arrays in(q.pairs, q.classType, q.colour);
    RootSwitch root(RootWithoutEngraving());
    ModelParam rec;
    ReadTessalyInput(in.names, in.values, in.attrNames, in.attrValues, rec);
    kernel_scope scope;
    asm_model* model = nullptr;
    DispatchModel(model, rec);
    if (model) asm_model::release(model);
    return rec;
}

}  // namespace tessaly
