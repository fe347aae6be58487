// The heating-item intake: key table, the long form of d, the lead-variant
// keys and attributes, observed on the record the build receives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HalvikIntake.h"
#include "../framework/cstring_print.h"

namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// Splits the pairs and the attributes into parallel name and value arrays and returns a fresh
// record filled by ReadHalvikInput.
ModelParam Intake(const Pairs& pairs, const Pairs& attrs = {}) {
    CStringArray names, values, attrNames, attrValues;
    for (const auto& p : pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
    for (const auto& p : attrs) { attrNames.Add(p.first.c_str()); attrValues.Add(p.second.c_str()); }
    ModelParam rec;
    ReadHalvikInput(names, values, attrNames, attrValues, rec);
    return rec;
}

}  // namespace

// With no pairs, every numeric field reads 0 except M4 and G4, which read -1, meaning no lead
// variant. The texts stay empty, and without a ClassType attribute the class is 0.
TEST(HalvikIntake, FreshRecordReadsZerosAndNoLeadVariant) {
    const ModelParam r = Intake({}, {{L"ClassType", L"2"}});
    EXPECT_EQ(r.ClassType, 2);
    for (double v : {r.t, r.dd, r.d, r.H, r.T, r.D, r.L, r.E, r.D1, r.A, r.B, r.M, r.L1, r.C, r.No})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(r.M4, -1);
    EXPECT_EQ(r.G4, -1);
    EXPECT_EQ(r.addCount, 0);
    EXPECT_TRUE(r.Type.IsEmpty());
    EXPECT_TRUE(r.Order.IsEmpty());
    EXPECT_TRUE(r.Message.IsEmpty());
    EXPECT_EQ(Intake({}).ClassType, 0);
}

TEST(HalvikIntake, EveryKeyLandsInItsField) {
    const std::vector<std::pair<const wchar_t*, double ModelParam::*>> keys = {
        {L"D", &ModelParam::D}, {L"D1", &ModelParam::D1}, {L"L", &ModelParam::L},
        {L"L1", &ModelParam::L1}, {L"B", &ModelParam::B}, {L"M", &ModelParam::M},
        {L"A", &ModelParam::A}, {L"E", &ModelParam::E}, {L"H", &ModelParam::H},
        {L"T", &ModelParam::T}, {L"C", &ModelParam::C}, {L"t", &ModelParam::t},
        {L"No", &ModelParam::No}, {L"d", &ModelParam::d},
    };
    Pairs pairs;
    // Each key gets its own value, -100 - k: D reads -100 and d, the 14th key, reads -113. A key
    // that lands in another field or is dropped then shows as a mismatch.
    for (size_t k = 0; k < keys.size(); ++k) pairs.push_back({keys[k].first, std::to_wstring(-100.0 - k)});
    const ModelParam r = Intake(pairs);
    for (size_t k = 0; k < keys.size(); ++k)
        EXPECT_EQ(r.*keys[k].second, -100.0 - k) << CString(keys[k].first).utf8();
    // Case matters, and keys of other plug-ins go nowhere.
    const ModelParam c = Intake({{L"t", L"2"}, {L"T", L"5"}, {L"l", L"9"}, {L"no", L"7"}, {L"D2", L"3"}});
    EXPECT_EQ(c.t, 2);
    EXPECT_EQ(c.T, 5);
    EXPECT_EQ(c.L, 0);
    EXPECT_EQ(c.No, 0);
    EXPECT_EQ(c.D, 0);
}

TEST(HalvikIntake, DerivedAndLeadVariantRules) {
    using F = double ModelParam::*;
    struct Case {
        const char* what;
        Pairs pairs;
        std::vector<std::pair<F, double>> expect;
    };
    const F d = &ModelParam::d, dd = &ModelParam::dd, M4 = &ModelParam::M4, G4 = &ModelParam::G4,
            D = &ModelParam::D;
    // d takes dd only when dd is above 0, whatever the pair order; a dd of 0 or below is stored
    // but leaves d alone. M4 and G4 take a value only above -0.5, so -0.49 is taken, -0.5 is not,
    // and a non-number reads 0 and is taken.
    const Case cases[] = {
        {"d alone", {{L"d", L"5"}}, {{d, 5}, {dd, 0}}},
        {"dd = 0 keeps d", {{L"d", L"5"}, {L"dd", L"0"}}, {{d, 5}}},
        {"dd above 0 wins", {{L"d", L"5"}, {L"dd", L"6"}}, {{d, 6}, {dd, 6}}},
        {"dd wins whatever the order", {{L"dd", L"6"}, {L"d", L"5"}}, {{d, 6}}},
        {"negative dd keeps d", {{L"d", L"5"}, {L"dd", L"-2"}}, {{d, 5}, {dd, -2}}},
        {"dd alone", {{L"dd", L"0.5"}}, {{d, 0.5}}},
        {"M4 = 0 is taken (not ordered)", {{L"M4", L"0"}}, {{M4, 0}, {G4, -1}}},
        {"M4 = -1 stays -1", {{L"M4", L"-1"}}, {{M4, -1}}},
        {"M4 = -0.5 is not taken", {{L"M4", L"-0.5"}}, {{M4, -1}}},
        {"M4 = -0.49 is taken", {{L"M4", L"-0.49"}}, {{M4, -0.49}}},
        {"G4 = 1", {{L"G4", L"1"}}, {{G4, 1}, {M4, -1}}},
        {"both", {{L"M4", L"2"}, {L"G4", L"1"}}, {{M4, 2}, {G4, 1}}},
        {"not a number reads 0: taken", {{L"G4", L"yes"}}, {{G4, 0}}},
        {"lower case is another key", {{L"m4", L"1"}, {L"g4", L"1"}}, {{M4, -1}, {G4, -1}}},
        {"last value taken above -0.5", {{L"M4", L"1"}, {L"M4", L"3"}}, {{M4, 3}}},
        // A later pair at -0.5 or below is not taken: the earlier value stays.
        {"later -1 leaves the earlier value", {{L"M4", L"1"}, {L"M4", L"-1"}}, {{M4, 1}}},
        {"a key given twice keeps its last value", {{L"D", L"5"}, {L"D", L"6"}}, {{D, 6}}},
        {"number followed by letters", {{L"D", L"12.5mm"}}, {{D, 12.5}}},
        {"letters only", {{L"D", L"abc"}}, {{D, 0}}},
        {"leading blanks", {{L"D", L"  8"}}, {{D, 8}}},
    };
    // Each case checks only the fields it lists. Numbers are read from their leading numeric part:
    // 12.5mm reads 12.5, abc reads 0 and leading blanks are skipped.
    for (const auto& c : cases) {
        const ModelParam r = Intake(c.pairs);
        for (const auto& x : c.expect) EXPECT_EQ(r.*x.first, x.second) << c.what;
    }
}

