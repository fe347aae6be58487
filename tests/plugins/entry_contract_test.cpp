// Every plug-in library as a host sees it: loaded at run time, its entry point
// bound by its decorated name, its description read from the exported data,
// and the answers of calls that build nothing, of malformed calls and of a
// call that builds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "plugin_library.h"

using namespace plugin_cases;
using loaded_plugin::Call;
using loaded_plugin::Items;
using loaded_plugin::kUntouched;

namespace {

// The reply to a ClassType that names no class of the list; messages are compared whole, so every
// character of this text counts.
const std::wstring kUnknown = L"Without this type of program!";

// A call with the row's everyday pairs and the given attributes.
void Fill(Call& call, const PluginCase& p, const Texts& attrNames, const Texts& attrValues) {
    // The row's everyday names and values go into every call, so a case varies only the
    // attributes; each assignment replaces what the Call held before.
    call.names = ArrayOf(p.callNames);
    call.values = ArrayOf(p.callValues);
    call.attrNames = ArrayOf(attrNames);
    call.attrValues = ArrayOf(attrValues);
}

// A call that builds nothing must still write the outputs: a null model, not kUntouched, and the
// position 0, 0, 0 rather than the 7, 8, 9 the malformed test finds left alone.
void ExpectNoModelAtTheOrigin(const Call& call) {
    EXPECT_EQ(call.model, nullptr);
    EXPECT_EQ(call.pos.x(), 0);
    EXPECT_EQ(call.pos.y(), 0);
    EXPECT_EQ(call.pos.z(), 0);
}

}  // namespace

using EntryContract = PluginTest;
KELVARA_PLUGIN_ROWS(EntryContract);

TEST_P(EntryContract, ExportsTheEntryPointAndItsDescription) {
    ASSERT_NE(lib_.entry, nullptr) << "entry point not exported under its decorated name";
    ASSERT_NE(lib_.info, nullptr);
    // Internals stay inside the library.
    EXPECT_EQ(dlsym(lib_.handle, "_Z13DispatchModelRP9asm_modelR10ModelParam"), nullptr);
    EXPECT_STREQ(lib_.info->name, P().name);
    EXPECT_EQ(lib_.info->entry_number, P().entryNumber);
    ASSERT_EQ(lib_.info->class_count, P().classCount);
    for (const auto& [index, name] : P().atIndex) EXPECT_STREQ(lib_.info->classes[index].class_name, name);
    // A row with alternateCount -1 skips the alternate keys; 0 still checks that the library has
    // none.
    if (P().alternateCount >= 0) {
        ASSERT_EQ(lib_.info->alternate_count, P().alternateCount);
        for (const Alternate& a : P().alternates) {
            const kelvara_alternate_key& got = lib_.info->alternates[a.index];
            // A null control or short key in the row leaves that field unchecked; only the long
            // key is always compared.
            if (a.control) EXPECT_STREQ(got.control, a.control);
            if (a.shortKey) EXPECT_STREQ(got.short_key, a.shortKey);
            EXPECT_STREQ(got.long_key, a.longKey);
        }
    }
}

TEST_P(EntryContract, ClassListRunsInOrderWithOneLineDescriptions) {
    ASSERT_NE(lib_.info, nullptr);
    ASSERT_EQ(lib_.info->class_count, P().classCount);
    // Gaps are class types the numbering skips; Halvik has 30 classes, gap {6} and last type 31.
    const std::set<int> gaps(P().gaps.begin(), P().gaps.end());
    std::set<std::string> names;
    int expected = 0;
    for (int i = 0; i < lib_.info->class_count; ++i) {
        const kelvara_class_info& c = lib_.info->classes[i];
        // The do-while steps past every gap: for Halvik, indices 0 to 4 get 1 to 5, index 5 jumps
        // over 6 to 7, and index 29 ends on 31, which must equal lastClassType.
        do ++expected;
        while (gaps.count(expected));
        EXPECT_EQ(c.class_type, expected) << "index " << i;
        const std::string name = c.class_name;
        bool prefixed = false;
        // A name may start with any of the row's prefixes, as Tessaly's MOC_Model and CMOC_Model
        // classes do.
        for (const char* prefix : P().namePrefixes) prefixed = prefixed || name.rfind(prefix, 0) == 0;
        EXPECT_TRUE(prefixed) << name;
        // A false second from insert means two classes share a name.
        EXPECT_TRUE(names.insert(name).second) << name;
        ASSERT_NE(c.description, nullptr) << name;
        EXPECT_NE(std::string(c.description), "") << name;
        // Each description must be non-empty and one line long.
        EXPECT_EQ(std::string(c.description).find('\n'), std::string::npos) << name;
    }
    EXPECT_EQ(expected, P().lastClassType);
    // byType looks classes up by class_type rather than by array index, so it still holds after a
    // gap shifts the index.
    for (const auto& [type, name] : P().byType) {
        const kelvara_class_info* found = nullptr;
        for (int i = 0; i < lib_.info->class_count; ++i)
            if (lib_.info->classes[i].class_type == type) found = &lib_.info->classes[i];
        ASSERT_NE(found, nullptr) << type;
        EXPECT_STREQ(found->class_name, name);
    }
}

