// Building slide-core-unit parts through the intake and the dispatch, as the
// entry point runs them, an install root with engraving switched off, and the
// checks a user makes on the result.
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

#include "../support/plugin_build.h"
#include "SCU_Model.h"
#include "EntityRef.h"
#include "SkellanIntake.h"
#include "kernel/kernel.hxx"

namespace skellan_test {

constexpr double kPi = 3.14159265358979323846;

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

inline std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

struct ModelRelease {
    void operator()(asm_model* m) const { asm_model::release(m); }
};

// One build: the record as the build left it, the model and its leaves.
struct Built {
    ModelParam rec;
    std::unique_ptr<asm_model, ModelRelease> model;
    std::vector<asm_leaf> leaves;

    BODY* Body() const { return leaves.size() == 1 ? leaves[0].body : nullptr; }
    double Volume() const {
        double total = 0;
        for (const asm_leaf& l : leaves) {
            double v = 0, area = 0;
            api_mass_props(l.body, v, area);
            total += v;
        }
        return total;
    }
};

inline Built BuildPart(int classType, const std::wstring& type, const std::wstring& order,
                       const Pairs& dims) {
    CStringArray names, values, attrNames, attrValues;
    names.Add(L"Type");
    values.Add(type.c_str());
    names.Add(L"Order");
    values.Add(order.c_str());
    // "ad_righttype" is an attribute of the call; the others are dimensions.
    std::wstring rightType;
    for (const auto& d : dims) {
        if (d.first == L"ad_righttype") {
            rightType = d.second;
            continue;
        }
        names.Add(d.first.c_str());
        values.Add(d.second.c_str());
    }
    const std::pair<const wchar_t*, const wchar_t*> attrs[] = {
        {L"ClassType", nullptr}, {L"ad_ColorR", L"255"}, {L"ad_ColorG", L"128"}, {L"ad_ColorB", L"0"}};
    const std::wstring ct = std::to_wstring(classType);
    for (const auto& a : attrs) {
        attrNames.Add(a.first);
        attrValues.Add(a.second ? a.second : ct.c_str());
    }
    if (!rightType.empty()) {
        attrNames.Add(L"ad_righttype");
        attrValues.Add(rightType.c_str());
    }
    Built b;
    ReadSkellanInput(names, values, attrNames, attrValues, b.rec);
    asm_model* out = nullptr;
    {
        kernel_scope scope;
        DispatchModel(out, b.rec);
    }
    b.model.reset(out);
    if (out) b.leaves = asm_flatten(out);
    return b;
}

// The row's dimensions as the host sends them.
inline Pairs RowPairs(const std::vector<std::pair<std::string, std::string>>& dims) {
    Pairs out;
    for (const auto& kv : dims) out.emplace_back(Wide(kv.first), Wide(kv.second));
    return out;
}

// "D=10" style texts into pairs.
inline Pairs Dims(std::initializer_list<const wchar_t*> items) {
    Pairs out;
    for (const wchar_t* item : items) {
        const std::wstring s(item);
        const size_t eq = s.find(L'=');
        out.emplace_back(s.substr(0, eq), s.substr(eq + 1));
    }
    return out;
}

using plugin_build::InstallRoot;

using plugin_build::FirstHit;

}  // namespace skellan_test
