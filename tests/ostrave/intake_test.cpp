// The angular-pin intake: key table, series DORFE rule, alternate keys,
// alteration rules and attributes, observed on the record the build receives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OstraveIntake.h"
#include "../framework/cstring_print.h"

namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// Adds the pairs in the order given, so duplicates keep their order. Each call reads into a fresh
// default record.
ModelParam Intake(const Pairs& pairs, const Pairs& attrs = {}) {
    CStringArray names, values, attrNames, attrValues;
    for (const auto& p : pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
    for (const auto& p : attrs) { attrNames.Add(p.first.c_str()); attrValues.Add(p.second.c_str()); }
    ModelParam rec;
    ReadOstraveInput(names, values, attrNames, attrValues, rec);
    return rec;
}

}  // namespace

// A fresh record has ClassType -1, empty texts and zero dimensions.
TEST(OstraveIntake, FreshRecordAndEveryDimensionKey) {
    const ModelParam empty = Intake({});
    EXPECT_EQ(empty.ClassType, -1);
    EXPECT_TRUE(empty.Type.IsEmpty());
    EXPECT_TRUE(empty.Order.IsEmpty());
    EXPECT_EQ(empty.D, 0);

    // Each key lands in its own field: value k for the k-th key. The short
    // keys of the alternate pairs are read while their controls are zero, so
    // only controls that are not alternates' controls get values here.
    const std::vector<std::pair<const wchar_t*, double ModelParam::*>> keys = {
        {L"S", &ModelParam::S},   {L"M", &ModelParam::M},   {L"BL", &ModelParam::BL},
        {L"l1", &ModelParam::l1}, {L"W", &ModelParam::W},   {L"B", &ModelParam::B},
        {L"E", &ModelParam::E},   {L"d1", &ModelParam::d1}, {L"t1", &ModelParam::t1},
        {L"P", &ModelParam::P},   {L"d2", &ModelParam::d2}, {L"G", &ModelParam::G},
        {L"a1", &ModelParam::a1}, {L"a2", &ModelParam::a2}, {L"d3", &ModelParam::d3},
        {L"K", &ModelParam::K},   {L"T1", &ModelParam::T1}, {L"L1", &ModelParam::L1},
        {L"a", &ModelParam::a},   {L"l", &ModelParam::l},   {L"c", &ModelParam::c},
        {L"t", &ModelParam::t},   {L"h", &ModelParam::h},   {L"d", &ModelParam::d},
        {L"n", &ModelParam::n},   {L"f", &ModelParam::f},
        {L"TC", &ModelParam::TC}, {L"KAC", &ModelParam::KAC}, {L"CM", &ModelParam::CM},
        {L"DC", &ModelParam::DC}, {L"ATC_A", &ModelParam::ATC_A}, {L"KAC_A", &ModelParam::KAC_A},
        {L"TTC", &ModelParam::TTC}, {L"LC", &ModelParam::LC}, {L"WSC", &ModelParam::WSC},
        {L"MLC", &ModelParam::MLC}, {L"MNC", &ModelParam::MNC}, {L"EC", &ModelParam::EC},
        {L"MC", &ModelParam::MC}, {L"FC", &ModelParam::FC}, {L"GC", &ModelParam::GC},
        {L"TM", &ModelParam::TM}, {L"DKC", &ModelParam::DKC}, {L"CC", &ModelParam::CC},
        {L"DAC", &ModelParam::DAC},
    };
    // Every key gets its own value: S gets -100, M gets -101, and so on. A key that lands in the
    // wrong field then shows up as a mismatch rather than passing by coincidence.
    Pairs pairs;
    for (size_t k = 0; k < keys.size(); ++k)
        pairs.push_back({keys[k].first, std::to_wstring(-100.0 - k)});  // negative: no rule fires
    const ModelParam r = Intake(pairs);
    for (size_t k = 0; k < keys.size(); ++k)
        EXPECT_EQ(r.*keys[k].second, -100.0 - k) << CString(keys[k].first).utf8();

    // Each control is sent alone, so no alternate key or alteration rule can change it; 42 must
    // come back unchanged.
    const std::vector<std::pair<const wchar_t*, double ModelParam::*>> controls = {
        {L"D", &ModelParam::D}, {L"T", &ModelParam::T}, {L"H", &ModelParam::H},
        {L"L", &ModelParam::L}, {L"N", &ModelParam::N}, {L"A", &ModelParam::A},
        {L"F", &ModelParam::F}, {L"C", &ModelParam::C},
    };
    for (const auto& c : controls)
        EXPECT_EQ(Intake({{c.first, L"42"}}).*c.second, 42) << CString(c.first).utf8();
}