TEST_P(EntryContract, CallsWithoutABuildEndAtTheOriginWithTheirMessage) {
    ASSERT_NE(lib_.entry, nullptr);
    for (const AnsweredCall& c : P().answered) {
        // Each case is labelled by its first attribute value, since many cases share the ClassType
        // name.
        SCOPED_TRACE(c.attrValues.empty() ? std::string("no attributes") : CString(c.attrValues.front()).utf8());
        Call call;
        Fill(call, P(), c.attrNames, c.attrValues);
        // Set names or values replace the row's everyday ones, even when they are empty.
        if (c.names) call.names = ArrayOf(*c.names);
        if (c.values) call.values = ArrayOf(*c.values);
        // A list already holding entries checks where messages are written: Ostrave's case with
        // "earlier" expects that one entry and nothing more.
        call.outList = ArrayOf(c.before);
        call.Run(lib_.entry);
        ExpectNoModelAtTheOrigin(call);
        EXPECT_EQ(Items(call.outList), c.messages);
    }
}

TEST_P(EntryContract, UnknownClassTypesAreAnsweredSo) {
    // Below the list, past its end, far past it, and the gaps inside it.
    std::vector<int> unknown = {0, -1, P().lastClassType + 1, 100};
    // Every gap is added too, since a skipped number must read as unknown like any other.
    unknown.insert(unknown.end(), P().gaps.begin(), P().gaps.end());
    ASSERT_NE(lib_.entry, nullptr);
    for (int classType : unknown) {
        const std::wstring text = std::to_wstring(classType);
        Call call;
        Fill(call, P(), {L"ClassType"}, {text.c_str()});
        call.Run(lib_.entry);
        ExpectNoModelAtTheOrigin(call);
        EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{kUnknown}) << classType;
    }
}

TEST_P(EntryContract, ClassesThisVersionDoesNotBuildSaySo) {
    ASSERT_NE(lib_.entry, nullptr);
    ASSERT_NE(lib_.info, nullptr);
    // Every plug-in of this project says which classes it builds.
    ASSERT_TRUE(SaysWhatItBuilds(lib_.info)) << P().name << " does not say which classes it builds";
    // Each class whose class_built flag is false must answer with its own class name and " is not
    // available in this version", building nothing.
    for (int i = 0; i < lib_.info->class_count; ++i) {
        if (lib_.info->class_built[i]) continue;
        const kelvara_class_info& c = lib_.info->classes[i];
        const std::wstring text = std::to_wstring(c.class_type);
        Call call;
        Fill(call, P(), {L"ClassType"}, {text.c_str()});
        call.Run(lib_.entry);
        ExpectNoModelAtTheOrigin(call);
        EXPECT_EQ(Items(call.outList),
                  std::vector<std::wstring>{CString(c.class_name).wstr() + L" is not available in this version"});
    }
}

TEST_P(EntryContract, EveryListedClassIsDispatched) {
    // No dimensions at all: every class runs its build (whatever it makes of
    // nothing) and none is unknown; a model that comes back is a real one.
    ASSERT_NE(lib_.entry, nullptr);
    ASSERT_NE(lib_.info, nullptr);
    for (int i = 0; i < lib_.info->class_count; ++i) {
        const std::wstring text = std::to_wstring(lib_.info->classes[i].class_type);
        Call call;
        // No names or values at all: only the ClassType attribute reaches the library.
        call.attrNames = loaded_plugin::Array({L"ClassType"});
        call.attrValues.Add(text.c_str());
        call.Run(lib_.entry);
        // Any message is allowed except the unknown-class one, which would mean the class was not
        // dispatched.
        for (const auto& m : Items(call.outList)) EXPECT_NE(m, kUnknown) << lib_.info->classes[i].class_name;
        // Not kUntouched: the model must have been written, null or real.
        EXPECT_NE(call.model, kUntouched);
    }
}

