// The angular-pin library as a host sees it: loaded at run time, its entry
// point bound by its decorated name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PluginInfo.h"
#include "StdString.h"
#include "kernel/kernel.hxx"

namespace {

using EntryFn = void (*)(CStringArray&, CStringArray&, asm_model*&, SPAposition&, CStringArray&,
                         CStringArray&, CStringArray&);

// The decorated name of
// void CreateACISMold16_JAP(CStringArray&, CStringArray&, asm_model*&, SPAposition&,
//                           CStringArray&, CStringArray&, CStringArray&)
const char kEntryName[] = "_Z20CreateACISMold16_JAPR12CStringArrayS0_RP9asm_modelR11SPApositionS0_S0_S0_";

// Loads the library once for the whole suite. RTLD_NOW makes dlopen resolve every symbol at load
// time, so a missing dependency fails here rather than in the middle of a call. RTLD_LOCAL keeps
// the library's symbols out of the global namespace. A symbol that dlsym cannot find leaves entry_
// or info_ null, and each test asserts on them before using them.
class OstraveLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        handle_ = dlopen(OSTRAVE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        // Binds by the mangled name alone, so any change to the entry's signature or parameter
        // types yields null here.
        entry_ = reinterpret_cast<EntryFn>(dlsym(handle_, kEntryName));
        info_ = static_cast<const kelvara_plugin_info*>(dlsym(handle_, KELVARA_PLUGIN_INFO_SYMBOL));
    }
    // These are static so that one load serves every test; the handle stays open for the tests
    // that follow.
    static void* handle_;
    static EntryFn entry_;
    static const kelvara_plugin_info* info_;
};
void* OstraveLibrary::handle_ = nullptr;
EntryFn OstraveLibrary::entry_ = nullptr;
const kelvara_plugin_info* OstraveLibrary::info_ = nullptr;

// Builds an array in the order given; an empty list gives an empty array, which the
// malformed-array test uses.
CStringArray Array(std::initializer_list<const wchar_t*> items) {
    CStringArray a;
    for (const auto* s : items) a.Add(s);
    return a;
}

// Copies into a std::vector so gtest can compare whole lists and print both sides when they
// differ.
std::vector<std::wstring> Items(const CStringArray& a) {
    std::vector<std::wstring> out;
    for (int i = 0; i < a.GetSize(); ++i) out.push_back(a.GetAt(i).wstr());
    return out;
}

// Holds the seven entry arguments. The model pointer starts as the sentinel 0x5a5a and the
// position as (7, 8, 9), so a test can tell an output the entry left alone from one it set to null
// or zero.
struct Call {
    CStringArray names, values, attrNames, attrValues, outList;
    asm_model* model = reinterpret_cast<asm_model*>(0x5a5a);  // never dereferenced
    SPAposition pos{7, 8, 9};
    void Run(EntryFn entry) {
        entry(names, values, model, pos, attrNames, attrValues, outList);
    }
    // Releases only a model the entry actually produced. The sentinel is not a real object and
    // must never reach release.
    ~Call() {
        if (model && model != reinterpret_cast<asm_model*>(0x5a5a)) asm_model::release(model);
    }
};

// The exact and only output item expected whenever the class cannot be dispatched.
const std::wstring kUnknown = L"Without this type of program!";

}  // namespace

// The library must export the entry and the info block but not the internal dispatch. The info
// must list 19 classes, typed 1 to 19 in order, so index 12 holds type 13 (DRUMO).
TEST_F(OstraveLibrary, ExportsOnlyWhatAHostBinds) {
    ASSERT_NE(entry_, nullptr) << "entry point not exported under its decorated name";
    ASSERT_NE(info_, nullptr);
    // Internals stay inside the library.
    EXPECT_EQ(dlsym(handle_, "_Z13DispatchModelRP9asm_modelR10ModelParam"), nullptr);
    EXPECT_EQ(info_->entry_number, 16);
    ASSERT_EQ(info_->class_count, 19);
    for (int i = 0; i < info_->class_count; ++i) {
        EXPECT_EQ(info_->classes[i].class_type, i + 1);
        // rfind with position 0 only matches at the start, so this is a prefix test.
        EXPECT_EQ(std::string(info_->classes[i].class_name).rfind("CAP_Model", 0), 0u);
    }
    EXPECT_STREQ(info_->classes[12].class_name, "CAP_ModelDRUMO");
}

