// Building ejector and leader components through the entry point, an install
// root with engraving switched off, and the checks a user makes on the result
// (tests/support/intake_build.h, plugin_build.h).
#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "../support/catalog.h"
#include "../support/intake_build.h"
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

// The pairs and class of one call, in the colour 255, 128, 0.
using intake_build::Request;

// A part of the class with Type "T", Order "P-1" and the given dimensions.
inline Request Part(int classType, std::initializer_list<std::pair<const char*, double>> dims) {
    Request q;
    q.classType = classType;
    q.pairs.push_back({L"Type", L"T"});
    q.pairs.push_back({L"Order", L"P-1"});
    for (const auto& d : dims) q.Set(d.first, d.second);
    return q;
}

inline std::unique_ptr<Result> Build(const Request& q) { return intake_build::Build(CreateACISMold24_JAP, q); }

inline std::unique_ptr<Result> BuildWithoutEngraving(const Request& q) {
    return intake_build::BuildWithoutEngraving(CreateACISMold24_JAP, q);
}

// The record as the build left it, with the model's message; ClassType the
// only attribute.
inline ModelParam BuildRecord(const Request& q) {
    return intake_build::BuildRecord<ModelParam, ReadQuorrinInput, DispatchModel>(q, false);
}

}  // namespace quorrin
