// Building heating items through the entry point, an install root with
// engraving switched off, and the checks a user makes on the result
// (tests/support/intake_build.h, plugin_build.h).
#pragma once

#include <memory>

#include "../support/catalog.h"
#include "../support/intake_build.h"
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

// The pairs and class of one call, in the colour 255, 128, 0.
using intake_build::Request;

inline std::unique_ptr<Result> Build(const Request& q) { return intake_build::Build(CreateACISMold28_JAP, q); }

inline std::unique_ptr<Result> BuildWithoutEngraving(const Request& q) {
    return intake_build::BuildWithoutEngraving(CreateACISMold28_JAP, q);
}

}  // namespace halvik
