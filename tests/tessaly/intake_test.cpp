// The mold-opening-controller intake: key table, text and alteration keys,
// derived values and attributes, observed on the record the build receives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TessalyIntake.h"
#include "../framework/cstring_print.h"

namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// Builds the four parallel arrays ReadTessalyInput takes, keeping the given order, and returns the
// record it filled. Order matters: a repeated key overwrites the earlier value, and alteration
// names are recorded in arrival order.
ModelParam Intake(const Pairs& pairs, const Pairs& attrs = {}) {
    CStringArray names, values, attrNames, attrValues;
    // names[i] pairs with values[i]. MalformedArraysRaise shows that unequal lengths throw.
    for (const auto& p : pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
    for (const auto& p : attrs) { attrNames.Add(p.first.c_str()); attrValues.Add(p.second.c_str()); }
    ModelParam rec;
    ReadTessalyInput(names, values, attrNames, attrValues, rec);
    return rec;
}

// Copies only the first addCount entries of add. FiveAlterationNamesAtMost shows that the count
// stops at five.
std::vector<std::wstring> AddNames(const ModelParam& r) {
    std::vector<std::wstring> out;
    for (int i = 0; i < r.addCount; ++i) out.push_back(r.add[i].wstr());
    return out;
}

}  // namespace

// The record produced by empty input. The alteration values start at -1, the value the alteration
// tests treat as not ordered, while TCD and L start at 0.
TEST(TessalyIntake, FreshRecord) {
    const ModelParam r = Intake({});
    EXPECT_EQ(r.ClassType, 0);
    EXPECT_EQ(r.addCount, 0);
    for (double v : {r.TC, r.EC, r.LC, r.MC, r.SC, r.YC, r.BD}) EXPECT_EQ(v, -1);
    EXPECT_EQ(r.TCD, 0);
    EXPECT_EQ(r.L, 0);
    EXPECT_TRUE(r.Type.IsEmpty());
    EXPECT_TRUE(r.Message.IsEmpty());
}

// Each key gets a distinct value, so a key stored in another key's field shows up as a wrong
// number.
TEST(TessalyIntake, KeysLandInTheirFields) {
    // Keys whose field name differs, keys read twice and samples from every
    // stretch of the table, each with its own value; no rule touches them.
    const std::vector<std::pair<const wchar_t*, double ModelParam::*>> keys = {
        {L"emin", &ModelParam::emin}, {L"TC", &ModelParam::TCD},   {L"C", &ModelParam::C},
        {L"B", &ModelParam::B},       {L"DD", &ModelParam::DD},    {L"dd", &ModelParam::dd},
        {L"LLL", &ModelParam::LLL},   {L"SR", &ModelParam::SR},    {L"null2", &ModelParam::null2},
        {L"O_D", &ModelParam::O_D},   {L"h_01", &ModelParam::h_01}, {L"h1_08", &ModelParam::h1_08},
        {L"L41_04", &ModelParam::L41_04}, {L"L41", &ModelParam::L41}, {L"A_06", &ModelParam::A_06},
        {L"L5_08", &ModelParam::L5_08}, {L"L5", &ModelParam::L5}, {L"NM_206", &ModelParam::NM_206},
        {L"PZD", &ModelParam::PZD},   {L"I", &ModelParam::I},      {L"O", &ModelParam::O},
        {L"E_SD", &ModelParam::E_SD}, {L"SAR", &ModelParam::SAR},  {L"SB", &ModelParam::SB},
        {L"aa", &ModelParam::aa},     {L"bb", &ModelParam::bb},    {L"hh", &ModelParam::hh},
        {L"nn", &ModelParam::nn},     {L"ddd3", &ModelParam::ddd3}, {L"Rc2", &ModelParam::Rc2},
    };
    Pairs pairs;
    // The k-th key gets -100 - k, so the fourth key, B, gets -103. std::to_wstring writes
    // "-103.000000", which the intake must read back as -103.
    for (size_t k = 0; k < keys.size(); ++k) pairs.push_back({keys[k].first, std::to_wstring(-100.0 - k)});
    const ModelParam r = Intake(pairs);
    // The pointer to member picks the field each key should have reached, and the key's name
    // labels the failure.
    for (size_t k = 0; k < keys.size(); ++k)
        EXPECT_EQ(r.*keys[k].second, -100.0 - k) << CString(keys[k].first).utf8();
    // Case matters: "l" and "L", "e" and "E" are different keys.
    const ModelParam c = Intake({{L"l", L"-3"}, {L"L", L"40"}, {L"e", L"2"}, {L"E", L"5"}});
    EXPECT_EQ(c.l, -3);
    EXPECT_EQ(c.L, 40);
    EXPECT_EQ(c.e, 2);
    EXPECT_EQ(c.E, 5);
}

