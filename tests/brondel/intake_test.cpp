// The sprue-bushing intake: key table, alternate keys, alteration defaults,
// runner merges and attributes, observed on the record the build receives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BrondelIntake.h"
#include "../framework/cstring_print.h"

namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;
using F = double ModelParam::*;

// Builds four parallel arrays from the pairs, name k beside value k, runs ReadBrondelInput into a
// default-constructed record and returns that record. Attributes default to none, so ClassType and
// the colours keep their record defaults unless the caller passes them.
ModelParam Intake(const Pairs& pairs, const Pairs& attrs = {}) {
    CStringArray names, values, attrNames, attrValues;
    for (const auto& p : pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
    for (const auto& p : attrs) { attrNames.Add(p.first.c_str()); attrValues.Add(p.second.c_str()); }
    ModelParam rec;
    ReadBrondelInput(names, values, attrNames, attrValues, rec);
    return rec;
}

// Every alteration that reads -1 when it is not sent.
const F kNotOrdered[] = {
    &ModelParam::BC,  &ModelParam::BN,  &ModelParam::NC,  &ModelParam::KP,  &ModelParam::KC,
    &ModelParam::WKC, &ModelParam::ZC,  &ModelParam::RC,  &ModelParam::FC,  &ModelParam::LC,
    &ModelParam::TFC, &ModelParam::AIW, &ModelParam::AHW, &ModelParam::AXW, &ModelParam::ATW,
    &ModelParam::AJW, &ModelParam::ALW, &ModelParam::APW, &ModelParam::AKW, &ModelParam::AEW,
    &ModelParam::AUW, &ModelParam::ACW, &ModelParam::BIR, &ModelParam::BHR, &ModelParam::BXR,
    &ModelParam::BTR, &ModelParam::BJR, &ModelParam::BLR, &ModelParam::BPR, &ModelParam::BKR,
    &ModelParam::BER, &ModelParam::BUR, &ModelParam::BCR, &ModelParam::CIQ, &ModelParam::CHQ,
    &ModelParam::CXQ, &ModelParam::CTQ, &ModelParam::CJQ, &ModelParam::CLQ, &ModelParam::CPQ,
    &ModelParam::CKQ, &ModelParam::CEQ, &ModelParam::CUQ, &ModelParam::CCQ,
};

}  // namespace

// With no keys at all, the intake leaves every listed alteration at -1 and puts its own default
// into each zero alteration. For example, U reads 5 and W reads 3 with runner depth t2 at 2.5.
TEST(BrondelIntake, NothingSent) {
    const ModelParam r = Intake({});
    for (F f : kNotOrdered) EXPECT_EQ(r.*f, -1);
    EXPECT_EQ(r.U, 5);
    EXPECT_EQ(r.S2, 0);
    EXPECT_EQ(r.T2, 2);
    EXPECT_EQ(r.GC, 10);
    EXPECT_EQ(r.W, 3);
    EXPECT_EQ(r.t2, 2.5);
    EXPECT_EQ(r.R2, 1);
    EXPECT_EQ(r.Qh, 1);
    for (double v : {r.CC, r.J1, r.J2, r.K1, r.K2, r.D, r.T_, r.t, r.d, r.R}) EXPECT_EQ(v, 0);
    EXPECT_EQ(r.ClassType, 0);
    EXPECT_EQ(r.addCount, 0);
    EXPECT_TRUE(r.Char.IsEmpty());
    EXPECT_TRUE(r.Type.IsEmpty());
    EXPECT_TRUE(r.Message.IsEmpty());
    // A record made without the intake starts where the intake of nothing ends.
    const ModelParam fresh;
    // A record made by the constructor alone also matches the sent-nothing state, so these
    // defaults hold whether or not ReadBrondelInput has run.
    for (F f : kNotOrdered) EXPECT_EQ(fresh.*f, -1);
    for (F f : {&ModelParam::U, &ModelParam::S2, &ModelParam::T2, &ModelParam::GC, &ModelParam::W,
                &ModelParam::t2, &ModelParam::R2, &ModelParam::Qh})
        EXPECT_EQ(fresh.*f, r.*f);
}

