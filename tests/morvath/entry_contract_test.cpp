// The pin-point-gate-bushing library as a host sees it: loaded at run time,
// its entry point bound by its decorated name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/loaded_plugin.h"
#include "morvath_build.h"

using namespace loaded_plugin;

// This fixture loads the library under test; 21 is the entry number its description must report.
class MorvathLibrary : public PluginLibrary {
protected:
    // SetUpTestSuite is static, so the library is opened once and entry_, info_ and handle_ are
    // shared by every test below.
    static void SetUpTestSuite() { Open(MORVATH_LIBRARY, 21); }
};

TEST_F(MorvathLibrary, ExportsTheEntryPointAndItsDescription) {
    ASSERT_NE(entry_, nullptr) << "entry point not exported under its decorated name";
    ASSERT_NE(info_, nullptr);
    // The symbol looked up on the same handle must not be exported: the host reaches the dispatch
    // only through the entry point.
    EXPECT_EQ(dlsym(handle_, "_Z13DispatchModelRP9asm_modelR10ModelParam"), nullptr);
    EXPECT_STREQ(info_->name, "morvath");
    EXPECT_EQ(info_->entry_number, 21);
    ASSERT_EQ(info_->class_count, 5);
    EXPECT_STREQ(info_->classes[0].class_name, "CPPGB_ModelBHGQ");
    EXPECT_STREQ(info_->classes[4].class_name, "CPPGB_ModelBHEQO");
    // The description lists five classes in class-table order and no alternate entries.
    EXPECT_EQ(info_->alternate_count, 0);
}

TEST_F(MorvathLibrary, EveryCallEndsAtTheOriginWithItsMessage) {
    struct Case {
        std::vector<const wchar_t*> attrNames, attrValues;
        std::vector<std::wstring> messages;
    };
    const std::wstring unknown = L"Without this type of program!";
    // Only the attributes change between cases. With no attributes, or with the lowercase
    // "classtype", the class stays 0, so both read as unknown. Class 1 without ad_front_type fails
    // on its front shape, and class 5 with no P fails on the gate. Each expected item is a record
    // message without its trailing ';'.
    const Case cases[] = {
        {{}, {}, {unknown}},
        {{L"ClassType"}, {L"0"}, {unknown}},
        {{L"ClassType"}, {L"6"}, {unknown}},
        {{L"classtype"}, {L"1"}, {unknown}},
        {{L"ClassType"}, {L"1"}, {L"Front shape error!"}},
        {{L"ClassType", L"ad_front_type", L"ad_inner_type"}, {L"5", L"1", L"2"},
         {L"Not built: the gate diameter P must be above 0"}},
    };
    ASSERT_NE(entry_, nullptr);
    for (const auto& c : cases) {
        Call call;
        // These pairs are the same for every case; only the attributes below differ.
        call.names = Array({L"D", L"L", L"BIR", L"KC", L"Type"});
        call.values = Array({L"8", L"30", L"0.5", L"0", L"BHGS"});
        for (size_t i = 0; i < c.attrNames.size(); ++i) {
            call.attrNames.Add(c.attrNames[i]);
            call.attrValues.Add(c.attrValues[i]);
        }
        call.Run(entry_);
        // Whatever the reason for refusal, the model comes back null and the position stays at the
        // origin.
        EXPECT_EQ(call.model, nullptr);
        EXPECT_EQ(call.pos.x(), 0);
        EXPECT_EQ(call.pos.y(), 0);
        EXPECT_EQ(call.pos.z(), 0);
        EXPECT_EQ(Items(call.outList), c.messages);
    }
}

