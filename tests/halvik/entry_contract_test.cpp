// The heating-item library as a host sees it: loaded at run time, its entry
// point bound by its decorated name, its description read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/loaded_plugin.h"

using namespace loaded_plugin;

class HalvikLibrary : public PluginLibrary {
protected:
    // Open gets the library and 28, and the description must report entry_number 28 back.
    static void SetUpTestSuite() { Open(HALVIK_LIBRARY, 28); }
};

TEST_F(HalvikLibrary, ExportsTheEntryPointAndItsDescription) {
    ASSERT_NE(entry_, nullptr) << "entry point not exported under its decorated name";
    ASSERT_NE(info_, nullptr);
    // A lookup under this symbol name must find nothing, so a host can reach the build only
    // through the entry point bound by Open.
    EXPECT_EQ(dlsym(handle_, "_Z13DispatchModelRP9asm_modelR10ModelParam"), nullptr);
    EXPECT_STREQ(info_->name, "halvik");
    EXPECT_EQ(info_->entry_number, 28);
    // class_count matches the 30 entries of the class table, so index 29 is its last entry.
    ASSERT_EQ(info_->class_count, 30);
    EXPECT_EQ(info_->classes[0].class_type, 1);
    EXPECT_STREQ(info_->classes[0].class_name, "HC_ModelGRGI");
    EXPECT_EQ(info_->classes[5].class_type, 7);  // 6 is no class
    EXPECT_STREQ(info_->classes[29].class_name, "CHC_ModelREI");
    EXPECT_EQ(info_->alternate_count, 0);
}

// Every case sends the same D, L, M4, Type and Order pairs and varies only the attributes. Each
// must return a null model, the origin as position and exactly one message, without the semicolon
// that the record's message ends with.
TEST_F(HalvikLibrary, CallsWithoutABuildEndAtTheOriginWithTheirMessage) {
    struct Case {
        std::vector<const wchar_t*> attrNames, attrValues;
        std::wstring message;
    };
    const std::wstring unknown = L"Without this type of program!";
    const Case cases[] = {
        {{}, {}, unknown},
        {{L"ClassType"}, {L"0"}, unknown},
        {{L"ClassType"}, {L"6"}, unknown},
        {{L"ClassType"}, {L"32"}, unknown},
        {{L"classtype"}, {L"2"}, unknown},
        {{L"ClassType"}, {L"4"}, L"No GKW for D=10: the sizes are 1, 1.6, 2.3, 3.2 and 4.8"},
        {{L"ClassType", L"ad_ColorR"}, {L"5", L"255"}, L"No ring heater of type RUGIO: the types are R-IR, G-R-IR and G-FIRE"},
    };
    ASSERT_NE(entry_, nullptr);
    for (const auto& c : cases) {
        Call call;
        // D=10 matches none of GKW's sizes, so class 4 is refused. Type RUGIO is not a ring heater
        // type, so class 5 is refused too. Lower-case classtype is not the class key and reads as
        // no class.
        call.names = Array({L"D", L"L", L"M4", L"Type", L"Order"});
        call.values = Array({L"10", L"100", L"1", L"RUGIO", L"RUGIO10-100"});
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
    // A host passing a list that already holds an entry receives the pieces
    // from that index on: the single piece is not repeated.
    Call call;
    call.attrNames = Array({L"ClassType"});
    call.attrValues = Array({L"6"});
    call.outList = Array({L"earlier"});
    call.Run(entry_);
    // The refusal's single message would go at index 0, which the host's entry already holds, so
    // only the earlier entry is left.
    EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{L"earlier"});
}

// Class 28 with Type TINK builds a model of one leaf, named from Order with the suffix _1, and
// returns no message.
TEST_F(HalvikLibrary, ABuiltItemComesBackAsOneNamedBodyAtTheOrigin) {
    ASSERT_NE(entry_, nullptr);
    Call call;
    call.names = Array({L"Type", L"Order", L"No", L"L"});
    call.values = Array({L"TINK", L"TINK5-30", L"5", L"30"});
    call.attrNames = Array({L"ClassType"});
    call.attrValues = Array({L"28"});
    call.Run(entry_);
    ASSERT_NE(call.model, nullptr);
    // kUntouched is the value the call holds before Run. A result different from both it and null
    // shows that the entry stored a real model.
    ASSERT_NE(call.model, kUntouched);
    // The streamed text runs only when the check fails, so GetAt(0) is read only when the list is
    // non-empty.
    EXPECT_TRUE(call.outList.GetSize() == 0) << call.outList.GetAt(0).utf8();
    EXPECT_EQ(call.pos.x(), 0);
    EXPECT_EQ(call.pos.y(), 0);
    EXPECT_EQ(call.pos.z(), 0);
    const auto leaves = asm_flatten(call.model);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].name, L"TINK5-30_1");
}

// Case 0 gives fewer values than names, and case 1 gives fewer attribute values than attribute
// names. Either must throw CInvalidArgException before the model, the position or the list is
// written.
TEST_F(HalvikLibrary, MalformedArraysRaiseAndLeaveTheOutputsAlone) {
    ASSERT_NE(entry_, nullptr);
    for (int which = 0; which < 2; ++which) {
        Call call;
        call.names = Array({L"D", L"M4"});
        call.values = which == 0 ? Array({L"5"}) : Array({L"5", L"1"});
        call.attrNames = Array({L"ClassType", L"ad_ColorR"});
        call.attrValues = which == 1 ? Array({L"2"}) : Array({L"2", L"0"});
        call.outList = Array({L"kept"});
        EXPECT_THROW(call.Run(entry_), CInvalidArgException) << "case " << which;
        EXPECT_EQ(call.model, kUntouched);
        // The call starts with x at 7, so x still being 7 shows the throw left the position
        // unwritten.
        EXPECT_EQ(call.pos.x(), 7);
        EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{L"kept"});
    }
}

// unused_keys returns how many sent keys reach no field and lists them. Here dd=6 is above 0 and
// overrides d, and W is no key, which gives 2. Unlike HalvikUnusedKeys, it signals mismatched
// lengths by returning -1.
TEST_F(HalvikLibrary, UnusedKeysThroughTheDescription) {
    ASSERT_NE(info_, nullptr);
    ASSERT_NE(info_->unused_keys, nullptr);
    CStringArray names = Array({L"d", L"dd", L"M4", L"W"});
    CStringArray values = Array({L"5", L"6", L"1", L"3"});
    CStringArray unused;
    EXPECT_EQ(info_->unused_keys(&names, &values, &unused), 2);
    EXPECT_EQ(Items(unused), (std::vector<std::wstring>{L"d", L"W"}));
    CStringArray shortValues = Array({L"1"});
    EXPECT_EQ(info_->unused_keys(&names, &shortValues, &unused), -1);  // malformed: no throw
}