TEST_F(OstraveLibrary, UnknownOrMissingClass) {
    struct Case {
        std::vector<const wchar_t*> attrNames, attrValues;
    };
    // Covers a missing attribute, the out-of-range types 0, 20, 99 and -1, non-numeric and hex
    // text, a key in the wrong case, and a duplicate key where the later value 99 wins.
    const Case cases[] = {
        {{}, {}},
        {{L"ClassType"}, {L"0"}},
        {{L"ClassType"}, {L"20"}},
        {{L"ClassType"}, {L"99"}},
        {{L"ClassType"}, {L"-1"}},
        {{L"ClassType"}, {L"abc"}},
        {{L"ClassType"}, {L"0x0D"}},
        {{L"classtype"}, {L"13"}},  // keys are case-sensitive
        {{L"ClassType", L"ClassType"}, {L"13", L"99"}},  // the last one counts
    };
    ASSERT_NE(entry_, nullptr);
    for (const auto& c : cases) {
        Call call;
        for (size_t i = 0; i < c.attrNames.size(); ++i) {
            call.attrNames.Add(c.attrNames[i]);
            call.attrValues.Add(c.attrValues[i]);
        }
        call.Run(entry_);
        // On an unknown class the entry writes outputs: the model goes from the sentinel to null
        // and the position from (7, 8, 9) to zero.
        EXPECT_EQ(call.model, nullptr);
        EXPECT_EQ(call.pos.x(), 0);
        EXPECT_EQ(call.pos.y(), 0);
        EXPECT_EQ(call.pos.z(), 0);
        EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{kUnknown})
            << (c.attrValues.empty() ? "none" : CString(c.attrValues.back()).utf8());
    }
}

// Unlike the empty list in the previous test, a list that already holds an item does not gain the
// unknown-class message.
TEST_F(OstraveLibrary, OutputListAlreadyHoldingEntries) {
    ASSERT_NE(entry_, nullptr);
    Call call;
    call.attrNames = Array({L"ClassType"});
    call.attrValues = Array({L"99"});
    call.outList = Array({L"earlier"});
    call.Run(entry_);
    // The one-piece message has nothing at index 1.
    EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{L"earlier"});
}

// Case 0 has fewer values than names, case 1 fewer attribute values than attribute names, and case
// 2 no values at all. Each must throw before any output is touched: the sentinel, (7, 8, 9) and
// "kept" all survive.
TEST_F(OstraveLibrary, MalformedArraysRaiseAndLeaveTheOutputsAlone) {
    ASSERT_NE(entry_, nullptr);
    for (int which = 0; which < 3; ++which) {
        Call call;
        call.names = Array({L"D", L"L"});
        call.values = which == 0 ? Array({L"5"}) : Array({L"5", L"80"});
        call.attrNames = Array({L"ClassType", L"ad_ColorR"});
        call.attrValues = which == 1 ? Array({L"13"}) : Array({L"13", L"0"});
        if (which == 2) {  // an empty value array against a full name array
            call.values = Array({});
        }
        call.outList = Array({L"kept"});
        bool raised = false;
        try {
            call.Run(entry_);
        } catch (const CInvalidArgException&) {
            raised = true;  // the type crosses the library boundary
        }
        EXPECT_TRUE(raised) << "case " << which;
        EXPECT_EQ(call.model, reinterpret_cast<asm_model*>(0x5a5a));
        EXPECT_EQ(call.pos.x(), 7);
        EXPECT_EQ(call.pos.y(), 8);
        EXPECT_EQ(call.pos.z(), 9);
        EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{L"kept"});
    }
}

// Only shorter value arrays are refused; surplus values, such as the extra "x" attribute value
// here, are ignored.
TEST_F(OstraveLibrary, LongerValueArraysAreFine) {
    ASSERT_NE(entry_, nullptr);
    Call call;
    call.names = Array({L"D"});
    call.values = Array({L"5", L"6", L"7"});
    call.attrNames = Array({L"ClassType"});
    call.attrValues = Array({L"99", L"x"});
    EXPECT_NO_THROW(call.Run(entry_));
    EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{kUnknown});
}

TEST_F(OstraveLibrary, EveryListedClassIsDispatched) {
    // All-zero dimensions: every class runs its build (whatever it makes of
    // nothing) and none is unknown; a model that comes back is a real one.
    ASSERT_NE(entry_, nullptr);
    ASSERT_NE(info_, nullptr);
    for (int i = 0; i < info_->class_count; ++i) {
        Call call;
        call.attrNames = Array({L"ClassType"});
        // The class type comes from the info block rather than a fixed range, so this test follows
        // whatever list the library publishes.
        call.attrValues.Add(CString(std::to_wstring(info_->classes[i].class_type)));
        call.Run(entry_);
        for (const auto& m : Items(call.outList)) EXPECT_NE(m, kUnknown) << info_->classes[i].class_name;
        // A model still equal to the sentinel would mean the entry never assigned its output for
        // this class.
        EXPECT_NE(call.model, reinterpret_cast<asm_model*>(0x5a5a));
    }
}

TEST_F(OstraveLibrary, UnusedKeysThroughTheDescription) {
    ASSERT_NE(info_, nullptr);
    ASSERT_NE(info_->unused_keys, nullptr);
    CStringArray names = Array({L"L", L"l", L"T", L"tt"}), values = Array({L"80", L"40", L"20", L"4"});
    CStringArray unused;
    // With L present, l gives way to ll, so l comes back as the single unused key while tt is
    // consumed because T is set. The return value is the number of unused keys.
    EXPECT_EQ(info_->unused_keys(&names, &values, &unused), 1);
    EXPECT_EQ(Items(unused), std::vector<std::wstring>{L"l"});
    CStringArray shortValues = Array({L"80"});
    // Arrays of unequal length are reported through a return value of -1, so no exception has to
    // cross this plain function pointer.
    EXPECT_EQ(info_->unused_keys(&names, &shortValues, &unused), -1);  // malformed: no throw
}
