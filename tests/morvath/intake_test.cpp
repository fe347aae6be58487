// The pin-point-gate-bushing intake: key table, alteration codes, derived
// values and attributes, observed on the record the build receives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MorvathIntake.h"
#include "../framework/cstring_print.h"

namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// This builds the four parallel arrays from the pairs in order and reads them into a fresh record.
// When asked for, notes receives the text ReadMorvathInput returns, such as reports of alteration
// codes beyond the cap.
ModelParam Intake(const Pairs& pairs, const Pairs& attrs = {}, CString* notes = nullptr) {
    CStringArray names, values, attrNames, attrValues;
    for (const auto& p : pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
    for (const auto& p : attrs) { attrNames.Add(p.first.c_str()); attrValues.Add(p.second.c_str()); }
    ModelParam rec;
    const CString n = ReadMorvathInput(names, values, attrNames, attrValues, rec);
    if (notes) *notes = n;
    return rec;
}

// Only the first addCount slots of add are listed, in order.
std::vector<std::wstring> AddCodes(const ModelParam& r) {
    std::vector<std::wstring> out;
    for (int i = 0; i < r.addCount; ++i) out.push_back(r.add[i].wstr());
    return out;
}

}  // namespace

// With no pairs, the alteration values start at -1, meaning not given, while LAC, LC and CC start
// at 0.
TEST(MorvathIntake, FreshRecord) {
    const ModelParam r = Intake({});
    EXPECT_EQ(r.ClassType, 0);
    EXPECT_EQ(r.addCount, 0);
    for (double v : {r.HC, r.TC, r.VC, r.BIR, r.BHR, r.CVC}) EXPECT_EQ(v, -1);
    for (double v : {r.LAC, r.LC, r.CC}) EXPECT_EQ(v, 0);
    EXPECT_EQ(r.T, 4);  // no head length given
    EXPECT_EQ(r.L, 0);
    EXPECT_EQ(r.ad_front_type, 0);
    EXPECT_EQ(r.ad_inner_type, 0);
    EXPECT_TRUE(r.Type.IsEmpty());
    EXPECT_TRUE(r.Order.IsEmpty());
    EXPECT_TRUE(r.Message.IsEmpty());
}

TEST(MorvathIntake, EveryDimensionKeyLandsInItsField) {
    const std::vector<std::pair<const wchar_t*, double ModelParam::*>> keys = {
        {L"A", &ModelParam::A},   {L"A1", &ModelParam::A1}, {L"A2", &ModelParam::A2},
        {L"B", &ModelParam::B},   {L"C", &ModelParam::C},   {L"D", &ModelParam::D},
        {L"D2", &ModelParam::D2}, {L"H", &ModelParam::H},   {L"G", &ModelParam::G},
        {L"K", &ModelParam::K},   {L"L", &ModelParam::L},   {L"P", &ModelParam::P},
        {L"R", &ModelParam::R},   {L"S", &ModelParam::S},   {L"T", &ModelParam::T},
        {L"V", &ModelParam::V},   {L"SR", &ModelParam::SR}, {L"LB", &ModelParam::LB},
        {L"LA", &ModelParam::LA},
    };
    Pairs pairs;
    // Each key gets a distinct value, from 10.5 for A up to 28.5 for LA, so two keys landing in
    // one field are caught. Halves are exact in binary and read back exactly from to_wstring's
    // decimals, so the exact comparison holds.
    for (size_t k = 0; k < keys.size(); ++k) pairs.push_back({keys[k].first, std::to_wstring(10.5 + k)});
    const ModelParam r = Intake(pairs);
    for (size_t k = 0; k < keys.size(); ++k)
        EXPECT_EQ(r.*keys[k].second, 10.5 + k) << CString(keys[k].first).utf8();
    // Case matters: "sr" and "l" are not keys of the table.
    const ModelParam c = Intake({{L"sr", L"3"}, {L"l", L"40"}, {L"D", L"5"}, {L"D", L"6"}});
    EXPECT_EQ(c.SR, 0);
    EXPECT_EQ(c.L, 0);
    EXPECT_EQ(c.D, 6);  // a key given twice keeps its last value
}

