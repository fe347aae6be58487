// Building slide-core-unit parts through the intake and the dispatch, as the
// entry point runs them (tests/support/intake_build.h), an install root with
// engraving switched off, and the checks a user makes on the result.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../support/intake_build.h"
#include "SCU_Model.h"
#include "SkellanIntake.h"

namespace skellan_test {

using plugin_build::kPi;
using plugin_build::Pairs;
using plugin_build::Wide;

// One build: the record as the build left it, the model and its leaves.
using Built = intake_build::Built<ModelParam>;

// Builds in the colour 255, 128, 0; "ad_righttype" is an attribute of the
// call (the last one given), the others are dimensions.
inline Built BuildPart(int classType, const std::wstring& type, const std::wstring& order,
                       const Pairs& dims) {
    intake_build::Request q;
    q.classType = classType;
    q.pairs.push_back({L"Type", type});
    q.pairs.push_back({L"Order", order});
    std::wstring rightType;
    for (const auto& d : dims) {
        if (d.first == L"ad_righttype")
            rightType = d.second;
        else
            q.pairs.push_back(d);
    }
    if (!rightType.empty()) q.attrs.push_back({L"ad_righttype", rightType});
    return intake_build::BuildThroughIntake<ModelParam, ReadSkellanInput, DispatchModel>(q.ArraysOf());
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

using plugin_build::FirstHit;
using plugin_build::InstallRoot;

}  // namespace skellan_test