// Six codes are sent against a cap of five, so CC is dropped. Its intake note comes after the
// build's own message in the output list.
TEST_F(MorvathLibrary, CodesBeyondFiveAreReportedAfterTheBuildMessage) {
    ASSERT_NE(entry_, nullptr);
    Call call;
    call.names = Array({L"BIR", L"BHR", L"CVC", L"KC", L"WKC", L"CC"});
    call.values = Array({L"1", L"1", L"0.3", L"1", L"1", L"1"});
    call.attrNames = Array({L"ClassType"});
    call.attrValues = Array({L"2"});
    call.Run(entry_);
    EXPECT_EQ(Items(call.outList),
              (std::vector<std::wstring>{L"Front shape error!",
                                         L"Alteration CC not made: at most 5 alterations per part"}));
}

TEST_F(MorvathLibrary, BuiltBushingComesBackNamedAtTheOriginWithoutMessages) {
    ASSERT_NE(entry_, nullptr);
    // This uses the sample installation with engraving switched off, for the whole test.
    morvath_test::InstallRoot root(false);
    Call call;
    call.names = Array({L"Type", L"Order", L"H", L"L", L"P", L"G", L"A", L"K"});
    call.values = Array({L"BHEQO", L"BHEQO13-40", L"13", L"40", L"1", L"1.2", L"3", L"40"});
    call.attrNames = Array({L"ClassType", L"ad_inner_type"});
    call.attrValues = Array({L"5", L"2"});
    call.Run(entry_);
    ASSERT_NE(call.model, nullptr);
    // kUntouched is the value the call starts with, so a different non-null value shows the entry
    // point wrote the model.
    ASSERT_NE(call.model, kUntouched);
    const std::vector<asm_leaf> leaves = asm_flatten(call.model);
    ASSERT_EQ(leaves.size(), 1u);
    // The single leaf is named with the Order text plus "_1".
    EXPECT_EQ(leaves[0].name, L"BHEQO13-40_1");
    std::string why;
    EXPECT_TRUE(api_check_solid(leaves[0].body, &why)) << why;
    EXPECT_EQ(call.pos.x(), 0);
    EXPECT_EQ(call.pos.y(), 0);
    EXPECT_EQ(call.pos.z(), 0);
    EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{});
}

TEST_F(MorvathLibrary, MalformedArraysRaiseAndLeaveTheOutputsAlone) {
    ASSERT_NE(entry_, nullptr);
    // With which 0, two names get one value; with which 1, two attribute names get one attribute
    // value.
    for (int which = 0; which < 2; ++which) {
        Call call;
        call.names = Array({L"D", L"BIR"});
        call.values = which == 0 ? Array({L"5"}) : Array({L"5", L"1"});
        call.attrNames = Array({L"ClassType", L"ad_front_type"});
        call.attrValues = which == 1 ? Array({L"1"}) : Array({L"1", L"1"});
        call.outList = Array({L"kept"});
        EXPECT_THROW(call.Run(entry_), CInvalidArgException) << "case " << which;
        // The throw comes before any output is written. The model keeps its starting value, x
        // keeps the 7 the call starts with, and the list keeps its one item.
        EXPECT_EQ(call.model, kUntouched);
        EXPECT_EQ(call.pos.x(), 7);
        EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{L"kept"});
    }
}

TEST_F(MorvathLibrary, UnusedKeysThroughTheDescription) {
    ASSERT_NE(info_, nullptr);
    ASSERT_NE(info_->unused_keys, nullptr);
    CStringArray names = Array({L"H", L"HC", L"LB", L"Dx", L"KC"});
    CStringArray values = Array({L"10", L"12", L"3", L"5", L"0"});
    CStringArray unused;
    // HC 12 overrides H and Dx is no key, so two of the five keys sent are unused, in the order
    // they were sent.
    EXPECT_EQ(info_->unused_keys(&names, &values, &unused), 2);
    EXPECT_EQ(Items(unused), (std::vector<std::wstring>{L"H", L"Dx"}));
    CStringArray shortValues = Array({L"1"});
    // MorvathUnusedKeys throws on arrays of different lengths, but the description's function
    // reports them as -1 instead.
    EXPECT_EQ(info_->unused_keys(&names, &shortValues, &unused), -1);  // malformed: no throw
}
