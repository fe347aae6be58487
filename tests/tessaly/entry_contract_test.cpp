// The mold-opening-controller library as a host sees it: loaded at run time,
// its entry point bound by its decorated name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/loaded_plugin.h"

using namespace loaded_plugin;

// Each suite loads TESSALY_LIBRARY once and binds the entry point under the decorated name for
// number 25.
class TessalyLibrary : public PluginLibrary {
protected:
    static void SetUpTestSuite() { Open(TESSALY_LIBRARY, 25); }
};

TEST_F(TessalyLibrary, ExportsTheEntryPointAndItsDescription) {
    ASSERT_NE(entry_, nullptr) << "entry point not exported under its decorated name";
    ASSERT_NE(info_, nullptr);
    // Only the entry point and the description are reached by name; the dispatch's mangled symbol
    // must not be exported.
    EXPECT_EQ(dlsym(handle_, "_Z13DispatchModelRP9asm_modelR10ModelParam"), nullptr);
    EXPECT_STREQ(info_->name, "tessaly");
    EXPECT_EQ(info_->entry_number, 25);
    ASSERT_EQ(info_->class_count, 44);
    EXPECT_STREQ(info_->classes[0].class_name, "MOC_ModelGESK");
    EXPECT_STREQ(info_->classes[39].class_name, "CMOC_ModelGVELTTK");
}

// In every case the model comes back null and the position moves from (7, 8, 9) to the origin.
// outList holds exactly one message, without the ';' the record's message ends with. A missing
// ClassType, or one spelt "classtype", counts as unknown, so the attribute name is matched with
// its case.
TEST_F(TessalyLibrary, EveryCallEndsAtTheOriginWithItsMessage) {
    struct Case {
        std::vector<const wchar_t*> attrNames, attrValues;
        std::wstring message;
    };
    const std::wstring unknown = L"Without this type of program!";
    const Case cases[] = {
        {{}, {}, unknown},
        {{L"ClassType"}, {L"0"}, unknown},
        {{L"ClassType"}, {L"45"}, unknown},
        {{L"classtype"}, {L"1"}, unknown},
        {{L"ClassType"}, {L"5"}, L"MOC_ModelGOR is not available in this version"},
        {{L"ClassType"}, {L"44"}, L"CMOC_ModelF_NUJA_TK70 is not available in this version"},
        {{L"ClassType", L"ad_ColorR"}, {L"38", L"255"}, L"MOC_Modelxodal is not available in this version"},
    };
    ASSERT_NE(entry_, nullptr);
    // A fresh Call per case; its destructor releases any model returned.
    for (const auto& c : cases) {
        Call call;
        call.names = Array({L"D", L"L", L"SC", L"LC"});
        call.values = Array({L"13", L"40", L"1", L"30"});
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

// Case 0 gives two names but one value, and case 1 gives two attribute names but one value. The
// entry must throw CInvalidArgException before writing anything: the model keeps its marker, x
// stays 7 and outList keeps "kept".
TEST_F(TessalyLibrary, MalformedArraysRaiseAndLeaveTheOutputsAlone) {
    ASSERT_NE(entry_, nullptr);
    for (int which = 0; which < 2; ++which) {
        Call call;
        call.names = Array({L"D", L"MC"});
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

// The description's unused_keys function counts and lists the given keys the plug-in does not use:
// here 2, "m" and "n".
TEST_F(TessalyLibrary, UnusedKeysThroughTheDescription) {
    ASSERT_NE(info_, nullptr);
    ASSERT_NE(info_->unused_keys, nullptr);
    CStringArray names = Array({L"M", L"m", L"mm", L"n", L"CS"});
    CStringArray values = Array({L"1", L"2", L"9", L"5", L"201"});
    CStringArray unused;
    EXPECT_EQ(info_->unused_keys(&names, &values, &unused), 2);
    EXPECT_EQ(Items(unused), (std::vector<std::wstring>{L"m", L"n"}));
    CStringArray shortValues = Array({L"1"});
    // Mismatched lengths give -1 rather than an exception.
    EXPECT_EQ(info_->unused_keys(&names, &shortValues, &unused), -1);  // malformed: no throw
}
