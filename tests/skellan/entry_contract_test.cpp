// The slide-core-unit library as a host sees it: loaded at run time, its
// entry point bound by its decorated name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/loaded_plugin.h"

using namespace loaded_plugin;

// The library is loaded once for the whole suite; the same 17 passed to Open is what
// info_->entry_number must report.
class SkellanLibrary : public PluginLibrary {
protected:
    static void SetUpTestSuite() { Open(SKELLAN_LIBRARY, 17); }
};

TEST_F(SkellanLibrary, ExportsTheEntryPointAndItsDescription) {
    ASSERT_NE(entry_, nullptr) << "entry point not exported under its decorated name";
    ASSERT_NE(info_, nullptr);
    // The C++ decorated name of DispatchModel must not be exported, so a host cannot bind the
    // dispatch under that symbol; entry_ is the way in.
    EXPECT_EQ(dlsym(handle_, "_Z13DispatchModelRP9asm_modelR10ModelParam"), nullptr);
    EXPECT_STREQ(info_->name, "skellan");
    EXPECT_EQ(info_->entry_number, 17);
    ASSERT_EQ(info_->class_count, 10);
    EXPECT_STREQ(info_->classes[0].class_name, "CSCU_ModelFRASK");
    EXPECT_STREQ(info_->classes[9].class_name, "CSCU_ModelGUNTEM");
}

// Every case sends the same four name/value pairs and differs only in attributes. A missing
// ClassType, 0, 11 or the lower-case "classtype" gives the unknown-class text, while classes 1, 8
// and 10 give their not-available text. The message reaches outList without the semicolon the
// record carries, and the position stays at the origin.
TEST_F(SkellanLibrary, CallsWithoutABuildEndAtTheOriginWithTheirMessage) {
    struct Case {
        std::vector<const wchar_t*> attrNames, attrValues;
        std::wstring message;
    };
    const std::wstring unknown = L"Without this type of program!";
    const Case cases[] = {
        {{}, {}, unknown},
        {{L"ClassType"}, {L"0"}, unknown},
        {{L"ClassType"}, {L"11"}, unknown},
        {{L"classtype"}, {L"1"}, unknown},
        {{L"ClassType"}, {L"1"}, L"CSCU_ModelFRASK is not available in this version"},
        {{L"ClassType", L"ad_righttype"}, {L"8", L"1"}, L"CSCU_ModelFOWKE is not available in this version"},
        {{L"ClassType", L"ad_ColorR"}, {L"10", L"255"}, L"CSCU_ModelGUNTEM is not available in this version"},
    };
    ASSERT_NE(entry_, nullptr);
    for (const auto& c : cases) {
        Call call;
        call.names = Array({L"D", L"L", L"TC", L"M"});
        call.values = Array({L"13", L"40", L"1", L"20"});
        for (size_t i = 0; i < c.attrNames.size(); ++i) {
            call.attrNames.Add(c.attrNames[i]);
            call.attrValues.Add(c.attrValues[i]);
        }
        call.Run(entry_);
        EXPECT_EQ(call.model, nullptr);
        EXPECT_EQ(call.pos.x(), 0);
        EXPECT_EQ(call.pos.y(), 0);
        EXPECT_EQ(call.pos.z(), 0);
        EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{c.message});
    }
}

// Class 9 builds, so model must be neither null nor kUntouched, the value it still holds when the
// entry throws before writing it (see the malformed-array test).
TEST_F(SkellanLibrary, ABuiltPartComesBackWithoutMessages) {
    ASSERT_NE(entry_, nullptr);
    Call call;
    call.names = Array({L"Type", L"Order", L"D", L"dd", L"L"});
    call.values = Array({L"GIDRO", L"GIDRO20-12-25", L"20", L"12", L"25"});
    call.attrNames = Array({L"ClassType"});
    call.attrValues = Array({L"9"});
    call.outList = Array({L"kept"});
    call.Run(entry_);
    ASSERT_NE(call.model, nullptr);
    ASSERT_NE(call.model, kUntouched);
    const std::vector<asm_leaf> leaves = asm_flatten(call.model);
    ASSERT_EQ(leaves.size(), 1u);
    // The single leaf is named after Order with "_1" appended: "GIDRO20-12-25" becomes
    // "GIDRO20-12-25_1".
    EXPECT_EQ(leaves[0].name, L"GIDRO20-12-25_1");
    EXPECT_EQ(call.pos.x(), 0);
    EXPECT_EQ(call.pos.y(), 0);
    EXPECT_EQ(call.pos.z(), 0);
    // Nothing was said: the entry already in the list is all it holds.
    EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{L"kept"});
}

// Case 0 has fewer values than names, and case 1 has fewer attribute values than attribute names.
// Either case throws CInvalidArgException out through the entry, and afterwards model is still
// kUntouched, pos x is 7 and outList holds only "kept".
TEST_F(SkellanLibrary, MalformedArraysRaiseAndLeaveTheOutputsAlone) {
    ASSERT_NE(entry_, nullptr);
    for (int which = 0; which < 2; ++which) {
        Call call;
        call.names = Array({L"D", L"TC"});
        call.values = which == 0 ? Array({L"5"}) : Array({L"5", L"1"});
        call.attrNames = Array({L"ClassType", L"ad_righttype"});
        call.attrValues = which == 1 ? Array({L"2"}) : Array({L"2", L"0"});
        call.outList = Array({L"kept"});
        EXPECT_THROW(call.Run(entry_), CInvalidArgException) << "case " << which;
        EXPECT_EQ(call.model, kUntouched);
        EXPECT_EQ(call.pos.x(), 7);
        EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{L"kept"});
    }
}

// unused_keys is reached through the description. With D = 10 the dd twin is read, so d is unused.
// With L absent, l is the one chosen, so ll is unused. zz is no key, while SC-B orders an
// alteration and counts as used.
TEST_F(SkellanLibrary, UnusedKeysThroughTheDescription) {
    ASSERT_NE(info_, nullptr);
    ASSERT_NE(info_->unused_keys, nullptr);
    CStringArray names = Array({L"D", L"d", L"dd", L"ll", L"SC-B", L"zz"});
    CStringArray values = Array({L"10", L"6", L"8", L"25", L"3", L"1"});
    CStringArray unused;
    EXPECT_EQ(info_->unused_keys(&names, &values, &unused), 3);
    EXPECT_EQ(Items(unused), (std::vector<std::wstring>{L"d", L"ll", L"zz"}));
    CStringArray shortValues = Array({L"1"});
    // Mismatched arrays give -1 here, where SkellanUnusedKeys throws CInvalidArgException on the
    // same input.
    EXPECT_EQ(info_->unused_keys(&names, &shortValues, &unused), -1);  // malformed: no throw
    // Every alternate names keys of the table above.
    ASSERT_EQ(info_->alternate_count, 8);
    // Entry 1 ties control key D to its short key d, chosen when D is about 0, and its long key
    // dd, chosen otherwise.
    EXPECT_STREQ(info_->alternates[1].control, "D");
    EXPECT_STREQ(info_->alternates[1].short_key, "d");
    EXPECT_STREQ(info_->alternates[1].long_key, "dd");
}
