// Building catalog blocks through the entry point, an install root with
// engraving switched off, and the checks a user makes on the result: bodies,
// validity, box, volume and where a ray first meets the part
// (tests/support/intake_build.h, plugin_build.h).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../support/catalog.h"
#include "../support/intake_build.h"
#include "AP_Model.h"
#include "OstraveIntake.h"

namespace blocks {

using plugin_build::kPi;
inline double Rad(double degrees) { return degrees * kPi / 180.0; }

// The block series: ClassType and code.
inline const std::map<int, std::string>& Series() {
    static const std::map<int, std::string> s = {
        {4, "DESKO"},  {6, "DOBRA"},  {8, "BOLTA"},  {9, "BORVE"},  {12, "BELMA"},
        {13, "DRUMO"}, {14, "DRAVE"}, {15, "DROSK"}, {16, "DUNTA"}, {17, "DUNVO"},
    };
    return s;
}
inline bool IsBlock(const catalog::Row& r) { return Series().count(r.classType) > 0; }

inline std::vector<catalog::Row> BlockRows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("ostrave.tsv"))
        if (IsBlock(r)) rows.push_back(r);
    return rows;
}

// A row's value of a dimension as the intake reads it: the short keys a, l,
// c, t, h, d, n and f come from the doubled key when their control is not zero.
inline double Dim(const catalog::Row& r, const std::string& key) {
    static const std::map<std::string, std::string> control = {
        {"a", "A"}, {"l", "L"}, {"c", "C"}, {"t", "T"},
        {"h", "H"}, {"d", "D"}, {"n", "N"}, {"f", "F"},
    };
    auto it = control.find(key);
    if (it != control.end() && std::fabs(r.Get(it->second)) >= 0.1) return r.Get(key + key);
    return r.Get(key);
}

using plugin_build::RootSwitch;
using plugin_build::RootWithoutEngraving;

// The names/values of one call, from a row with changes.
using intake_build::Request;
using plugin_build::Result;

// Through the entry point in the colour 200, 200, 200.
inline std::unique_ptr<Result> BuildBlock(const Request& q) {
    Request grey = q;
    for (double& c : grey.colour) c = 200;
    return intake_build::Build(CreateACISMold16_JAP, grey);
}

// The record as the build left it (the entry point hands out only the
// position and the messages); ClassType the only attribute.
inline ModelParam BuildRecord(const Request& q) {
    return intake_build::BuildRecord<ModelParam, ReadOstraveInput, DispatchModel>(q, false);
}

// ------------------------------------------------------------ measures

using Box = plugin_build::Box;
using plugin_build::BoxOf;
using plugin_build::FirstHit;
using plugin_build::VolumeOf;

}  // namespace blocks
