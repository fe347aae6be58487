// Building a plug-in's parts the way its entry point does, for the plug-in's
// own tests: through the entry point itself, or through its intake and its
// dispatch to see the record as the build left it. Templated on the
// plug-in's record and its intake and dispatch functions; the install roots
// and the measures are those of plugin_build.h.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "catalog.h"
#include "plugin_build.h"
#include "StdString.h"
#include "kernel/kernel.hxx"

namespace intake_build {

using plugin_build::Pairs;
using plugin_build::Wide;

// The pairs (Type and Order among them) and attributes of one call, besides
// ClassType and the colour.
struct Request {
    int classType = 0;
    double colour[3] = {255, 128, 0};  // the colour attributes
    Pairs pairs, attrs;

    // The row's words "ad_..." are attributes of that name, the others pairs.
    static Request From(const catalog::Row& r) {
        Request q;
        q.classType = r.classType;
        q.pairs.push_back({L"Type", Wide(r.type)});
        q.pairs.push_back({L"Order", Wide(r.order)});
        for (const auto& kv : r.dims)
            (kv.first.rfind("ad_", 0) == 0 ? q.attrs : q.pairs).emplace_back(Wide(kv.first), Wide(kv.second));
        return q;
    }
    static std::wstring Wide(const std::string& s) { return plugin_build::Wide(s); }
    // Replaces the pair's value, or adds the pair.
    Request& Set(const std::string& key, const std::string& value) {
        for (auto& kv : pairs)
            if (kv.first == Wide(key)) {
                kv.second = Wide(value);
                return *this;
            }
        pairs.push_back({Wide(key), Wide(value)});
        return *this;
    }
    Request& Set(const std::string& key, double value) {
        std::ostringstream s;
        s << value;
        return Set(key, s.str());
    }
    // Replaces the value of a pair or attribute, or adds it (an attribute
    // when the key starts with "ad_").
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
    // The arrays of the call, in the colour or with ClassType alone.
    plugin_build::Arrays ArraysOf(bool withColour = true) const {
        if (withColour) return plugin_build::Arrays(pairs, classType, colour, attrs);
        plugin_build::Arrays in({}, classType, colour);
        in.attrNames.RemoveAll();
        in.attrValues.RemoveAll();
        for (const auto& kv : pairs) {
            in.names.Add(CString(kv.first));
            in.values.Add(CString(kv.second));
        }
        in.Attr(L"ClassType", std::to_wstring(classType));
        for (const auto& kv : attrs) in.Attr(kv.first, kv.second);
        return in;
    }
};

// Through the entry point, as a host calls it.
inline std::unique_ptr<plugin_build::Result> Build(plugin_build::EntryPoint entry, const Request& q) {
    return plugin_build::Call(entry, q.ArraysOf());
}
inline std::unique_ptr<plugin_build::Result> BuildWithoutEngraving(plugin_build::EntryPoint entry,
                                                                   const Request& q) {
    plugin_build::RootSwitch root(plugin_build::RootWithoutEngraving());
    return Build(entry, q);
}

struct ModelRelease {
    void operator()(asm_model* m) const { asm_model::release(m); }
};

// One build through the intake and the dispatch: the record as the build
// left it, what the intake said (for an intake that says anything), the model
// and its leaves.
template <class Record>
struct Built {
    Record rec;
    CString intake;
    std::unique_ptr<asm_model, ModelRelease> model;
    std::vector<asm_leaf> leaves;

    // The only body, or null when there is not exactly one.
    BODY* Body() const { return leaves.size() == 1 ? leaves[0].body : nullptr; }
    // The last body handed out.
    BODY* Part() const { return leaves.empty() ? nullptr : leaves.back().body; }
    double Volume() const {
        double total = 0;
        for (const asm_leaf& l : leaves) total += plugin_build::VolumeOf(l.body);
        return total;
    }
};

// The intake alone on the arrays, into rec; said takes what the intake says
// (for an intake that says anything).
template <class Record, auto Input>
void IntakeInto(plugin_build::Arrays&& in, Record& rec, CString* said = nullptr) {
    using Said = decltype(Input(in.names, in.values, in.attrNames, in.attrValues, rec));
    if constexpr (std::is_convertible_v<Said, CString>) {
        const CString text = Input(in.names, in.values, in.attrNames, in.attrValues, rec);
        if (said) *said = text;
    } else {
        Input(in.names, in.values, in.attrNames, in.attrValues, rec);
    }
}

// The intake on the pairs with ClassType alone among the attributes.
template <class Record, auto Input>
Record Intake(int classType, const Pairs& pairs) {
    Request q;
    q.classType = classType;
    q.pairs = pairs;
    Record rec;
    IntakeInto<Record, Input>(q.ArraysOf(false), rec);
    return rec;
}

// The intake and the dispatch, the model kept.
template <class Record, auto Input, auto Dispatch>
Built<Record> BuildThroughIntake(plugin_build::Arrays&& in) {
    Built<Record> b;
    IntakeInto<Record, Input>(std::move(in), b.rec, &b.intake);
    asm_model* out = nullptr;
    {
        kernel_scope scope;
        Dispatch(out, b.rec);
    }
    b.model.reset(out);
    if (out) b.leaves = asm_flatten(out);
    return b;
}

// The record as the build left it (the entry point hands out only the
// position and the messages), built without engraving, which changes no field.
template <class Record, auto Input, auto Dispatch>
Record BuildRecord(const Request& q, bool withColour) {
    plugin_build::RootSwitch root(plugin_build::RootWithoutEngraving());
    Record rec;
    IntakeInto<Record, Input>(q.ArraysOf(withColour), rec);
    kernel_scope scope;
    asm_model* model = nullptr;
    Dispatch(model, rec);
    if (model) asm_model::release(model);
    return rec;
}

}  // namespace intake_build
