// Building mold-opening-controller parts through the entry point, an install root with
// engraving switched off, and the checks a user makes on the result: bodies,
// validity, box, volume and where a ray first meets the part.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../support/catalog.h"
#include "EntityRef.h"
#include "MOC_Model.h"
#include "TessalyIntake.h"
#include "kernel/kernel.hxx"

namespace tessaly {

constexpr double kPi = 3.14159265358979323846;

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

private:
    bool had_ = false;
    std::string old_;
};

// A copy of the sample install root whose settings switch engraving off,
// made once per test program in a temporary folder.
inline const std::string& RootWithoutEngraving() {
    static const std::string root = [] {
        namespace fs = std::filesystem;
        const fs::path dir =
            fs::temp_directory_path() / ("kelvara-tessaly-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::copy(KELVARA_SAMPLE_ROOT, dir, fs::copy_options::recursive);
        std::ofstream(dir / "HOOPS_Ctrl" / "setting.ini", std::ios::trunc)
            << "[Setting]\r\nPartNumber=0\r\n";
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(fs::temp_directory_path() /
                               ("kelvara-tessaly-" + std::to_string(::getpid())),
                           ec);
        });
        return dir.string();
    }();
    return root;
}

inline std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// The names/values and class of one call.
struct Request {
    int classType = 0;
    double colour[3] = {255, 128, 0};  // the colour attributes
    std::vector<std::pair<std::wstring, std::wstring>> pairs;

    static Request From(const catalog::Row& r) {
        Request q;
        q.classType = r.classType;
        q.pairs.push_back({L"Type", Wide(r.type)});
        q.pairs.push_back({L"Order", Wide(r.order)});
        for (const auto& kv : r.dims) q.pairs.push_back({Wide(kv.first), Wide(kv.second)});
        return q;
    }
    // Replaces the key's value, or adds the key.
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

inline std::unique_ptr<Result> Build(const Request& q) {
    CStringArray names, values, attrNames, attrValues, outList;
    for (const auto& kv : q.pairs) {
        names.Add(CString(kv.first));
        values.Add(CString(kv.second));
    }
    attrNames.Add(L"ClassType");
    attrValues.Add(CString(std::to_wstring(q.classType)));
    const wchar_t* channels[] = {L"ad_ColorR", L"ad_ColorG", L"ad_ColorB"};
    for (int c = 0; c < 3; ++c) {
        attrNames.Add(channels[c]);
        attrValues.Add(CString(std::to_wstring(q.colour[c])));
    }
    auto r = std::make_unique<Result>();
    CreateACISMold25_JAP(names, values, r->model, r->pos, attrNames, attrValues, outList);
    for (int i = 0; i < outList.GetSize(); ++i) r->messages.push_back(outList.GetAt(i).wstr());
    return r;
}

inline std::unique_ptr<Result> BuildWithoutEngraving(const Request& q) {
    RootSwitch root(RootWithoutEngraving());
    return Build(q);
}

// The record as the build left it (the entry point hands out only the
// position and the messages), built without engraving.
inline ModelParam BuildRecord(const Request& q) {
    CStringArray names, values, attrNames, attrValues;
    for (const auto& kv : q.pairs) {
        names.Add(CString(kv.first));
        values.Add(CString(kv.second));
    }
    attrNames.Add(L"ClassType");
    attrValues.Add(CString(std::to_wstring(q.classType)));
    const wchar_t* channels[] = {L"ad_ColorR", L"ad_ColorG", L"ad_ColorB"};
    for (int c = 0; c < 3; ++c) {
        attrNames.Add(channels[c]);
        attrValues.Add(CString(std::to_wstring(q.colour[c])));
    }
    RootSwitch root(RootWithoutEngraving());
    ModelParam rec;
    ReadTessalyInput(names, values, attrNames, attrValues, rec);
    kernel_scope scope;
    asm_model* model = nullptr;
    DispatchModel(model, rec);
    if (model) asm_model::release(model);
    return rec;
}

struct Box {
    SPAposition lo, hi;
};
inline Box BoxOf(BODY* b) {
    Box box;
    api_get_entity_box(AsEntity(b), box.lo, box.hi);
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

}  // namespace tessaly
