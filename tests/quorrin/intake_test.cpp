// The ejector and leader component intake: key table, alternate keys,
// ordered alterations, dimension changes and attributes, observed on the
// record the build receives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "QuorrinIntake.h"
#include "../framework/cstring_print.h"

namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// Builds four parallel arrays from the pairs and attributes in their given order and runs
// ReadQuorrinInput on a fresh ModelParam. The order matters: later tests depend on which duplicate
// comes last and on the order in which alterations are recorded.
ModelParam Intake(const Pairs& pairs, const Pairs& attrs = {}) {
    CStringArray names, values, attrNames, attrValues;
    for (const auto& p : pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
    for (const auto& p : attrs) { attrNames.Add(p.first.c_str()); attrValues.Add(p.second.c_str()); }
    ModelParam rec;
    ReadQuorrinInput(names, values, attrNames, attrValues, rec);
    return rec;
}

// Reads only the first addCount entries of add, so the names past the fifth, which go to
// addOverflow instead, never show up here.
std::vector<std::wstring> AddNames(const ModelParam& r) {
    std::vector<std::wstring> out;
    for (int i = 0; i < r.addCount; ++i) out.push_back(r.add[i].wstr());
    return out;
}

}  // namespace

// With no keys at all, the record shows its starting state: the -1 fields count as not ordered,
// the 0 fields hold nothing, and all texts are empty.
TEST(QuorrinIntake, FreshRecord) {
    const ModelParam r = Intake({});
    EXPECT_EQ(r.ClassType, 0);
    EXPECT_EQ(r.addCount, 0);
    // Each of these alteration fields starts at -1. The ordered-alteration cases below show that
    // -1 is read as not ordered, while 0 is ordered.
    for (double v : {r.HC, r.TC, r.LC, r.LKC, r.LKV, r.AVC, r.MC, r.CC, r.MMC, r.SC, r.KC, r.WKC,
                     r.HN, r.BTalt})
        EXPECT_EQ(v, -1);
    for (double v : {r.LMC, r.SOF, r.NCH, r.NM1, r.NM2, r.NM3, r.KF, r.WKF, r.L, r.d2, r.lEff})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(r.Char.IsEmpty());
    EXPECT_TRUE(r.Type.IsEmpty());
    EXPECT_TRUE(r.Order.IsEmpty());
    EXPECT_TRUE(r.addOverflow.IsEmpty());
}

// Each key gets its own value, -100 - k, so a key written into another key's field shows up as a
// mismatch. For example, "RT" at k = 1 sends -101.000000 and expects RT == -101.
TEST(QuorrinIntake, KeysLandInTheirFields) {
    // Every key read into the field of its own name, each with its own value;
    // no rule touches them at these values.
    const std::vector<std::pair<const wchar_t*, double ModelParam::*>> keys = {
        {L"J", &ModelParam::J},   {L"RT", &ModelParam::RT}, {L"tt", &ModelParam::tt},
        {L"No", &ModelParam::No}, {L"Q", &ModelParam::Q},   {L"BL", &ModelParam::BL},
        {L"J1", &ModelParam::J1}, {L"T1", &ModelParam::T1}, {L"dd", &ModelParam::dd},
        {L"t1", &ModelParam::t1}, {L"t2", &ModelParam::t2}, {L"dd1", &ModelParam::dd1},
        {L"H", &ModelParam::H},   {L"T", &ModelParam::T},   {L"D", &ModelParam::D},
        {L"L", &ModelParam::L},   {L"PL", &ModelParam::PL}, {L"l", &ModelParam::l},
        {L"R", &ModelParam::R},   {L"RL", &ModelParam::RL}, {L"ll", &ModelParam::ll},
        {L"Y", &ModelParam::Y},   {L"E", &ModelParam::E},   {L"F", &ModelParam::F},
        {L"D1", &ModelParam::D1}, {L"D3", &ModelParam::D3}, {L"D4", &ModelParam::D4},
        {L"V", &ModelParam::V},   {L"P", &ModelParam::P},   {L"PD", &ModelParam::PD},
        {L"A", &ModelParam::A},   {L"B", &ModelParam::B},   {L"S", &ModelParam::S},
        {L"G", &ModelParam::G},   {L"DD", &ModelParam::DD}, {L"WL", &ModelParam::WL},
        {L"M", &ModelParam::M},   {L"W", &ModelParam::W},   {L"LS", &ModelParam::LS},
        {L"L1", &ModelParam::L1}, {L"l1", &ModelParam::l1}, {L"l2", &ModelParam::l2},
        {L"l3", &ModelParam::l3}, {L"L2", &ModelParam::L2}, {L"C", &ModelParam::C},
        {L"GC", &ModelParam::GC}, {L"N", &ModelParam::N},   {L"CT", &ModelParam::CT},
        {L"P1", &ModelParam::P1}, {L"K", &ModelParam::K},
    };
    Pairs pairs;
    // std::to_wstring gives six decimals. These values are whole numbers, so they read back
    // exactly and EXPECT_EQ can compare them.
    for (size_t k = 0; k < keys.size(); ++k)
        pairs.push_back({keys[k].first, std::to_wstring(-100.0 - k)});
    const ModelParam r = Intake(pairs);
    for (size_t k = 0; k < keys.size(); ++k)
        EXPECT_EQ(r.*keys[k].second, -100.0 - k) << CString(keys[k].first).utf8();
    // Case matters: "l" and "L", "d2" and "D2" are different keys.
    const ModelParam c = Intake({{L"l", L"3"}, {L"L", L"40"}, {L"d2", L"5"}, {L"D2", L"0"}});
    // Sent together, the four keys keep separate values. D2 = 0 also lets d2 keep its own value
    // rather than take one from dd2.
    EXPECT_EQ(c.l, 3);
    EXPECT_EQ(c.L, 40);
    EXPECT_EQ(c.d2, 5);
    EXPECT_EQ(c.D2, 0);
}

