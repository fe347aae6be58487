// A plug-in library as a host sees it: loaded at run time, its entry point
// bound by its decorated name, its description read from the exported data.
// The fixture and the call record the plug-ins' entry-contract tests share.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "PluginInfo.h"
#include "StdString.h"
#include "kernel/kernel.hxx"

namespace loaded_plugin {

using EntryFn = void (*)(CStringArray&, CStringArray&, asm_model*&, SPAposition&, CStringArray&,
                         CStringArray&, CStringArray&);

// The decorated name of
// void CreateACISMold<number>_JAP(CStringArray&, CStringArray&, asm_model*&, SPAposition&,
//                                 CStringArray&, CStringArray&, CStringArray&)
inline std::string DecoratedEntryName(int number) {
    const std::string name = "CreateACISMold" + std::to_string(number) + "_JAP";
    return "_Z" + std::to_string(name.size()) + name +
           "R12CStringArrayS0_RP9asm_modelR11SPApositionS0_S0_S0_";
}

// Opens the library once per test program (SetUpTestSuite of the derived
// fixture calls Open).
class PluginLibrary : public ::testing::Test {
protected:
    static void Open(const char* path, int entryNumber) {
        handle_ = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        entry_ = reinterpret_cast<EntryFn>(dlsym(handle_, DecoratedEntryName(entryNumber).c_str()));
        info_ = static_cast<const kelvara_plugin_info*>(dlsym(handle_, KELVARA_PLUGIN_INFO_SYMBOL));
    }
    static inline void* handle_ = nullptr;
    static inline EntryFn entry_ = nullptr;
    static inline const kelvara_plugin_info* info_ = nullptr;
};

inline CStringArray Array(std::initializer_list<const wchar_t*> items) {
    CStringArray a;
    for (const auto* s : items) a.Add(s);
    return a;
}

inline std::vector<std::wstring> Items(const CStringArray& a) {
    std::vector<std::wstring> out;
    for (int i = 0; i < a.GetSize(); ++i) out.push_back(a.GetAt(i).wstr());
    return out;
}

inline asm_model* const kUntouched = reinterpret_cast<asm_model*>(0x5a5a);  // never dereferenced

// One call's arrays and outputs; the model it returns is released with it.
struct Call {
    CStringArray names, values, attrNames, attrValues, outList;
    asm_model* model = kUntouched;
    SPAposition pos{7, 8, 9};
    void Run(EntryFn entry) { entry(names, values, model, pos, attrNames, attrValues, outList); }
    ~Call() {
        if (model && model != kUntouched) asm_model::release(model);
    }
};

}  // namespace loaded_plugin