// Each case names the codes that must appear in add, in order, and the fields that must hold the
// given values afterwards.
TEST(MorvathIntake, AlterationCodes) {
    using F = double ModelParam::*;
    struct Case {
        const char* what;
        Pairs pairs;
        std::vector<std::wstring> listed;
        std::vector<std::pair<F, double>> fields;
    };
    const F BIR = &ModelParam::BIR, BHR = &ModelParam::BHR, CVC = &ModelParam::CVC,
            CC = &ModelParam::CC, LAC = &ModelParam::LAC, HC = &ModelParam::HC,
            TC = &ModelParam::TC, VC = &ModelParam::VC, LC = &ModelParam::LC;
    // A value counts as given only above -0.5, and one not given leaves the field at -1: BHR -0.5
    // stays -1. KC is listed even at 0. WKC and CC are listed, while LAC, HC, TC, VC and LC are
    // only stored. A repeat is listed again. Text that is not a number reads 0 and so counts as
    // given. A later -1 neither unlists CVC nor resets its 0.5. Unknown names such as PKV or VC2
    // touch nothing.
    const Case cases[] = {
        {"BIR 0.5 is stored and listed", {{L"BIR", L"0.5"}}, {L"BIR"}, {{BIR, 0.5}}},
        {"BIR -1 is as if absent", {{L"BIR", L"-1"}}, {}, {{BIR, -1}}},
        {"-0.5 is not given, -0.49 is", {{L"BHR", L"-0.5"}, {L"CVC", L"-0.49"}}, {L"CVC"},
         {{BHR, -1}, {CVC, -0.49}}},
        {"KC 0 is listed", {{L"KC", L"0"}}, {L"KC"}, {}},
        {"WKC and CC are listed", {{L"WKC", L"1"}, {L"CC", L"1"}}, {L"WKC", L"CC"}, {{CC, 1}}},
        {"LAC is stored, not listed", {{L"LAC", L"30"}}, {}, {{LAC, 30}}},
        {"HC, TC, VC, LC are stored, not listed",
         {{L"HC", L"0"}, {L"TC", L"6"}, {L"VC", L"3"}, {L"LC", L"20"}}, {},
         {{HC, 0}, {TC, 6}, {VC, 3}, {LC, 20}}},
        {"arrival order, twice is twice", {{L"KC", L"1"}, {L"BIR", L"1"}, {L"KC", L"1"}},
         {L"KC", L"BIR", L"KC"}, {{BIR, 1}}},
        {"not a number reads 0: given", {{L"BHR", L"x"}}, {L"BHR"}, {{BHR, 0}}},
        {"case-sensitive", {{L"kc", L"1"}, {L"Bir", L"1"}}, {}, {{BIR, -1}}},
        {"an unordered repeat does not undo", {{L"CVC", L"0.5"}, {L"CVC", L"-1"}}, {L"CVC"},
         {{CVC, 0.5}}},
        {"unknown code is a plain key", {{L"PKV", L"1"}, {L"VC2", L"1"}}, {}, {{VC, -1}}},
    };
    for (const auto& c : cases) {
        const ModelParam r = Intake(c.pairs);
        EXPECT_EQ(AddCodes(r), c.listed) << c.what;
        // Fields not named in a case are not checked.
        for (const auto& f : c.fields) EXPECT_EQ(r.*f.first, f.second) << c.what;
    }
}