// Each key gets its own value, 100 + its index, so a key that lands in the wrong field shows as a
// wrong number. D (103), D1 (104), D2 (105) and T_ (117) are sent nonzero, so the long keys dd,
// dd1, dd2 and tt are the ones read: d gets 124 and t gets 127.
TEST(BrondelIntake, KeysLandInTheirFields) {
    const std::vector<std::pair<const wchar_t*, F>> keys = {
        {L"A", &ModelParam::A},   {L"B", &ModelParam::B},   {L"CW", &ModelParam::CW},
        {L"D", &ModelParam::D},   {L"D1", &ModelParam::D1}, {L"D2", &ModelParam::D2},
        {L"F", &ModelParam::F},   {L"G", &ModelParam::G},   {L"H", &ModelParam::H},
        {L"L", &ModelParam::L},   {L"M", &ModelParam::M},   {L"N", &ModelParam::N},
        {L"P", &ModelParam::P},   {L"P1", &ModelParam::P1}, {L"Q", &ModelParam::Q},
        {L"R", &ModelParam::R},   {L"S", &ModelParam::S},   {L"T_", &ModelParam::T_},
        {L"V", &ModelParam::V},   {L"SR", &ModelParam::SR}, {L"X", &ModelParam::X},
        {L"Y", &ModelParam::Y},   {L"t1", &ModelParam::t1}, {L"null2", &ModelParam::null2},
        {L"dd", &ModelParam::d},  {L"dd1", &ModelParam::d1}, {L"dd2", &ModelParam::d2},
        {L"tt", &ModelParam::t},  {L"CC", &ModelParam::CC}, {L"J1", &ModelParam::J1},
        {L"J2", &ModelParam::J2}, {L"K1", &ModelParam::K1}, {L"K2", &ModelParam::K2},
        {L"KP", &ModelParam::KP}, {L"WKC", &ModelParam::WKC}, {L"TFC", &ModelParam::TFC},
        {L"BPR", &ModelParam::BPR}, {L"CUQ", &ModelParam::CUQ}, {L"ACW", &ModelParam::ACW},
    };
    Pairs pairs;
    // std::to_wstring of a double writes six decimals, e.g. "100.000000", so the intake must parse
    // the full decimal form.
    for (size_t k = 0; k < keys.size(); ++k) pairs.push_back({keys[k].first, std::to_wstring(100.0 + k)});
    const ModelParam r = Intake(pairs);
    for (size_t k = 0; k < keys.size(); ++k)
        EXPECT_EQ(r.*keys[k].second, 100.0 + k) << CString(keys[k].first).utf8();
    // Case matters: "t" and "T", "d" and "D" are different keys.
    const ModelParam c = Intake({{L"t", L"3"}, {L"T", L"12"}, {L"T_", L"10"}, {L"tt", L"4"},
                                 {L"d", L"6"}, {L"D", L"0"}});
    // T_ = 10 is sent, so t comes from "tt" (4) and not from "t" (3).
    EXPECT_EQ(c.t, 4);
    EXPECT_EQ(c.T_, 10);
    // "T" (12) still fills T2 while T_ keeps its own 10, so one key can feed one field while a
    // second key fills a different one.
    EXPECT_EQ(c.T2, 12);
    EXPECT_EQ(c.d, 6);
}

