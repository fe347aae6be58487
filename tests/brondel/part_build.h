// Building sprue bushings and rings through the intake and the dispatch, as
// the entry point runs them, with engraving on (the sample install root) or
// off (a root of its own), and the measures a user takes on the result.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "../support/catalog.h"
#include "../support/plugin_build.h"
#include "BrondelIntake.h"
#include "EntityRef.h"
#include "SBALR_Model.h"
#include "kernel/kernel.hxx"

namespace brondel_test {

constexpr double kPi = 3.14159265358979323846;
inline double Rad(double degrees) { return degrees * kPi / 180.0; }

using Pairs = std::vector<std::pair<std::string, std::string>>;

inline std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

struct ModelRelease {
    void operator()(asm_model* m) const { asm_model::release(m); }
};

// One build: the record as the build left it, the model and its leaves.
struct Built {
    ModelParam rec;
    std::unique_ptr<asm_model, ModelRelease> model;
    std::vector<asm_leaf> leaves;
    // The part itself: the last body handed out (screws come first).
    BODY* Part() const { return leaves.empty() ? nullptr : leaves.back().body; }
};

// Builds with the colour 255, 128, 0.
inline Built BuildPart(int classType, const std::string& type, const std::string& order,
                       const Pairs& dims) {
    CStringArray names, values, attrNames, attrValues;
    names.Add(L"Type");
    values.Add(Wide(type).c_str());
    names.Add(L"Order");
    values.Add(Wide(order).c_str());
    for (const auto& d : dims) {
        names.Add(Wide(d.first).c_str());
        values.Add(Wide(d.second).c_str());
    }
    const std::wstring ct = std::to_wstring(classType);
    const std::pair<const wchar_t*, const wchar_t*> attrs[] = {
        {L"ClassType", ct.c_str()}, {L"ad_ColorR", L"255"}, {L"ad_ColorG", L"128"}, {L"ad_ColorB", L"0"}};
    for (const auto& a : attrs) {
        attrNames.Add(a.first);
        attrValues.Add(a.second);
    }
    Built b;
    ReadBrondelInput(names, values, attrNames, attrValues, b.rec);
    asm_model* out = nullptr;
    {
        kernel_scope scope;
        DispatchModel(out, b.rec);
    }
    b.model.reset(out);
    if (out) b.leaves = asm_flatten(out);
    return b;
}

inline Built BuildRow(const catalog::Row& r, const Pairs& changes = {}) {
    Pairs dims = r.dims;
    for (const auto& c : changes) dims.push_back(c);  // the last one counts
    return BuildPart(r.classType, r.type, r.order, dims);
}

using plugin_build::InstallRoot;
using plugin_build::VolumeOf;

struct Box {
    SPAposition lo, hi;
    double MidX() const { return (lo.x() + hi.x()) / 2; }
    double MidY() const { return (lo.y() + hi.y()) / 2; }
};
inline Box BoxOf(BODY* b) {
    Box box;
    api_get_entity_box(AsEntity(b), box.lo, box.hi);
    return box;
}

using plugin_build::FirstHit;

inline ::testing::AssertionResult IsValidSolid(BODY* b) {
    if (!b) return ::testing::AssertionFailure() << "no body";
    std::string why;
    if (!api_check_solid(b, &why)) return ::testing::AssertionFailure() << why;
    return ::testing::AssertionSuccess();
}

// Frustum of height h between radii r1 and r2.
inline double Frustum(double h, double r1, double r2) {
    return kPi * h / 3 * (r1 * r1 + r1 * r2 + r2 * r2);
}

}  // namespace brondel_test