TEST_P(EntryContract, MalformedArraysRaiseAndLeaveTheOutputsAlone) {
    ASSERT_NE(lib_.entry, nullptr);
    const MalformedCall& m = P().malformed;
    // Values cut short, attribute values cut short, no values at all.
    for (int which = 0; which < 3; ++which) {
        Call call;
        call.names = ArrayOf(m.names);
        // Case 0 keeps one value for two names, case 2 passes no values, and case 1 cuts the
        // attribute values at 375.
        call.values = which == 0 ? ArrayOf({m.values.front()}) : which == 2 ? CStringArray() : ArrayOf(m.values);
        call.attrNames = ArrayOf(m.attrNames);
        call.attrValues = which == 1 ? ArrayOf({m.attrValues.front()}) : ArrayOf(m.attrValues);
        // A preset entry shows whether the list was touched before the throw.
        call.outList = loaded_plugin::Array({L"kept"});
        // The exception's type crosses the library boundary.
        EXPECT_THROW(call.Run(lib_.entry), CInvalidArgException) << "case " << which;
        EXPECT_EQ(call.model, kUntouched);
        EXPECT_EQ(call.pos.x(), 7);
        EXPECT_EQ(call.pos.y(), 8);
        EXPECT_EQ(call.pos.z(), 9);
        EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{L"kept"});
    }
}

TEST_P(EntryContract, UnusedKeysThroughTheDescription) {
    ASSERT_NE(lib_.info, nullptr);
    ASSERT_NE(lib_.info->unused_keys, nullptr);
    const UnusedKeysCall& u = P().unusedKeys;
    CStringArray names = ArrayOf(u.names), values = ArrayOf(u.values), unused;
    // Returns how many names the library does not use and lists them; for Ostrave, of L, l, T and
    // tt only l is unused, so it returns 1.
    EXPECT_EQ(lib_.info->unused_keys(&names, &values, &unused), static_cast<int>(u.unused.size()));
    EXPECT_EQ(Items(unused), u.unused);
    CStringArray shortValues = ArrayOf({u.values.front()});
    // Fewer values than names returns -1 rather than throwing, unlike the entry point.
    EXPECT_EQ(lib_.info->unused_keys(&names, &shortValues, &unused), -1);  // malformed: no throw
}

TEST_P(EntryContract, ABuiltPartComesBackAsOneNamedSolidAtTheOrigin) {
    if (!P().built) GTEST_SKIP() << P().name << " names no part to build here (its catalog sweep builds them)";
    const BuiltCall& b = *P().built;
    ASSERT_NE(lib_.entry, nullptr);
    // The row's plainRoot decides the flag passed to InstallRoot; Morvath's row is the one that
    // sets it.
    plugin_build::InstallRoot root(!b.plainRoot);
    Call call;
    call.names = ArrayOf(b.names);
    call.values = ArrayOf(b.values);
    call.attrNames = ArrayOf(b.attrNames);
    call.attrValues = ArrayOf(b.attrValues);
    call.outList = ArrayOf(b.before);
    call.Run(lib_.entry);
    // On failure the first message in the list shows why no model came back.
    ASSERT_NE(call.model, nullptr) << (call.outList.GetSize() ? call.outList.GetAt(0).utf8() : "");
    ASSERT_NE(call.model, kUntouched);
    // Nothing was said: what the list held before is all it holds.
    std::vector<std::wstring> before;
    for (const wchar_t* s : b.before) before.push_back(s);
    EXPECT_EQ(Items(call.outList), before);
    EXPECT_EQ(call.pos.x(), 0);
    EXPECT_EQ(call.pos.y(), 0);
    EXPECT_EQ(call.pos.z(), 0);
    const std::vector<asm_leaf> leaves = asm_flatten(call.model);
    // Exactly one body, named after the Order with "_1", for example "GIDRO20-12-25_1".
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].name, b.leafName);
    std::string why;
    EXPECT_TRUE(api_check_solid(leaves[0].body, &why)) << why;
}