// Each case sends its pairs to a fresh intake and checks only the fields it lists; all other
// fields go unchecked. The D cases bracket the cut for the small holes: 0.009 reads as no diameter
// (d from "d"), while 0.01 and -20 count as given (d from "dd"). Among the runner widths, 3.05 and
// 7.95 count as the standard 3 and 8 (depths 2.5 and 5.5), but 10.15 is too far from 10 and keeps
// "t".
TEST(BrondelIntake, AlternatesDefaultsAndMerges) {
    struct Case {
        const char* what;
        Pairs pairs;
        std::vector<std::pair<F, double>> expect;
    };
    // Short local names for the member pointers, so each expectation in the table reads as {field,
    // value}.
    const F d = &ModelParam::d, d1 = &ModelParam::d1, d2 = &ModelParam::d2, t = &ModelParam::t,
            t2 = &ModelParam::t2, T_ = &ModelParam::T_, T2 = &ModelParam::T2, S2 = &ModelParam::S2,
            W = &ModelParam::W, GC = &ModelParam::GC, R2 = &ModelParam::R2, R = &ModelParam::R,
            Qh = &ModelParam::Qh, U = &ModelParam::U, BC = &ModelParam::BC, AHW = &ModelParam::AHW;
    // Ordered widths, radii and U widths win in a fixed order, not in the order they are sent. For
    // example, AHW sent before AIW still loses to AIW, and a value of -2 counts as not ordered.
    const Case cases[] = {
        // Small holes from the long keys once their diameter is given.
        {"D = 0: d", {{L"D", L"0"}, {L"d", L"6"}, {L"dd", L"9"}}, {{d, 6}}},
        {"D = 20: dd", {{L"D", L"20"}, {L"d", L"6"}, {L"dd", L"9"}}, {{d, 9}}},
        {"D = 0.009: d", {{L"D", L"0.009"}, {L"d", L"6"}, {L"dd", L"9"}}, {{d, 6}}},
        {"D = 0.01: dd", {{L"D", L"0.01"}, {L"d", L"6"}, {L"dd", L"9"}}, {{d, 9}}},
        {"D = -20: dd", {{L"D", L"-20"}, {L"d", L"6"}, {L"dd", L"9"}}, {{d, 9}}},
        {"D set, no dd: 0", {{L"D", L"20"}, {L"d", L"6"}}, {{d, 0}}},
        {"D1 picks d1", {{L"D1", L"13"}, {L"d1", L"2"}, {L"dd1", L"3"}, {L"d2", L"4"}}, {{d1, 3}, {d2, 4}}},
        {"D2 picks d2", {{L"D2", L"13"}, {L"d2", L"2"}, {L"dd2", L"5"}, {L"d1", L"4"}}, {{d2, 5}, {d1, 4}}},
        // Flange thickness: "T_", else "T"; the extension bushings keep "T_"
        // as sent, the nozzle bushings take "T".
        {"T_ tiny: T", {{L"T_", L"0.0005"}, {L"T", L"12"}}, {{T_, 12}, {T2, 12}}},
        {"T_ negative: T", {{L"T_", L"-3"}, {L"T", L"12"}}, {{T_, 12}}},
        {"T_ given", {{L"T_", L"10"}, {L"T", L"12"}}, {{T_, 10}, {T2, 12}}},
        {"KBR keeps T_", {{L"Type", L"KBR"}, {L"T_", L"0.0005"}, {L"T", L"12"}}, {{T_, 0.0005}}},
        {"KBKL keeps T_", {{L"Type", L"KBKL"}, {L"T", L"12"}}, {{T_, 0}}},
        {"KBIL takes T", {{L"Type", L"KBIL"}, {L"T_", L"0.0005"}, {L"T", L"12"}}, {{T_, 12}}},
        {"KBIR takes T", {{L"Type", L"KBIR"}, {L"T_", L"8"}, {L"T", L"12"}}, {{T_, 12}}},
        {"longer code is another series", {{L"Type", L"KBR-20"}, {L"T_", L"0.0005"}, {L"T", L"12"}}, {{T_, 12}}},
        {"lower case is another series", {{L"Type", L"kbr"}, {L"T", L"12"}}, {{T_, 12}}},
        // t from "tt" once the flange thickness is known (as first read).
        {"no flange thickness: t", {{L"t", L"3"}, {L"tt", L"5"}}, {{t, 3}}},
        {"T_ given: tt", {{L"T_", L"10"}, {L"t", L"3"}, {L"tt", L"5"}}, {{t, 5}}},
        {"T fills T_: tt", {{L"T", L"12"}, {L"t", L"3"}, {L"tt", L"5"}}, {{t, 5}}},
        {"KBR decides on the thickness first read", {{L"Type", L"KBR"}, {L"T_", L"0.0005"}, {L"T", L"12"}, {L"t", L"3"}, {L"tt", L"5"}}, {{t, 5}}},
        // Runner depth: "t" while T is not sent, "tt" when it is; 2.5 when
        // that reads 0; the standard widths set their own depth.
        {"W = 7 keeps t", {{L"W", L"7"}, {L"t", L"4"}, {L"tt", L"6"}}, {{W, 7}, {t2, 4}}},
        {"W = 7, T sent: tt", {{L"W", L"7"}, {L"T", L"12"}, {L"t", L"4"}, {L"tt", L"6"}}, {{t2, 6}}},
        {"W = 7, T = -1: t", {{L"W", L"7"}, {L"T", L"-1"}, {L"t", L"4"}, {L"tt", L"6"}}, {{t2, 4}}},
        {"W = 7, no depth: 2.5", {{L"W", L"7"}}, {{t2, 2.5}}},
        {"W = 3.05", {{L"W", L"3.05"}, {L"t", L"4"}}, {{t2, 2.5}}},
        {"W = 4", {{L"W", L"4"}, {L"t", L"9"}}, {{t2, 3}}},
        {"W = 5", {{L"W", L"5"}}, {{t2, 3.5}}},
        {"W = 6", {{L"W", L"6"}}, {{t2, 4}}},
        {"W = 7.95", {{L"W", L"7.95"}}, {{t2, 5.5}}},
        {"W = 10", {{L"W", L"10"}}, {{t2, 8}}},
        {"W = 10.15 keeps t", {{L"W", L"10.15"}, {L"t", L"4"}}, {{t2, 4}}},
        {"W = 0: 3", {{L"W", L"0"}, {L"t", L"4"}}, {{W, 3}, {t2, 2.5}}},
        {"AIW before AHW", {{L"AHW", L"5"}, {L"AIW", L"8"}}, {{W, 8}, {t2, 5.5}, {AHW, 5}}},
        {"ordered width over W", {{L"W", L"7"}, {L"APW", L"4"}}, {{W, 4}, {t2, 3}}},
        {"unordered width keeps W", {{L"W", L"7"}, {L"AIW", L"-2"}, {L"t", L"4"}}, {{W, 7}, {t2, 4}}},
        {"K layout width counts", {{L"AKW", L"5"}, {L"ACW", L"6"}}, {{W, 5}}},
        // Round runners: R, else the first ordered radius.
        {"R", {{L"R", L"2.5"}}, {{R2, 2.5}, {R, 2.5}}},
        {"BIR before BHR", {{L"R", L"2.5"}, {L"BHR", L"3"}, {L"BIR", L"4"}}, {{R2, 4}, {R, 2.5}}},
        {"BCR last", {{L"BCR", L"6"}, {L"BIR", L"-2"}}, {{R2, 6}}},
        // U-shaped runners: the first ordered width, halved.
        {"CIQ = 6", {{L"CIQ", L"6"}}, {{Qh, 3}}},
        {"CHQ before CCQ", {{L"CCQ", L"8"}, {L"CHQ", L"4"}}, {{Qh, 2}}},
        {"Q is not a runner", {{L"Q", L"8"}}, {{Qh, 1}}},
        // Defaults of zero alterations.
        {"U = 0: 5", {{L"U", L"0"}}, {{U, 5}}},
        {"U = 3", {{L"U", L"3"}}, {{U, 3}}},
        {"U = -2 as sent", {{L"U", L"-2"}}, {{U, -2}}},
        {"collar from D", {{L"D", L"20"}}, {{S2, 20}, {T2, 22}}},
        {"collar as sent", {{L"D", L"20"}, {L"S", L"18"}, {L"T", L"23"}}, {{S2, 18}, {T2, 23}}},
        {"GC = -5: 10", {{L"GC", L"-5"}}, {{GC, 10}}},
        {"GC = 0: 10", {{L"GC", L"0"}}, {{GC, 10}}},
        {"GC = 15", {{L"GC", L"15"}}, {{GC, 15}}},
        {"BC ordered", {{L"BC", L"1"}}, {{BC, 1}}},
        {"BC = 0.0005: -1", {{L"BC", L"0.0005"}}, {{BC, -1}}},
        {"BC = -3 as sent", {{L"BC", L"-3"}}, {{BC, -3}}},
    };
    // EXPECT_DOUBLE_EQ, not exact equality, because values such as Qh come out of arithmetic (a
    // sent 6 halved to 3).
    for (const auto& c : cases) {
        const ModelParam r = Intake(c.pairs);
        for (const auto& x : c.expect) EXPECT_DOUBLE_EQ(r.*x.first, x.second) << c.what;
    }
}

