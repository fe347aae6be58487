// The library of a plug-in row, loaded once per test program as a host loads
// it, and the calls the tests of this folder make through its entry point.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../support/loaded_plugin.h"
#include "../support/plugin_build.h"
#include "plugin_cases.h"

namespace plugin_cases {

struct Library {
    void* handle = nullptr;
    loaded_plugin::EntryFn entry = nullptr;
    const kelvara_plugin_info* info = nullptr;
};

// Loads the row's library (once) and binds its entry point by the row's
// number; a library that does not load fails the test.
inline Library Load(const PluginCase& p) {
    static std::map<std::string, Library> loaded;
    auto it = loaded.find(p.library);
    if (it == loaded.end()) {
        Library lib;
        lib.handle = dlopen(p.library, RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(lib.handle, nullptr) << dlerror();
        if (lib.handle) {
            lib.entry = reinterpret_cast<loaded_plugin::EntryFn>(
                dlsym(lib.handle, loaded_plugin::DecoratedEntryName(p.entryNumber).c_str()));
            lib.info = static_cast<const kelvara_plugin_info*>(dlsym(lib.handle, KELVARA_PLUGIN_INFO_SYMBOL));
        }
        it = loaded.emplace(p.library, lib).first;
    }
    return it->second;
}

inline CStringArray ArrayOf(const Texts& items) {
    CStringArray a;
    for (const wchar_t* s : items) a.Add(s);
    return a;
}

// Whether the description says which classes this version builds: every
// library's does from version 3 on.
inline bool SaysWhatItBuilds(const kelvara_plugin_info* info) {
    return info && info->version >= 3 && info->class_built;
}

// The row's tests as value-parametrized tests, named after the library.
class PluginTest : public ::testing::TestWithParam<PluginCase> {
protected:
    void SetUp() override { lib_ = Load(GetParam()); }
    const PluginCase& P() const { return GetParam(); }
    Library lib_;
};

inline std::string RowName(const ::testing::TestParamInfo<PluginCase>& info) { return info.param.name; }

}  // namespace plugin_cases

#define KELVARA_PLUGIN_ROWS(fixture)                                                    \
    INSTANTIATE_TEST_SUITE_P(Plugins, fixture,                                          \
                             ::testing::ValuesIn(::plugin_cases::AllPlugins()),          \
                             ::plugin_cases::RowName)
