// Building mold-opening-controller parts through the entry point, an install
// root with engraving switched off, and the checks a user makes on the result
// (tests/support/intake_build.h, plugin_build.h).
#pragma once

#include <memory>

#include "../support/catalog.h"
#include "../support/intake_build.h"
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

// The pairs, class and colour of one call.
using intake_build::Request;

inline std::unique_ptr<Result> Build(const Request& q) { return intake_build::Build(CreateACISMold25_JAP, q); }

inline std::unique_ptr<Result> BuildWithoutEngraving(const Request& q) {
    return intake_build::BuildWithoutEngraving(CreateACISMold25_JAP, q);
}

// The record as the build left it, in the call's colour.
inline ModelParam BuildRecord(const Request& q) {
    return intake_build::BuildRecord<ModelParam, ReadTessalyInput, DispatchModel>(q, true);
}

}  // namespace tessaly