// Repeated keys keep the last value: Char is "ab" and D is 16. The collar S2 follows that final D.
// "50mm" reads as 50 and "abc" as 0. ClassType comes from the attributes, and the lower-case
// "classtype" = 3 does not overwrite the 7.
TEST(BrondelIntake, TextsAndAttributes) {
    const ModelParam r = Intake(
        {{L"Type", L"KEES"}, {L"Order", L"KEES16-50"}, {L"Char", L"x"}, {L"Char", L"ab"},
         {L"D", L"5"}, {L"D", L"16"}, {L"L", L"50mm"}, {L"P", L"abc"}},
        {{L"ClassType", L"7"}, {L"ad_ColorR", L"255"}, {L"ad_ColorG", L"128"},
         {L"ad_ColorB", L"0"}, {L"ad_plan", L"2"}, {L"classtype", L"3"}});
    EXPECT_EQ(r.Type, CString(L"KEES"));
    EXPECT_EQ(r.Order, CString(L"KEES16-50"));
    EXPECT_EQ(r.Char, CString(L"ab"));
    EXPECT_EQ(r.D, 16);
    EXPECT_EQ(r.S2, 16);
    EXPECT_EQ(r.L, 50);
    EXPECT_EQ(r.P, 0);
    EXPECT_EQ(r.ClassType, 7);
    EXPECT_EQ(r.ad_ColorR, 255);
    EXPECT_EQ(r.ad_ColorG, 128);
    EXPECT_EQ(r.ad_ColorB, 0);
}