// Each case checks only the fields it lists. Alternate keys win when positive; zero or negative
// values fall back to the plain key.
TEST(QuorrinIntake, AlternateKeysAndDimensionChanges) {
    using F = double ModelParam::*;
    struct Case {
        const char* what;
        Pairs pairs;
        std::vector<std::pair<F, double>> expect;
    };
    // Member pointers that shorten the expected values in the table below.
    const F d = &ModelParam::d, t = &ModelParam::t, d1 = &ModelParam::d1, d2 = &ModelParam::d2,
            lEff = &ModelParam::lEff, ll1 = &ModelParam::ll1, ll2 = &ModelParam::ll2,
            ll3 = &ModelParam::ll3, L = &ModelParam::L, H = &ModelParam::H, T = &ModelParam::T,
            BT = &ModelParam::BT, BTalt = &ModelParam::BTalt, LC = &ModelParam::LC;
    // In the D2 cases, D2 of 0 or 0.09 keeps d2 = 5, while 0.1, 12 and -12 switch to dd2. A
    // missing dd2 gives 0, as in the -12 case. With D2 absent, d2 = 0.009 counts as no d2 and dd2
    // is used.
    const Case cases[] = {
        {"dd wins over d", {{L"d", L"6"}, {L"dd", L"8"}}, {{d, 8}}},
        {"dd = 0 keeps d", {{L"d", L"6"}, {L"dd", L"0"}}, {{d, 6}}},
        {"negative dd keeps d", {{L"d", L"6"}, {L"dd", L"-2"}}, {{d, 6}}},
        {"tt wins over t", {{L"t", L"3"}, {L"tt", L"4"}}, {{t, 4}}},
        {"tt = 0 keeps t", {{L"t", L"3"}, {L"tt", L"0"}}, {{t, 3}}},
        {"dd1 wins over d1", {{L"d1", L"5"}, {L"dd1", L"7"}}, {{d1, 7}}},
        {"dd1 = 0 keeps d1", {{L"d1", L"5"}}, {{d1, 5}}},
        {"ll wins over l", {{L"l", L"20"}, {L"ll", L"30"}}, {{lEff, 30}}},
        {"l alone", {{L"l", L"20"}}, {{lEff, 20}}},
        {"ll alone", {{L"ll", L"30"}}, {{lEff, 30}}},
        {"negative l is no l", {{L"l", L"-5"}}, {{lEff, 0}}},
        {"l1 wins over ll1", {{L"ll1", L"4"}, {L"l1", L"9"}}, {{ll1, 9}}},
        {"l1 = 0 keeps ll1", {{L"ll1", L"4"}, {L"l1", L"0"}}, {{ll1, 4}}},
        {"l2 and l3 likewise", {{L"ll2", L"4"}, {L"l2", L"9"}, {L"ll3", L"6"}}, {{ll2, 9}, {ll3, 6}}},
        {"D2 = 0: d2 from d2", {{L"D2", L"0"}, {L"d2", L"5"}, {L"dd2", L"9"}}, {{d2, 5}}},
        {"D2 = 0, d2 = 0: from dd2", {{L"D2", L"0"}, {L"d2", L"0"}, {L"dd2", L"7"}}, {{d2, 7}}},
        {"D2 = 0, d2 = 0.009: from dd2", {{L"d2", L"0.009"}, {L"dd2", L"7"}}, {{d2, 7}}},
        {"D2 = 0.09: d2 from d2", {{L"D2", L"0.09"}, {L"d2", L"5"}, {L"dd2", L"9"}}, {{d2, 5}}},
        {"D2 = 0.1: d2 from dd2", {{L"D2", L"0.1"}, {L"d2", L"5"}, {L"dd2", L"9"}}, {{d2, 9}}},
        {"D2 = 12: d2 from dd2", {{L"D2", L"12"}, {L"d2", L"5"}, {L"dd2", L"9"}}, {{d2, 9}}},
        {"D2 = -12: d2 from dd2", {{L"D2", L"-12"}, {L"d2", L"5"}}, {{d2, 0}}},
        {"LC replaces L", {{L"L", L"100"}, {L"LC", L"150"}}, {{L, 150}, {LC, 150}}},
        {"LC = 0 is ordered but keeps L", {{L"L", L"100"}, {L"LC", L"0"}}, {{L, 100}, {LC, 0}}},
        {"LC = -1 keeps L", {{L"L", L"100"}, {L"LC", L"-1"}}, {{L, 100}, {LC, -1}}},
        {"HC replaces H", {{L"H", L"13"}, {L"HC", L"11"}}, {{H, 11}}},
        {"TC replaces T", {{L"T", L"5"}, {L"TC", L"4"}}, {{T, 4}}},
        {"TC before T in the arrays", {{L"TC", L"4"}, {L"T", L"5"}}, {{T, 4}}},
        {"BT feeds the dimension and the alteration", {{L"BT", L"6"}}, {{BT, 6}, {BTalt, 6}}},
        {"BT = -1 is a dimension only", {{L"BT", L"-1"}}, {{BT, -1}, {BTalt, -1}}},
    };
    // Every case reads a fresh record, so no case sees fields left by an earlier one.
    for (const auto& c : cases) {
        const ModelParam r = Intake(c.pairs);
        for (const auto& x : c.expect) EXPECT_EQ(r.*x.first, x.second) << c.what;
    }
}