// Each case lists only the fields it checks; the rest of the record is ignored.
TEST(TessalyIntake, DerivedValues) {
    using F = double ModelParam::*;
    struct Case {
        const char* what;
        Pairs pairs;
        std::vector<std::pair<F, double>> expect;
    };
    // Naming a variable L does not disturb the L"..." literals, because L directly followed by a
    // quote is read as the wide-string prefix.
    const F d = &ModelParam::d, l = &ModelParam::l, LL = &ModelParam::LL, e = &ModelParam::e,
            nn = &ModelParam::nn, mm = &ModelParam::mm, T = &ModelParam::T, E = &ModelParam::E,
            L = &ModelParam::L;
    // LC moves LL by LC minus L: with L 40 and LL 100, LC 30 gives 90 and LC 55 gives 115. An ll
    // or l value replaces LL first, so l 60 with LC 30 gives 50. BD sets d only for the listed A
    // values; 30 and 32.0001 keep d. M of -0.09 counts as 0, but 0.1 does not.
    const Case cases[] = {
        {"dd wins over d", {{L"dd", L"4"}, {L"d", L"6"}}, {{d, 4}}},
        {"dd = 0 keeps d", {{L"dd", L"0"}, {L"d", L"6"}}, {{d, 6}}},
        {"negative dd keeps d", {{L"dd", L"-2"}, {L"d", L"6"}}, {{d, 6}}},
        {"ll feeds l and LL", {{L"ll", L"3"}, {L"l", L"7"}, {L"LL", L"9"}}, {{l, 3}, {LL, 3}}},
        {"l feeds LL", {{L"l", L"7"}, {L"LL", L"9"}}, {{l, 7}, {LL, 7}}},
        {"no l keeps LL", {{L"LL", L"9"}}, {{l, 0}, {LL, 9}}},
        {"ee wins over e", {{L"ee", L"2"}, {L"e", L"5"}}, {{e, 2}}},
        {"n alone leaves nn 0", {{L"n", L"5"}}, {{nn, 0}}},
        {"nn", {{L"n", L"4"}, {L"nn", L"5"}}, {{nn, 5}}},
        {"M = 0: mm from m", {{L"M", L"0"}, {L"m", L"2"}, {L"mm", L"9"}}, {{mm, 2}}},
        {"M near 0: mm from m", {{L"M", L"-0.09"}, {L"m", L"2"}, {L"mm", L"9"}}, {{mm, 2}}},
        {"M = 1: mm from mm", {{L"M", L"1"}, {L"m", L"2"}, {L"mm", L"9"}}, {{mm, 9}}},
        {"M = 0.1: mm from mm", {{L"M", L"0.1"}, {L"m", L"2"}, {L"mm", L"9"}}, {{mm, 9}}},
        {"TC sets T", {{L"T", L"10"}, {L"TC", L"8"}}, {{T, 8}}},
        {"TC = 0 keeps T", {{L"T", L"10"}, {L"TC", L"0"}}, {{T, 10}}},
        {"EC sets E", {{L"E", L"5"}, {L"EC", L"7"}}, {{E, 7}}},
        {"EC = -1 keeps E", {{L"E", L"5"}, {L"EC", L"-1"}}, {{E, 5}}},
        {"LC shortens L and LL", {{L"L", L"40"}, {L"LL", L"100"}, {L"LC", L"30"}}, {{L, 30}, {LL, 90}}},
        {"LC lengthens", {{L"L", L"40"}, {L"LL", L"100"}, {L"LC", L"55"}}, {{L, 55}, {LL, 115}}},
        {"LC = 0 keeps L", {{L"L", L"40"}, {L"LL", L"100"}, {L"LC", L"0"}}, {{L, 40}, {LL, 100}}},
        {"LC works on LL from l", {{L"L", L"40"}, {L"l", L"60"}, {L"LC", L"30"}}, {{L, 30}, {LL, 50}}},
        {"BD, A = 25", {{L"A", L"25"}, {L"d", L"6"}, {L"BD", L"1"}}, {{d, 13.5}}},
        {"BD, A = 32", {{L"A", L"32"}, {L"d", L"6"}, {L"BD", L"1"}}, {{d, 16.5}}},
        {"BD, A = 38 over dd", {{L"A", L"38"}, {L"dd", L"4"}, {L"BD", L"1"}}, {{d, 20.5}}},
        {"BD, A = 30 keeps d", {{L"A", L"30"}, {L"d", L"6"}, {L"BD", L"1"}}, {{d, 6}}},
        {"BD, A = 32.0001 keeps d", {{L"A", L"32.0001"}, {L"d", L"6"}, {L"BD", L"1"}}, {{d, 6}}},
        {"BD = 0 is ordered but not above 0", {{L"A", L"32"}, {L"d", L"6"}, {L"BD", L"0"}}, {{d, 6}}},
    };
    for (const auto& c : cases) {
        // Each case reads into a fresh record, so no value carries over between cases.
        const ModelParam r = Intake(c.pairs);
        for (const auto& x : c.expect) EXPECT_EQ(r.*x.first, x.second) << c.what;
    }
}