// Names and values of unequal length raise CInvalidArgException. The first call has two names and
// one value. After the second value is added, the attribute arrays are unequal (one name, no
// value), and that raises too. BrondelUnusedKeys checks its own pair of arrays the same way.
TEST(BrondelIntake, MalformedArraysRaise) {
    CStringArray names, values, attrNames, attrValues;
    names.Add(L"D");
    names.Add(L"Char");
    values.Add(L"5");
    ModelParam rec;
    EXPECT_THROW(ReadBrondelInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    values.Add(L"a");
    attrNames.Add(L"ClassType");
    EXPECT_THROW(ReadBrondelInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    EXPECT_THROW(BrondelUnusedKeys(names, CStringArray()), CInvalidArgException);
}

// BrondelUnusedKeys lists, in the order sent, every key whose value the record never takes. These
// are the loser of each alternate pair (d or dd, T_ or T), a W overridden by an ordered width, and
// names the intake does not read: "zz", the lower-case "r", and "ClassType" sent as a parameter
// rather than an attribute. In the D1 case, D1 selects dd1 while the unsent D2 leaves d2 in use,
// so d1 and dd2 are the unused keys.
TEST(BrondelIntake, SentKeysThatNeverReachTheRecord) {
    struct Case {
        Pairs pairs;
        std::vector<std::wstring> unused;
    };
    const Case cases[] = {
        {{{L"D", L"20"}, {L"L", L"50"}, {L"Char", L"a"}, {L"BC", L"1"}, {L"CC", L"2"}, {L"Order", L"X"}}, {}},
        {{{L"D", L"0"}, {L"d", L"6"}, {L"dd", L"9"}}, {L"dd"}},
        {{{L"D", L"20"}, {L"d", L"6"}, {L"dd", L"9"}}, {L"d"}},
        {{{L"D1", L"20"}, {L"d1", L"6"}, {L"dd1", L"9"}, {L"d2", L"1"}, {L"dd2", L"2"}}, {L"d1", L"dd2"}},
        {{{L"T_", L"0"}, {L"T", L"12"}}, {L"T_"}},
        {{{L"T_", L"8"}, {L"T", L"12"}}, {}},
        {{{L"Type", L"KBR"}, {L"T_", L"0"}, {L"T", L"12"}}, {}},
        {{{L"Type", L"KBIL"}, {L"T_", L"8"}, {L"T", L"12"}}, {L"T_"}},
        {{{L"W", L"7"}, {L"AIW", L"5"}}, {L"W"}},
        {{{L"W", L"7"}, {L"AIW", L"-1"}}, {}},
        // t and t2 both from "t" ...
        {{{L"t", L"3"}, {L"tt", L"5"}, {L"W", L"7"}}, {L"tt"}},
        // ... t from "tt", t2 from "t" ...
        {{{L"T_", L"10"}, {L"t", L"3"}, {L"tt", L"5"}, {L"W", L"7"}}, {}},
        // ... unless the runner width sets the depth.
        {{{L"T_", L"10"}, {L"t", L"3"}, {L"tt", L"5"}}, {L"t"}},
        {{{L"zz", L"1"}, {L"ClassType", L"3"}, {L"r", L"2"}}, {L"zz", L"ClassType", L"r"}},
    };
    // Each case gets fresh arrays, so a malformed or leftover entry from one case cannot reach the
    // next.
    for (const auto& c : cases) {
        CStringArray names, values;
        for (const auto& p : c.pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
        std::vector<std::wstring> got;
        for (const auto& k : BrondelUnusedKeys(names, values)) got.push_back(k.wstr());
        // The message names the case by its first key and by its index, taken as the distance of c
        // from the start of cases.
        EXPECT_EQ(got, c.unused) << CString(c.pairs[0].first.c_str()).utf8() << " case " << (&c - cases);
    }
}
