// Building heating items through the entry point, an install root with
// engraving switched off, and the checks a user makes on the result
// (tests/support/plugin_build.h).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/catalog.h"
#include "../support/plugin_build.h"
#include "HalvikIntake.h"

namespace halvik {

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

inline std::unique_ptr<Result> Build(const Request& q) {
    const double colour[3] = {255, 128, 0};
    return plugin_build::Call(CreateACISMold28_JAP, plugin_build::Arrays(q.pairs, q.classType, colour));
}

inline std::unique_ptr<Result> BuildWithoutEngraving(const Request& q) {
    RootSwitch root(RootWithoutEngraving());
    return Build(q);
}

}  // namespace halvik