// TC fills two fields: the dimension TCD and the alteration TC. Only an ordered TC also overwrites
// T and records its name.
TEST(TessalyIntake, KeyTCFeedsTheDimensionAndTheAlteration) {
    const ModelParam r = Intake({{L"T", L"10"}, {L"TC", L"8"}});
    EXPECT_EQ(r.TCD, 8);
    EXPECT_EQ(r.TC, 8);
    EXPECT_EQ(r.T, 8);
    EXPECT_EQ(AddNames(r), std::vector<std::wstring>{L"TC"});
    // Not ordered: the dimension still takes the value.
    const ModelParam n = Intake({{L"T", L"10"}, {L"TC", L"-1"}});
    EXPECT_EQ(n.TCD, -1);
    EXPECT_EQ(n.TC, -1);
    EXPECT_EQ(n.T, 10);
    EXPECT_EQ(n.addCount, 0);
}

TEST(TessalyIntake, OrderedAlterationsAreRecordedInArrivalOrder) {
    struct Case {
        const char* what;
        Pairs pairs;
        std::vector<std::wstring> names;
    };
    // A value counts as ordered above -0.5, so 0 and -0.49 qualify and -0.5 does not. Text that is
    // not a number reads as 0 and so counts as ordered. Keys are matched case by case, and text
    // keys never count as alterations.
    const Case cases[] = {
        {"none", {{L"D", L"5"}}, {}},
        {"MC = 0 is ordered", {{L"MC", L"0"}}, {L"MC"}},
        {"MC = -1 is not", {{L"MC", L"-1"}}, {}},
        {"-0.5 is not, -0.49 is", {{L"SC", L"-0.5"}, {L"YC", L"-0.49"}}, {L"YC"}},
        {"not a number reads 0: ordered", {{L"BD", L"x"}}, {L"BD"}},
        {"arrival order, not key order", {{L"BD", L"1"}, {L"EC", L"2"}, {L"MC", L"3"}}, {L"BD", L"EC", L"MC"}},
        {"twice is recorded twice", {{L"SC", L"1"}, {L"D", L"5"}, {L"SC", L"2"}}, {L"SC", L"SC"}},
        {"case-sensitive", {{L"sc", L"1"}, {L"Sc", L"1"}}, {}},
        {"text keys are not alterations", {{L"Char", L"1"}, {L"CS", L"201"}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(AddNames(Intake(c.pairs)), c.names) << c.what;

    // A second, unordered value does not undo the first.
    const ModelParam twice = Intake({{L"LC", L"30"}, {L"LC", L"-1"}, {L"L", L"40"}, {L"LL", L"100"}});
    EXPECT_EQ(twice.LC, 30);
    EXPECT_EQ(twice.L, 30);
    EXPECT_EQ(twice.LL, 90);
}

// Eight ordered alteration keys arrive, and MC comes twice. Only the first five names are kept,
// and the second MC falls past the limit.
TEST(TessalyIntake, FiveAlterationNamesAtMost) {
    const ModelParam r = Intake({{L"MC", L"1"}, {L"YC", L"2"}, {L"LC", L"3"}, {L"SC", L"4"},
                                 {L"TC", L"5"}, {L"EC", L"6"}, {L"BD", L"7"}, {L"MC", L"8"}});
    EXPECT_EQ(r.addCount, 5);
    EXPECT_EQ(AddNames(r), (std::vector<std::wstring>{L"MC", L"YC", L"LC", L"SC", L"TC"}));
    // The values beyond the fifth name are still set, and their rules apply.
    EXPECT_EQ(r.EC, 6);
    EXPECT_EQ(r.E, 6);
    EXPECT_EQ(r.BD, 7);
    EXPECT_EQ(r.MC, 8);
}

// For these series, LC is stored but does not move L or LL. For every other type, the same input
// gives L 30 and LL 90, as in DerivedValues.
TEST(TessalyIntake, SeriesThatApplyTheirOwnLength) {
    struct Case {
        const wchar_t* type;
        bool ownLength;
    };
    // The type must match a listed name exactly: no extra characters, no other case and no
    // trailing space. An empty type matches nothing.
    const Case cases[] = {
        {L"G-TARV", true},       {L"G-TARVQV", true},     {L"G-TARVU", true},
        {L"G-TARVUQV", true},    {L"G-TARVRQV", true},    {L"F-NI-PW70", true},
        {L"F-NI-PW140", true},   {L"F-NIQV-PW70", true},  {L"F-NIQV-PW140", true},
        {L"F-NIQVJ-PW70", true}, {L"F-NIQVJ-PW140", true}, {L"F-NIJ-PW70", true},
        {L"F-NIJ-PW140", true},  {L"F-NI-PW210", true},   {L"F-NIJ-PW210", true},
        {L"GAZEZ", true},        {L"G-GAZEZ", true},
        // Exact series names only; a longer or differently cased code is another series.
        {L"G-TARVX", false},     {L"g-tarv", false},      {L"F-NI-PW7", false},
        {L"G-TARV ", false},     {L"GAZE", false},        {L"", false},
        {L"GESK", false},
    };
    for (const auto& c : cases) {
        const ModelParam r = Intake({{L"Type", c.type}, {L"L", L"40"}, {L"LL", L"100"}, {L"LC", L"30"}});
        EXPECT_EQ(r.L, c.ownLength ? 40 : 30) << CString(c.type).utf8();
        EXPECT_EQ(r.LL, c.ownLength ? 100 : 90) << CString(c.type).utf8();
        EXPECT_EQ(r.LC, 30);
    }
}

// For a repeated key, the last value wins: CS ends 206 and D ends 6. Lowercase "cs" is a different
// key and is ignored. "35mm" reads as 35. ClassType and the colour values reach the record through
// the attribute arrays.
TEST(TessalyIntake, TextsAndAttributes) {
    const ModelParam r = Intake(
        {{L"Type", L"GESK"}, {L"Order", L"GESK13-40"}, {L"Char", L"a"}, {L"No", L"80S"},
         {L"Color", L"red"}, {L"SSS", L"s"}, {L"null1", L"n1"}, {L"null3", L"n3"},
         {L"null4", L"n4"}, {L"CS", L"204"}, {L"CS", L"206"}, {L"cs", L"999"},
         {L"D", L"5"}, {L"D", L"6"}, {L"W", L"35mm"}},
        {{L"ClassType", L"3"}, {L"ad_ColorR", L"255"}, {L"ad_ColorG", L"128"},
         {L"ad_ColorB", L"0"}, {L"ad_plan", L"2"}});
    EXPECT_EQ(r.Type, CString(L"GESK"));
    EXPECT_EQ(r.Order, CString(L"GESK13-40"));
    EXPECT_EQ(r.Char, CString(L"a"));
    EXPECT_EQ(r.No, CString(L"80S"));
    EXPECT_EQ(r.Color, CString(L"red"));
    EXPECT_EQ(r.SSS, CString(L"s"));
    EXPECT_EQ(r.null1, CString(L"n1"));
    EXPECT_EQ(r.null3, CString(L"n3"));
    EXPECT_EQ(r.null4, CString(L"n4"));
    EXPECT_EQ(r.CS, CString(L"206"));
    EXPECT_EQ(r.D, 6);
    EXPECT_EQ(r.W, 35);
    EXPECT_EQ(r.ClassType, 3);
    EXPECT_EQ(r.ad_ColorR, 255);
    EXPECT_EQ(r.ad_ColorG, 128);
    EXPECT_EQ(r.ad_ColorB, 0);
}

// Two names with one value throw. Once the values match, one attribute name with no attribute
// value throws as well.
TEST(TessalyIntake, MalformedArraysRaise) {
    CStringArray names, values, attrNames, attrValues;
    names.Add(L"D");
    names.Add(L"MC");
    values.Add(L"5");
    ModelParam rec;
    EXPECT_THROW(ReadTessalyInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    values.Add(L"1");
    attrNames.Add(L"ClassType");
    EXPECT_THROW(ReadTessalyInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    // TessalyUnusedKeys checks the same pairing and throws for two names with no values.
    EXPECT_THROW(TessalyUnusedKeys(names, CStringArray()), CInvalidArgException);
}

// TessalyUnusedKeys lists, in arrival order, the sent keys whose values never land in the record.
// These are the loser of each choice, such as n beside nn, m or mm according to M, d beside a
// positive dd, and T or E when TC or EC is ordered. It also lists unknown keys, including
// ClassType sent as a key instead of as an attribute.
TEST(TessalyIntake, SentKeysThatNeverReachTheRecord) {
    struct Case {
        Pairs pairs;
        std::vector<std::wstring> unused;
    };
    const Case cases[] = {
        {{{L"D", L"5"}, {L"Q", L"1"}, {L"TC", L"3"}, {L"emin", L"2"}}, {}},
        {{{L"n", L"5"}, {L"nn", L"4"}}, {L"n"}},
        {{{L"M", L"0"}, {L"m", L"2"}, {L"mm", L"9"}}, {L"mm"}},
        {{{L"M", L"1"}, {L"m", L"2"}, {L"mm", L"9"}}, {L"m"}},
        {{{L"dd", L"4"}, {L"d", L"6"}}, {L"d"}},
        {{{L"dd", L"0"}, {L"d", L"6"}}, {}},
        {{{L"ll", L"3"}, {L"l", L"7"}, {L"LL", L"9"}}, {L"l", L"LL"}},
        {{{L"ee", L"2"}, {L"e", L"5"}}, {L"e"}},
        {{{L"T", L"10"}, {L"TC", L"8"}, {L"E", L"5"}, {L"EC", L"7"}}, {L"T", L"E"}},
        {{{L"A", L"32"}, {L"d", L"6"}, {L"BD", L"1"}}, {L"d"}},
        {{{L"Char", L"a"}, {L"CS", L"201"}, {L"MC", L"-1"}, {L"SC", L"1"}, {L"Order", L"X"}}, {}},
        {{{L"zz", L"1"}, {L"ClassType", L"3"}, {L"cs", L"201"}}, {L"zz", L"ClassType", L"cs"}},
    };
    for (const auto& c : cases) {
        CStringArray names, values;
        for (const auto& p : c.pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
        std::vector<std::wstring> got;
        for (const auto& k : TessalyUnusedKeys(names, values)) got.push_back(k.wstr());
        // The first key of the case labels the failure.
        EXPECT_EQ(got, c.unused) << CString(c.pairs[0].first.c_str()).utf8();
    }
}