TEST(OstraveIntake, AlternateKeysFollowTheirControl) {
    struct Pair {
        const wchar_t *control, *shortKey, *longKey;
        double ModelParam::*field;
    };
    const Pair pairs[] = {
        {L"A", L"a", L"aa", &ModelParam::a}, {L"L", L"l", L"ll", &ModelParam::l},
        {L"C", L"c", L"cc", &ModelParam::c}, {L"T", L"t", L"tt", &ModelParam::t},
        {L"H", L"h", L"hh", &ModelParam::h}, {L"D", L"d", L"dd", &ModelParam::d},
        {L"N", L"n", L"nn", &ModelParam::n}, {L"F", L"f", L"ff", &ModelParam::f},
    };
    struct Control {
        const wchar_t* value;
        bool longKey;
    };
    const Control controls[] = {{L"0", false}, {L"0.05", false}, {L"-0.099", false},
                                {L"0.1", true}, {L"-0.1", true},  {L"20", true}};
    for (const auto& p : pairs) {
        for (const auto& c : controls) {
            // Both keys are sent, 3 under the short one and 7 under the long one, so the field's
            // value shows which key was read.
            const ModelParam r = Intake({{p.control, c.value}, {p.shortKey, L"3"}, {p.longKey, L"7"}});
            EXPECT_EQ(r.*p.field, c.longKey ? 7 : 3)
                << CString(p.control).utf8() << "=" << CString(c.value).utf8();
        }
        // The key not chosen is not read at all: absent, the field is 0.
        EXPECT_EQ(Intake({{p.control, L"20"}, {p.shortKey, L"3"}}).*p.field, 0);
    }
}

// Worked through "TC then TTC": L 60 with T 10. TC 8 sets T to 8 and L to 58, moving L by T's
// change of -2. TTC 6 then sets T to 6 and L to 56. TTC 12 alone raises L to 62. A positive LC
// replaces L after every reduction, and LC 0 or absent keeps L. A negative ATC_A keeps L, yet T
// still becomes 8. Nothing is clamped: L 1 with T 10 to 2 gives -7.
TEST(OstraveIntake, AlterationRules) {
    struct Case {
        const char* what;
        Pairs pairs;
        double T, L, E, F;
    };
    const Case cases[] = {
        {"TC shortens L when LC < 0", {{L"L", L"60"}, {L"T", L"10"}, {L"TC", L"8"}, {L"ATC_A", L"0"}, {L"LC", L"-1"}}, 8, 58, 0, 0},
        {"TC keeps L when LC = 0", {{L"L", L"60"}, {L"T", L"10"}, {L"TC", L"8"}, {L"ATC_A", L"0"}, {L"LC", L"0"}}, 8, 60, 0, 0},
        {"TC keeps L when LC absent", {{L"L", L"60"}, {L"T", L"10"}, {L"TC", L"8"}}, 8, 60, 0, 0},
        {"TC keeps L when ATC_A < 0", {{L"L", L"60"}, {L"T", L"10"}, {L"TC", L"8"}, {L"ATC_A", L"-1"}, {L"LC", L"-1"}}, 8, 60, 0, 0},
        {"TC then TTC shorten twice", {{L"L", L"60"}, {L"T", L"10"}, {L"TC", L"8"}, {L"TTC", L"6"}, {L"LC", L"-1"}}, 6, 56, 0, 0},
        {"TTC alone", {{L"L", L"60"}, {L"T", L"10"}, {L"TTC", L"12"}, {L"LC", L"-1"}}, 12, 62, 0, 0},
        {"LC overrides every reduction", {{L"L", L"60"}, {L"T", L"10"}, {L"TC", L"8"}, {L"TTC", L"6"}, {L"LC", L"70"}}, 6, 70, 0, 0},
        {"TC = 0 is not ordered", {{L"L", L"60"}, {L"T", L"10"}, {L"TC", L"0"}, {L"LC", L"-1"}}, 10, 60, 0, 0},
        {"EC sets E", {{L"E", L"5"}, {L"EC", L"7"}}, 0, 0, 7, 0},
        {"EC = 0 keeps E", {{L"E", L"5"}, {L"EC", L"0"}}, 0, 0, 5, 0},
        {"FC shortens L", {{L"L", L"80"}, {L"F", L"30"}, {L"FC", L"25"}, {L"LC", L"-1"}}, 0, 75, 0, 25},
        {"FC after LC keeps LC", {{L"L", L"80"}, {L"F", L"30"}, {L"FC", L"25"}, {L"LC", L"90"}}, 0, 90, 0, 25},
        {"results may go negative", {{L"L", L"1"}, {L"T", L"10"}, {L"TC", L"2"}, {L"LC", L"-1"}}, 2, -7, 0, 0},
    };
    for (const auto& c : cases) {
        const ModelParam r = Intake(c.pairs);
        EXPECT_EQ(r.T, c.T) << c.what;
        EXPECT_EQ(r.L, c.L) << c.what;
        EXPECT_EQ(r.E, c.E) << c.what;
        EXPECT_EQ(r.F, c.F) << c.what;
    }
}

