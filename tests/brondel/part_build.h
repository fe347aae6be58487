// Building sprue bushings and rings through the intake and the dispatch, as
// the entry point runs them (tests/support/intake_build.h), with engraving on
// (the sample install root) or off (a root of its own), and the measures a
// user takes on the result.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../support/catalog.h"
#include "../support/intake_build.h"
#include "BrondelIntake.h"
#include "SBALR_Model.h"

namespace brondel_test {

using plugin_build::kPi;
inline double Rad(double degrees) { return degrees * kPi / 180.0; }

using Pairs = std::vector<std::pair<std::string, std::string>>;
using plugin_build::Wide;

// One build: the record as the build left it, the model and its leaves;
// Part() is the last body handed out (screws come first).
using Built = intake_build::Built<ModelParam>;

// Builds with the colour 255, 128, 0.
inline Built BuildPart(int classType, const std::string& type, const std::string& order,
                       const Pairs& dims) {
    intake_build::Request q;
    q.classType = classType;
    q.pairs.push_back({L"Type", Wide(type)});
    q.pairs.push_back({L"Order", Wide(order)});
    for (const auto& d : dims) q.pairs.push_back({Wide(d.first), Wide(d.second)});
    return intake_build::BuildThroughIntake<ModelParam, ReadBrondelInput, DispatchModel>(q.ArraysOf());
}

inline Built BuildRow(const catalog::Row& r, const Pairs& changes = {}) {
    Pairs dims = r.dims;
    for (const auto& c : changes) dims.push_back(c);  // the last one counts
    return BuildPart(r.classType, r.type, r.order, dims);
}

using plugin_build::BoxOf;
using plugin_build::FirstHit;
using plugin_build::InstallRoot;
using plugin_build::IsValidSolid;
using plugin_build::VolumeOf;
using Box = plugin_build::Box;

// Frustum of height h between radii r1 and r2.
inline double Frustum(double h, double r1, double r2) {
    return kPi * h / 3 * (r1 * r1 + r1 * r2 + r2 * r2);
}

}  // namespace brondel_test