TEST(HalvikIntake, TextsAndAttributes) {
    const ModelParam r = Intake(
        {{L"Type", L"RUGIO"}, {L"Order", L"RUGIO10-100"}, {L"D", L"10"}},
        {{L"ClassType", L"18"}, {L"ad_ColorR", L"255"}, {L"ad_ColorG", L"128"},
         {L"ad_ColorB", L"0"}, {L"ad_plan", L"2"}, {L"ad_righttype", L"1"}, {L"D", L"99"}});
    EXPECT_EQ(r.Type, CString(L"RUGIO"));
    EXPECT_EQ(r.Order, CString(L"RUGIO10-100"));
    EXPECT_EQ(r.D, 10);  // attributes never enter the parameter map
    EXPECT_EQ(r.ClassType, 18);
    EXPECT_EQ(r.ad_ColorR, 255);
    EXPECT_EQ(r.ad_ColorG, 128);
    EXPECT_EQ(r.ad_ColorB, 0);
    // The key is case-sensitive; a number prefix is read as the class.
    EXPECT_EQ(Intake({}, {{L"classtype", L"2"}}).ClassType, 0);
    EXPECT_EQ(Intake({}, {{L"ClassType", L"13x"}}).ClassType, 13);
    // values longer than names: the extra values are ignored.
    CStringArray names, values, none;
    names.Add(L"D");
    values.Add(L"5");
    values.Add(L"7");
    ModelParam rec;
    // Extra values do not throw, while the reverse case, more names than values, does throw in
    // MalformedArraysRaise.
    ReadHalvikInput(names, values, none, none, rec);
    EXPECT_EQ(rec.D, 5);
}

// Fewer values than names throws. Once the values are padded, an attribute name without its value
// throws as well, and HalvikUnusedKeys throws on a names-values mismatch.
TEST(HalvikIntake, MalformedArraysRaise) {
    CStringArray names, values, attrNames, attrValues;
    names.Add(L"D");
    names.Add(L"M4");
    values.Add(L"5");
    ModelParam rec;
    EXPECT_THROW(ReadHalvikInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    values.Add(L"1");
    attrNames.Add(L"ClassType");
    EXPECT_THROW(ReadHalvikInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    EXPECT_THROW(HalvikUnusedKeys(names, CStringArray()), CInvalidArgException);
}

// HalvikUnusedKeys returns, in input order and case-sensitively, the sent keys that set no field.
// That covers d when a dd above 0 overrides it, and any key outside the table, ClassType included,
// since it is read only as an attribute. G4 at -1 still counts as used, and so does dd at 0.
TEST(HalvikIntake, SentKeysThatNeverReachTheRecord) {
    struct Case {
        Pairs pairs;
        std::vector<std::wstring> unused;
    };
    const Case cases[] = {
        {{{L"D", L"5"}, {L"No", L"8"}, {L"t", L"1"}, {L"Type", L"REI"}, {L"Order", L"X"}}, {}},
        {{{L"dd", L"6"}, {L"d", L"5"}}, {L"d"}},
        {{{L"dd", L"0"}, {L"d", L"5"}}, {}},
        {{{L"M4", L"1"}, {L"G4", L"-1"}}, {}},
        {{{L"W", L"1"}, {L"ClassType", L"2"}, {L"m4", L"1"}, {L"l", L"4"}},
         {L"W", L"ClassType", L"m4", L"l"}},
    };
    for (const auto& c : cases) {
        CStringArray names, values;
        for (const auto& p : c.pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
        std::vector<std::wstring> got;
        for (const auto& k : HalvikUnusedKeys(names, values)) got.push_back(k.wstr());
        // Each failure is labelled with the key of its case's first pair.
        EXPECT_EQ(got, c.unused) << CString(c.pairs[0].first.c_str()).utf8();
    }
}
