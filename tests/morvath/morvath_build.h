// Building gate bushings through the intake and the dispatch, as the entry
// point runs them, with the part number engraved (the sample root) or not (a
// copy of it whose settings switch engraving off), and the checks a user
// makes on the result.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "../support/catalog.h"
#include "../support/plugin_build.h"
#include "EntityRef.h"
#include "MorvathIntake.h"
#include "PPGB_Model.h"
#include "kernel/kernel.hxx"

namespace morvath_test {

constexpr double kPi = 3.14159265358979323846;

inline std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// One call: class, Type, Order, the pairs and the attributes (ad_front_type,
// ad_inner_type) of the call.
struct Request {
    int classType = 0;
    std::wstring type, order;
    std::vector<std::pair<std::wstring, std::wstring>> pairs, attrs;

    // Words "ad_..." of a catalog row are the call's attributes of that name.
    static Request From(const catalog::Row& r) {
        Request q;
        q.classType = r.classType;
        q.type = Wide(r.type);
        q.order = Wide(r.order);
        for (const auto& kv : r.dims)
            (kv.first.rfind("ad_", 0) == 0 ? q.attrs : q.pairs)
                .emplace_back(Wide(kv.first), Wide(kv.second));
        return q;
    }
    Request& Set(const std::wstring& key, const std::wstring& value) {
        for (auto* list : {&pairs, &attrs})
            for (auto& kv : *list)
                if (kv.first == key) {
                    kv.second = value;
                    return *this;
                }
        (key.rfind(L"ad_", 0) == 0 ? attrs : pairs).emplace_back(key, value);
        return *this;
    }
};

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

using plugin_build::InstallRoot;

inline Built BuildPart(const Request& q) {
    CStringArray names, values, attrNames, attrValues;
    names.Add(L"Type");
    values.Add(q.type.c_str());
    names.Add(L"Order");
    values.Add(q.order.c_str());
    for (const auto& d : q.pairs) {
        names.Add(d.first.c_str());
        values.Add(d.second.c_str());
    }
    const std::wstring ct = std::to_wstring(q.classType);
    attrNames.Add(L"ClassType");
    attrValues.Add(ct.c_str());
    const std::pair<const wchar_t*, const wchar_t*> colour[] = {
        {L"ad_ColorR", L"255"}, {L"ad_ColorG", L"128"}, {L"ad_ColorB", L"0"}};
    for (const auto& c : colour) {
        attrNames.Add(c.first);
        attrValues.Add(c.second);
    }
    for (const auto& a : q.attrs) {
        attrNames.Add(a.first.c_str());
        attrValues.Add(a.second.c_str());
    }
    Built b;
    const CString intake = ReadMorvathInput(names, values, attrNames, attrValues, b.rec);
    EXPECT_TRUE(intake.IsEmpty()) << intake.utf8();
    asm_model* out = nullptr;
    {
        kernel_scope scope;
        DispatchModel(out, b.rec);
    }
    b.model.reset(out);
    if (out) b.leaves = asm_flatten(out);
    return b;
}

inline Built BuildPart(const Request& q, bool engrave) {
    InstallRoot root(engrave);
    return BuildPart(q);
}

}  // namespace morvath_test
