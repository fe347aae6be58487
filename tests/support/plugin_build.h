// Building catalog components through a plug-in's entry point, as a host
// calls it, with the part number engraved (the sample root) or not (a copy of
// it whose settings switch engraving off), and the checks a user makes on the
// result: bodies, validity, box, volume and where a ray first meets the part.
// Shared by the plug-ins' tests; each names its own entry point.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "EntityRef.h"
#include "ShapeSteps.h"
#include "StdString.h"
#include "kernel/kernel.hxx"

namespace plugin_build {

using shape_steps::kPi;

// The form of every plug-in's building entry point.
using EntryPoint = void (*)(CStringArray& names, CStringArray& values, asm_model*& model,
                            SPAposition& pos, CStringArray& attrNames, CStringArray& attrValues,
                            CStringArray& outList);

inline std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Points Corvane_Path_TRV at another root for the life of the object.
class RootSwitch {
public:
    explicit RootSwitch(const std::string& root) {
        if (const char* old = std::getenv("Corvane_Path_TRV")) {
            had_ = true;
            old_ = old;
        }
        setenv("Corvane_Path_TRV", root.c_str(), 1);
    }
    ~RootSwitch() {
        if (had_)
            setenv("Corvane_Path_TRV", old_.c_str(), 1);
        else
            unsetenv("Corvane_Path_TRV");
    }
    RootSwitch(const RootSwitch&) = delete;
    RootSwitch& operator=(const RootSwitch&) = delete;

private:
    bool had_ = false;
    std::string old_;
};

// A copy of the sample install root whose settings switch engraving off,
// made once per test program in a temporary folder removed at exit.
inline const std::string& RootWithoutEngraving() {
    static const std::string root = [] {
        namespace fs = std::filesystem;
        static const fs::path dir =
            fs::temp_directory_path() / ("kelvara-plain-root-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::copy(KELVARA_SAMPLE_ROOT, dir, fs::copy_options::recursive);
        std::ofstream(dir / "HOOPS_Ctrl" / "setting.ini", std::ios::trunc)
            << "[Setting]\r\nPartNumber=0\r\n";
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(dir, ec);
        });
        return dir.string();
    }();
    return root;
}

// The sample root (engraving on) or its copy with engraving off, while it lives.
class InstallRoot : public RootSwitch {
public:
    explicit InstallRoot(bool engrave)
        : RootSwitch(engrave ? std::string(KELVARA_SAMPLE_ROOT) : RootWithoutEngraving()) {}
};

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// The four arrays of one call: the pairs in order; ClassType, the colour
// (0..255) and further attributes.
struct Arrays {
    CStringArray names, values, attrNames, attrValues;
    Arrays(const Pairs& pairs, int classType, const double (&colour)[3], const Pairs& attrs = {}) {
        for (const auto& kv : pairs) {
            names.Add(CString(kv.first));
            values.Add(CString(kv.second));
        }
        Attr(L"ClassType", std::to_wstring(classType));
        const wchar_t* channels[] = {L"ad_ColorR", L"ad_ColorG", L"ad_ColorB"};
        for (int c = 0; c < 3; ++c) {
            std::wostringstream level;
            level << colour[c];
            Attr(channels[c], level.str());
        }
        for (const auto& kv : attrs) Attr(kv.first, kv.second);
    }
    void Attr(const std::wstring& key, const std::wstring& value) {
        attrNames.Add(CString(key));
        attrValues.Add(CString(value));
    }
};

// What a call returns; the model is released with the result.
struct Result {
    asm_model* model = nullptr;
    SPAposition pos{-1, -1, -1};
    std::vector<std::wstring> messages;
    Result() = default;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    ~Result() {
        if (model) asm_model::release(model);
    }
    std::vector<asm_leaf> Leaves() const { return model ? asm_flatten(model) : std::vector<asm_leaf>{}; }
    // The only body, or null when there is not exactly one.
    BODY* Body() const {
        const auto leaves = Leaves();
        return leaves.size() == 1 ? leaves[0].body : nullptr;
    }
};

// One call of the entry point with the given arrays.
inline std::unique_ptr<Result> Call(EntryPoint entry, Arrays&& in) {
    CStringArray outList;
    auto r = std::make_unique<Result>();
    entry(in.names, in.values, r->model, r->pos, in.attrNames, in.attrValues, outList);
    for (int i = 0; i < outList.GetSize(); ++i) r->messages.push_back(outList.GetAt(i).wstr());
    return r;
}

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
inline Box BoxOf(const std::vector<asm_leaf>& leaves) {
    Box box;
    ENTITY_LIST list;
    for (const asm_leaf& l : leaves) list.add(AsEntity(l.body));
    api_get_entity_box(list, box.lo, box.hi);
    return box;
}
inline double VolumeOf(BODY* b) {
    double v = 0, a = 0;
    api_mass_props(b, v, a);
    return v;
}
// Distance along the ray from p along v to the first face of the body it
// meets; infinity when it meets none.
inline double FirstHit(BODY* b, const SPAposition& p, const SPAvector& v) {
    ENTITY_LIST hits;
    std::vector<double> params;
    api_ray_fire(AsEntity(b), p, SPAunit_vector(v), 1e-4, 1, hits, &params, ray_filter::faces);
    return params.empty() ? std::numeric_limits<double>::infinity() : params.front();
}

// A valid closed solid, or why not.
inline ::testing::AssertionResult IsValidSolid(BODY* b) {
    if (!b) return ::testing::AssertionFailure() << "no body";
    std::string why;
    if (!api_check_solid(b, &why)) return ::testing::AssertionFailure() << why;
    return ::testing::AssertionSuccess();
}

}  // namespace plugin_build