// F becomes L / 2 (80 gives 40) for DORFE, DORFE20-80 and XRFE. It does not for RFE at the very
// start, for other types, for an empty Type, or for lowercase dorfe.
TEST(OstraveIntake, SweptBlockTakesHalfItsLengthAsF) {
    struct Case {
        const wchar_t* type;
        double F;
    };
    const Case cases[] = {
        {L"DORFE", 40}, {L"DORFE20-80", 40}, {L"XRFE", 40},
        {L"RFE", 30},   // at the first character only
        {L"DRUMO", 30}, {L"", 30}, {L"dorfe", 30},
    };
    for (const auto& c : cases) {
        // ClassType 13 is not the bent bar's class, which shows that the rule keys on Type alone.
        const ModelParam r = Intake({{L"Type", c.type}, {L"L", L"80"}, {L"F", L"30"}},
                                    {{L"ClassType", L"13"}});  // whatever the class
        EXPECT_EQ(r.F, c.F) << CString(c.type).utf8();
    }
    // f follows F after the rule: F = 0.1 / 2 is below 0.1, so f is read from "f".
    EXPECT_EQ(Intake({{L"Type", L"DORFE"}, {L"L", L"0.1"}, {L"F", L"30"}, {L"f", L"2"}, {L"ff", L"9"}}).f, 2);
    // ...and FC still applies after it.
    EXPECT_EQ(Intake({{L"Type", L"DORFE"}, {L"L", L"80"}, {L"FC", L"35"}, {L"LC", L"-1"}}).L, 75);
}

// With D given twice, the later 6 wins. "35mm" reads as its leading number 35, and "x" reads as 0.
// The unknown attribute is ignored, and the intake adds nothing (addCount 0, no message).
TEST(OstraveIntake, TextsAttributesAndDuplicates) {
    const ModelParam r = Intake(
        {{L"Type", L"DRUMO"}, {L"Order", L"DRUMO8-40-35"}, {L"D", L"5"}, {L"D", L"6"}, {L"W", L"35mm"}, {L"H", L"x"}},
        {{L"ClassType", L"13"}, {L"ad_ColorR", L"255"}, {L"ad_ColorG", L"128"}, {L"ad_ColorB", L"0"},
         {L"ad_plan", L"2"}, {L"unknown", L"4"}});
    EXPECT_EQ(r.Type, CString(L"DRUMO"));
    EXPECT_EQ(r.Order, CString(L"DRUMO8-40-35"));
    EXPECT_EQ(r.D, 6);
    EXPECT_EQ(r.W, 35);
    EXPECT_EQ(r.H, 0);
    EXPECT_EQ(r.ClassType, 13);
    EXPECT_EQ(r.ad_ColorR, 255);
    EXPECT_EQ(r.ad_ColorG, 128);
    EXPECT_EQ(r.ad_ColorB, 0);
    EXPECT_EQ(r.ad_plan, 2);
    EXPECT_EQ(r.addCount, 0);
    EXPECT_TRUE(r.Message.IsEmpty());
}

// Lists the sent keys the reader never consumes. l is unused while L is set, because ll is read
// instead, and ll is unused without L. Under DORFE, F is unused because the rule takes L / 2. Q is
// unknown, and ClassType, which the reader treats as an attribute, is unused among the dimension
// names, while Order is consumed.
TEST(OstraveIntake, SentKeysThatNeverReachTheRecord) {
    struct Case {
        Pairs pairs;
        std::vector<std::wstring> unused;
    };
    const Case cases[] = {
        {{{L"L", L"80"}, {L"l", L"40"}}, {L"l"}},
        {{{L"L", L"80"}, {L"ll", L"40"}}, {}},
        {{{L"ll", L"40"}}, {L"ll"}},
        {{{L"A", L"15"}, {L"a", L"1"}, {L"aa", L"2"}, {L"T", L"20"}, {L"tt", L"4"}}, {L"a"}},
        {{{L"Type", L"DORFE"}, {L"L", L"80"}, {L"F", L"30"}}, {L"F"}},
        {{{L"Q", L"1"}, {L"ClassType", L"13"}, {L"Order", L"X"}}, {L"Q", L"ClassType"}},
    };
    for (const auto& c : cases) {
        CStringArray names, values;
        for (const auto& p : c.pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
        std::vector<std::wstring> got;
        // The reader's key function is passed in, so the report matches exactly what
        // ReadOstraveInput would read.
        for (const auto& k : UnusedSentKeys<ModelParam>(names, values, ReadOstraveKeys)) got.push_back(k.wstr());
        EXPECT_EQ(got, c.unused) << (c.pairs.empty() ? "" : CString(c.pairs[0].first.c_str()).utf8());
    }
}