TEST(QuorrinIntake, OrderedAlterationsAreRecordedInArrivalOrder) {
    struct Case {
        const char* what;
        Pairs pairs;
        std::vector<std::wstring> names;
    };
    // The ordered test works out as follows. -0.5 is not ordered, but -0.49 is. A value that is
    // not a number reads 0 and so counts as ordered. A key sent twice is recorded twice. Keys are
    // matched by exact case.
    const Case cases[] = {
        {"none", {{L"D", L"5"}}, {}},
        {"MC = 0 is ordered", {{L"MC", L"0"}}, {L"MC"}},
        {"MC = -1 is not", {{L"MC", L"-1"}}, {}},
        {"-0.5 is not, -0.49 is", {{L"SC", L"-0.5"}, {L"KC", L"-0.49"}}, {L"KC"}},
        {"not a number reads 0: ordered", {{L"SOF", L"x"}}, {L"SOF"}},
        {"LC is recorded", {{L"L", L"100"}, {L"LC", L"150"}}, {L"LC"}},
        {"BT is recorded", {{L"BT", L"6"}}, {L"BT"}},
        {"arrival order, not key order", {{L"WKF", L"1"}, {L"AVC", L"2"}, {L"NM3", L"3"}},
         {L"WKF", L"AVC", L"NM3"}},
        {"twice is recorded twice", {{L"KC", L"1"}, {L"D", L"5"}, {L"KC", L"2"}}, {L"KC", L"KC"}},
        {"case-sensitive", {{L"mc", L"1"}, {L"Mc", L"1"}, {L"bt", L"1"}}, {}},
        {"texts are not alterations", {{L"Char", L"1"}, {L"Type", L"1"}, {L"Order", L"1"}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(AddNames(Intake(c.pairs)), c.names) << c.what;

    // Every alteration key lands in its field.
    const std::vector<std::pair<const wchar_t*, double ModelParam::*>> keys = {
        {L"HC", &ModelParam::HC},   {L"TC", &ModelParam::TC},   {L"LC", &ModelParam::LC},
        {L"LKC", &ModelParam::LKC}, {L"LKV", &ModelParam::LKV}, {L"AVC", &ModelParam::AVC},
        {L"MC", &ModelParam::MC},   {L"CC", &ModelParam::CC},   {L"MMC", &ModelParam::MMC},
        {L"SC", &ModelParam::SC},   {L"KC", &ModelParam::KC},   {L"WKC", &ModelParam::WKC},
        {L"HN", &ModelParam::HN},   {L"LMC", &ModelParam::LMC}, {L"SOF", &ModelParam::SOF},
        {L"NCH", &ModelParam::NCH}, {L"NM1", &ModelParam::NM1}, {L"NM2", &ModelParam::NM2},
        {L"NM3", &ModelParam::NM3}, {L"KF", &ModelParam::KF},   {L"WKF", &ModelParam::WKF},
        {L"BT", &ModelParam::BTalt},
    };
    // Each alteration key is sent alone with k + 0.5 (HC gets 0.5, TC gets 1.5, and so on). The
    // test checks both its field and that the add list holds that one name. "BT" lands in BTalt.
    for (size_t k = 0; k < keys.size(); ++k) {
        const ModelParam r = Intake({{keys[k].first, std::to_wstring(k + 0.5)}});
        EXPECT_EQ(r.*keys[k].second, k + 0.5) << CString(keys[k].first).utf8();
        EXPECT_EQ(AddNames(r), std::vector<std::wstring>{keys[k].first});
    }

    // A later unordered value does not undo an ordered one.
    const ModelParam twice = Intake({{L"LC", L"150"}, {L"LC", L"-1"}, {L"L", L"100"}});
    EXPECT_EQ(twice.LC, 150);
    // L = 100 arrives after LC, yet L still ends as 150. The second LC of -1 neither clears LC nor
    // stops it from replacing L.
    EXPECT_EQ(twice.L, 150);
}

// Eight ordered keys are sent in arrival order. The add list keeps the first five.
TEST(QuorrinIntake, FiveAlterationNamesAtMostAndTheRestIsReported) {
    const ModelParam r = Intake({{L"MC", L"1"}, {L"CC", L"2"}, {L"KC", L"3"}, {L"SC", L"4"},
                                 {L"AVC", L"5"}, {L"LC", L"150"}, {L"SOF", L"30"}, {L"WKF", L"2"}});
    // The five names come out in arrival order, matching the add list in the test before.
    EXPECT_EQ(AddNames(r), (std::vector<std::wstring>{L"MC", L"CC", L"KC", L"SC", L"AVC"}));
    // Values beyond the fifth name are still set and the length change applies.
    EXPECT_EQ(r.LC, 150);
    EXPECT_EQ(r.L, 150);
    EXPECT_EQ(r.SOF, 30);
    EXPECT_EQ(r.WKF, 2);
    // The cuts that cannot be machined are named; the length change is not.
    EXPECT_EQ(r.addOverflow, CString(L"SOF is not machined: five alterations at most;"
                                     L"WKF is not machined: five alterations at most;"));
}

// A text or dimension sent twice keeps its last value ("x y", 6). "35mm" reads as 35 and "abc" as
// 0. The attributes come from the second pair of arrays.
TEST(QuorrinIntake, TextsAndAttributes) {
    const ModelParam r = Intake(
        {{L"Type", L"WIRA"}, {L"Order", L"WIRA10-100"}, {L"Char", L"abc"}, {L"Char", L"x y"},
         {L"D", L"5"}, {L"D", L"6"}, {L"L", L"35mm"}, {L"M", L"abc"}},
        {{L"ClassType", L"3"}, {L"ad_ColorR", L"255"}, {L"ad_ColorG", L"128"},
         {L"ad_ColorB", L"0"}, {L"ad_plan", L"2"}});
    EXPECT_EQ(r.Type, CString(L"WIRA"));
    EXPECT_EQ(r.Order, CString(L"WIRA10-100"));
    EXPECT_EQ(r.Char, CString(L"x y"));
    EXPECT_EQ(r.D, 6);
    EXPECT_EQ(r.L, 35);
    EXPECT_EQ(r.M, 0);
    EXPECT_EQ(r.ClassType, 3);
    EXPECT_EQ(r.ad_ColorR, 255);
    EXPECT_EQ(r.ad_ColorG, 128);
    EXPECT_EQ(r.ad_ColorB, 0);
    // A lower-case attribute key is another key.
    EXPECT_EQ(Intake({}, {{L"classtype", L"3"}}).ClassType, 0);
}

// Two names with only one value make ReadQuorrinInput throw. Once the values match, one attribute
// name without a value throws again. QuorrinUnusedKeys also throws when names outnumber values.
TEST(QuorrinIntake, MalformedArraysRaise) {
    CStringArray names, values, attrNames, attrValues;
    names.Add(L"D");
    names.Add(L"MC");
    values.Add(L"5");
    ModelParam rec;
    // rec is reused across the calls. Only the exception is checked here, not what rec holds.
    EXPECT_THROW(ReadQuorrinInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    values.Add(L"1");
    attrNames.Add(L"ClassType");
    EXPECT_THROW(ReadQuorrinInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    EXPECT_THROW(QuorrinUnusedKeys(names, CStringArray()), CInvalidArgException);
    // Longer values are fine.
    values.Add(L"7");
    attrValues.Add(L"1");
    EXPECT_NO_THROW(ReadQuorrinInput(names, values, attrNames, attrValues, rec));
}

// QuorrinUnusedKeys reports, in arrival order, the keys that were sent but whose values the record
// does not take. Examples are d beaten by a positive dd, L replaced by LC, and the d2/dd2 pair not
// chosen by D2. Unknown names, ClassType sent as a key rather than an attribute, and the field
// name lEff are reported too.
TEST(QuorrinIntake, SentKeysThatNeverReachTheRecord) {
    struct Case {
        Pairs pairs;
        std::vector<std::wstring> unused;
    };
    const Case cases[] = {
        {{{L"D", L"5"}, {L"No", L"1"}, {L"BT", L"3"}, {L"K", L"2"}}, {}},
        {{{L"d", L"6"}, {L"dd", L"8"}}, {L"d"}},
        {{{L"d", L"6"}, {L"dd", L"0"}}, {}},
        {{{L"t", L"3"}, {L"tt", L"4"}, {L"d1", L"5"}, {L"dd1", L"7"}}, {L"t", L"d1"}},
        {{{L"l", L"20"}, {L"ll", L"30"}}, {}},
        {{{L"ll1", L"4"}, {L"l1", L"9"}, {L"ll2", L"4"}, {L"ll3", L"6"}}, {L"ll1"}},
        {{{L"D2", L"0"}, {L"d2", L"5"}, {L"dd2", L"9"}}, {L"dd2"}},
        {{{L"D2", L"12"}, {L"d2", L"5"}, {L"dd2", L"9"}}, {L"d2"}},
        {{{L"L", L"100"}, {L"LC", L"150"}, {L"H", L"1"}, {L"HC", L"-1"}}, {L"L"}},
        {{{L"T", L"5"}, {L"TC", L"4"}, {L"H", L"13"}, {L"HC", L"11"}}, {L"T", L"H"}},
        {{{L"Char", L"a"}, {L"MC", L"-1"}, {L"SOF", L"30"}, {L"Order", L"X"}, {L"Type", L"Y"}}, {}},
        {{{L"zz", L"1"}, {L"ClassType", L"3"}, {L"lEff", L"3"}, {L"dd3", L"1"}},
         {L"zz", L"ClassType", L"lEff", L"dd3"}},
    };
    for (const auto& c : cases) {
        CStringArray names, values;
        for (const auto& p : c.pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
        std::vector<std::wstring> got;
        for (const auto& k : QuorrinUnusedKeys(names, values)) got.push_back(k.wstr());
        // Each case is labelled by its first key.
        EXPECT_EQ(got, c.unused) << CString(c.pairs[0].first.c_str()).utf8();
    }
}
