// The sprue-bushing library as a host sees it: loaded at run time,
// its entry point bound by its decorated name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/loaded_plugin.h"

using namespace loaded_plugin;

class BrondelLibrary : public PluginLibrary {
protected:
    static void SetUpTestSuite() { Open(BRONDEL_LIBRARY, 19); }
};

TEST_F(BrondelLibrary, ExportsTheEntryPointAndItsDescription) {
    ASSERT_NE(entry_, nullptr) << "entry point not exported under its decorated name";
    ASSERT_NE(info_, nullptr);
    EXPECT_EQ(dlsym(handle_, "_Z13DispatchModelRP9asm_modelR10ModelParam"), nullptr);
    EXPECT_STREQ(info_->name, "brondel");
    EXPECT_EQ(info_->entry_number, 19);
    ASSERT_EQ(info_->class_count, 18);
    EXPECT_STREQ(info_->classes[0].class_name, "CSBALR_ModelKEESA");
    EXPECT_STREQ(info_->classes[17].class_name, "CSBALR_ModelINY_EI");
    ASSERT_EQ(info_->alternate_count, 4);
    EXPECT_STREQ(info_->alternates[0].long_key, "dd");
}

TEST_F(BrondelLibrary, EveryCallEndsAtTheOriginWithItsMessage) {
    struct Case {
        std::vector<const wchar_t*> attrNames, attrValues;
        std::wstring message;
    };
    const std::wstring unknown = L"Without this type of program!";
    const Case cases[] = {
        {{}, {}, unknown},
        {{L"ClassType"}, {L"0"}, unknown},
        {{L"ClassType"}, {L"19"}, unknown},
        {{L"classtype"}, {L"1"}, unknown},
        {{L"ClassType"}, {L"3"}, L"CSBALR_ModelKEKRA is not available in this version"},
        {{L"ClassType"}, {L"18"}, L"CSBALR_ModelINY_EI is not available in this version"},
        {{L"ClassType", L"ad_ColorR", L"ad_plan"}, {L"9", L"255", L"1"}, L"CSBALR_ModelKEKR is not available in this version"},
    };
    ASSERT_NE(entry_, nullptr);
    for (const auto& c : cases) {
        Call call;
        call.names = Array({L"Type", L"D", L"L", L"T_", L"AIW"});
        call.values = Array({L"KEES", L"16", L"50", L"10", L"6"});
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

TEST_F(BrondelLibrary, MalformedArraysRaiseAndLeaveTheOutputsAlone) {
    ASSERT_NE(entry_, nullptr);
    for (int which = 0; which < 2; ++which) {
        Call call;
        call.names = Array({L"D", L"BC"});
        call.values = which == 0 ? Array({L"5"}) : Array({L"5", L"1"});
        call.attrNames = Array({L"ClassType", L"ad_ColorR"});
        call.attrValues = which == 1 ? Array({L"1"}) : Array({L"1", L"0"});
        call.outList = Array({L"kept"});
        EXPECT_THROW(call.Run(entry_), CInvalidArgException) << "case " << which;
        EXPECT_EQ(call.model, kUntouched);
        EXPECT_EQ(call.pos.x(), 7);
        EXPECT_EQ(Items(call.outList), std::vector<std::wstring>{L"kept"});
    }
}

TEST_F(BrondelLibrary, UnusedKeysThroughTheDescription) {
    ASSERT_NE(info_, nullptr);
    ASSERT_NE(info_->unused_keys, nullptr);
    CStringArray names = Array({L"D", L"d", L"dd", L"n", L"W", L"AHW"});
    CStringArray values = Array({L"16", L"2", L"9", L"5", L"7", L"5"});
    CStringArray unused;
    EXPECT_EQ(info_->unused_keys(&names, &values, &unused), 3);
    EXPECT_EQ(Items(unused), (std::vector<std::wstring>{L"d", L"n", L"W"}));
    CStringArray shortValues = Array({L"1"});
    EXPECT_EQ(info_->unused_keys(&names, &shortValues, &unused), -1);  // malformed: no throw
}

TEST_F(BrondelLibrary, BuiltRingComesBackNamedAtTheOrigin) {
    ASSERT_NE(entry_, nullptr);
    Call call;
    call.names = Array({L"Type", L"Order", L"H", L"T_", L"D", L"dd", L"B"});
    call.values = Array({L"LKSK", L"LKSK120-10", L"120", L"10", L"60", L"9", L"100"});
    call.attrNames = Array({L"ClassType", L"ad_ColorR", L"ad_ColorG", L"ad_ColorB"});
    call.attrValues = Array({L"12", L"0", L"255", L"0"});
    call.Run(entry_);
    ASSERT_NE(call.model, nullptr);
    ASSERT_NE(call.model, kUntouched);
    EXPECT_TRUE(Items(call.outList).empty());
    EXPECT_EQ(call.pos.x(), 0);
    EXPECT_EQ(call.pos.y(), 0);
    EXPECT_EQ(call.pos.z(), 0);
    const std::vector<asm_leaf> leaves = asm_flatten(call.model);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].name, L"LKSK120-10_1");
    EXPECT_TRUE(api_check_solid(leaves[0].body));
}