// The cap is five listed codes. CC and the second KC arrive sixth and seventh, so each gets its
// own note, in arrival order and ended by ';'. CC's value is still stored.
TEST(MorvathIntake, FiveCodesAtMostTheRestIsReported) {
    CString notes;
    const ModelParam r = Intake({{L"BIR", L"1"}, {L"BHR", L"2"}, {L"CVC", L"0.3"}, {L"KC", L"1"},
                                 {L"WKC", L"1"}, {L"CC", L"1"}, {L"KC", L"1"}},
                                {}, &notes);
    EXPECT_EQ(AddCodes(r), (std::vector<std::wstring>{L"BIR", L"BHR", L"CVC", L"KC", L"WKC"}));
    EXPECT_EQ(r.CC, 1);  // the value is still kept
    EXPECT_EQ(notes, CString(L"Alteration CC not made: at most 5 alterations per part;"
                             L"Alteration KC not made: at most 5 alterations per part;"));
    // With one code there is no overflow, so the notes stay empty.
    CString none;
    Intake({{L"BIR", L"1"}}, {}, &none);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(MorvathIntake, DerivedValues) {
    using F = double ModelParam::*;
    struct Case {
        const char* what;
        Pairs pairs;
        std::vector<std::pair<F, double>> expect;
    };
    const F H = &ModelParam::H, L = &ModelParam::L, T = &ModelParam::T, V = &ModelParam::V;
    // T 0.05 falls to the default 4, while 0.1 stays. A TC above 0.1 replaces T (5 over 8, 6 over
    // the default), but TC 0.1 does not. HC 12 sets H whether it comes before or after H, so this
    // happens after all pairs are read. HC 0, LC 0.1 and VC -1 leave their fields alone. LAC
    // leaves LA unchanged at intake; the class 2 build writes LA later in the series tests.
    const Case cases[] = {
        {"no T: 4", {{L"L", L"30"}}, {{T, 4}}},
        {"T 0.05: 4", {{L"T", L"0.05"}}, {{T, 4}}},
        {"T 0.1 stays", {{L"T", L"0.1"}}, {{T, 0.1}}},
        {"T 0.05 with TC 6: 6", {{L"T", L"0.05"}, {L"TC", L"6"}}, {{T, 6}}},
        {"TC 0.1 is not above: default stays", {{L"TC", L"0.1"}}, {{T, 4}}},
        {"TC over T", {{L"T", L"8"}, {L"TC", L"5"}}, {{T, 5}}},
        {"HC 0 leaves H", {{L"H", L"10"}, {L"HC", L"0"}}, {{H, 10}}},
        {"HC 12 sets H", {{L"H", L"10"}, {L"HC", L"12"}}, {{H, 12}}},
        {"HC before H in the pairs", {{L"HC", L"12"}, {L"H", L"10"}}, {{H, 12}}},
        {"LC sets L", {{L"L", L"30"}, {L"LC", L"25.5"}}, {{L, 25.5}}},
        {"LC 0.1 leaves L", {{L"L", L"30"}, {L"LC", L"0.1"}}, {{L, 30}}},
        {"VC sets V", {{L"V", L"6"}, {L"VC", L"5"}}, {{V, 5}}},
        {"VC -1 leaves V", {{L"V", L"6"}, {L"VC", L"-1"}}, {{V, 6}}},
        {"LAC does not touch LA", {{L"LA", L"20"}, {L"LAC", L"30"}}, {{&ModelParam::LA, 20}}},
    };
    for (const auto& c : cases) {
        const ModelParam r = Intake(c.pairs);
        for (const auto& x : c.expect) EXPECT_EQ(r.*x.first, x.second) << c.what;
    }
}

TEST(MorvathIntake, TextsAndAttributes) {
    // ad_inner_type "2x" reads 2, and ad_ColorG keeps its half because colours are read as numbers
    // with fractions. The miscased ad_Front_type 9 does not override ad_front_type 4.
    const ModelParam r = Intake(
        {{L"Type", L"BHGS2A"}, {L"Order", L"BHGS8-30-P0.8"}, {L"D", L"8"}},
        {{L"ClassType", L"2"}, {L"ad_ColorR", L"255"}, {L"ad_ColorG", L"128.5"},
         {L"ad_ColorB", L"0"}, {L"ad_front_type", L"4"}, {L"ad_inner_type", L"2x"},
         {L"ad_plan", L"7"}, {L"ad_Front_type", L"9"}});
    EXPECT_EQ(r.Type, CString(L"BHGS2A"));
    EXPECT_EQ(r.Order, CString(L"BHGS8-30-P0.8"));
    EXPECT_EQ(r.D, 8);
    EXPECT_EQ(r.ClassType, 2);
    EXPECT_EQ(r.ad_ColorR, 255);
    EXPECT_EQ(r.ad_ColorG, 128.5);
    EXPECT_EQ(r.ad_ColorB, 0);
    EXPECT_EQ(r.ad_front_type, 4);
    EXPECT_EQ(r.ad_inner_type, 2);
    // Integer attributes read the integer prefix; attributes never enter the map.
    const ModelParam f = Intake({{L"ad_front_type", L"3"}}, {{L"ad_front_type", L"3.9"}});
    EXPECT_EQ(f.ad_front_type, 3);
    // An attribute with no leading digits reads 0, so ClassType "x" is the same as no class.
    const ModelParam g = Intake({}, {{L"ad_inner_type", L"abc"}, {L"ClassType", L"x"}});
    EXPECT_EQ(g.ad_inner_type, 0);
    EXPECT_EQ(g.ClassType, 0);
}

// Fewer values than names, or fewer attribute values than attribute names, throws
// CInvalidArgException, and MorvathUnusedKeys checks its arrays the same way.
TEST(MorvathIntake, MalformedArraysRaise) {
    CStringArray names, values, attrNames, attrValues;
    names.Add(L"D");
    names.Add(L"BIR");
    values.Add(L"5");
    ModelParam rec;
    EXPECT_THROW(ReadMorvathInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    values.Add(L"1");
    attrNames.Add(L"ClassType");
    EXPECT_THROW(ReadMorvathInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    EXPECT_THROW(MorvathUnusedKeys(names, CStringArray()), CInvalidArgException);
    // Extra values are ignored.
    CStringArray moreValues;
    moreValues.Add(L"5");
    moreValues.Add(L"1");
    moreValues.Add(L"9");
    ModelParam ok;
    // Values pair with names by index, so the third value 9 has no name and BIR still reads the
    // second value, 1.
    EXPECT_NO_THROW(ReadMorvathInput(names, moreValues, CStringArray(), CStringArray(), ok));
    EXPECT_EQ(ok.BIR, 1);
}

TEST(MorvathIntake, SentKeysThatNeverReachTheRecord) {
    struct Case {
        Pairs pairs;
        std::vector<std::wstring> unused;
    };
    // A key is unused when its value never reaches the record. That happens when an alteration
    // overrides it (H by HC 12, L by LC 25, T by TC 6, V by VC 4). It also happens when a default
    // replaces it (T 0 becomes 4) or when it is not in the table, as with attribute names sent as
    // pairs and miscased codes. Codes count as used whatever their value, BIR -1 and CC 0
    // included, and HC 0 leaves H used. Results keep the order sent.
    const Case cases[] = {
        {{{L"D", L"5"}, {L"LB", L"1"}, {L"SR", L"2"}, {L"T", L"6"}}, {}},
        {{{L"BIR", L"-1"}, {L"KC", L"1"}, {L"CC", L"0"}, {L"LAC", L"3"}, {L"Type", L"BHGS"}}, {}},
        {{{L"H", L"10"}, {L"HC", L"12"}, {L"L", L"30"}, {L"LC", L"25"}}, {L"H", L"L"}},
        {{{L"T", L"0"}}, {L"T"}},
        {{{L"T", L"8"}, {L"TC", L"6"}, {L"V", L"3"}, {L"VC", L"4"}}, {L"T", L"V"}},
        {{{L"H", L"10"}, {L"HC", L"0"}}, {}},
        {{{L"zz", L"1"}, {L"ClassType", L"3"}, {L"ad_front_type", L"1"}, {L"bir", L"1"}},
         {L"zz", L"ClassType", L"ad_front_type", L"bir"}},
    };
    for (const auto& c : cases) {
        CStringArray names, values;
        for (const auto& p : c.pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
        std::vector<std::wstring> got;
        for (const auto& k : MorvathUnusedKeys(names, values)) got.push_back(k.wstr());
        // Each case is traced by its first key.
        EXPECT_EQ(got, c.unused) << CString(c.pairs[0].first.c_str()).utf8();
    }
}
