// The slide-core-unit intake: key table, ordered alterations, derived values
// and attributes, observed on the record the build receives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SkellanIntake.h"
#include "../framework/cstring_print.h"

namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// Splits pairs into parallel name and value arrays, and attributes likewise, then runs
// ReadSkellanInput on a default record, so each test sees exactly the record a build would
// receive.
ModelParam Intake(const Pairs& pairs, const Pairs& attrs = {}) {
    CStringArray names, values, attrNames, attrValues;
    for (const auto& p : pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
    for (const auto& p : attrs) { attrNames.Add(p.first.c_str()); attrValues.Add(p.second.c_str()); }
    ModelParam rec;
    ReadSkellanInput(names, values, attrNames, attrValues, rec);
    return rec;
}

// Returns the first addCount names recorded in add, in order, as wide strings.
std::vector<std::wstring> AddNames(const ModelParam& r) {
    std::vector<std::wstring> out;
    for (int i = 0; i < r.addCount; ++i) out.push_back(r.add[i].wstr());
    return out;
}

using F = double ModelParam::*;

// Every alteration field, in record order.
const F kAlterationFields[] = {
    &ModelParam::SCB_alt, &ModelParam::H_alt, &ModelParam::K_alt, &ModelParam::TC,
    &ModelParam::HC,      &ModelParam::ZC,    &ModelParam::J,     &ModelParam::Q_alt,
    &ModelParam::XA,      &ModelParam::XB,    &ModelParam::BP,    &ModelParam::VC,
    &ModelParam::M_alt,   &ModelParam::SC,    &ModelParam::N_alt, &ModelParam::YA,
    &ModelParam::YB,      &ModelParam::AM,    &ModelParam::SCM,   &ModelParam::BHX,
    &ModelParam::SSC,     &ModelParam::WSC,   &ModelParam::X,     &ModelParam::PMC,
    &ModelParam::ECR,     &ModelParam::EDR,
};

}  // namespace

// With no pairs every alteration field reads -1, which means not ordered. Dimensions stay at 0 and
// texts stay empty, and only ClassType is filled, from its attribute "2".
TEST(SkellanIntake, FreshRecordFromNoPairs) {
    const ModelParam r = Intake({}, {{L"ClassType", L"2"}});
    EXPECT_EQ(r.ClassType, 2);
    EXPECT_EQ(r.addCount, 0);
    for (F f : kAlterationFields) EXPECT_EQ(r.*f, -1);
    for (double v : {r.D, r.d, r.dd, r.L, r.l, r.T, r.a, r.n, r.f, r.e, r.h, r.No, r.tt})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(r.ad_righttype, 0);
    EXPECT_TRUE(r.Type.IsEmpty());
    EXPECT_TRUE(r.Order.IsEmpty());
    EXPECT_TRUE(r.Message.IsEmpty());
}

// Each key gets its own value, 100 + k, so a key landing in another key's field shows up as a
// wrong number. None of these keys orders an alteration, so add stays empty.
TEST(SkellanIntake, KeysLandInTheirFields) {
    // Keys that no rule touches, each with its own value.
    const std::vector<std::pair<const wchar_t*, F>> keys = {
        {L"B", &ModelParam::B},     {L"C", &ModelParam::C},     {L"D1", &ModelParam::D1},
        {L"P", &ModelParam::P},     {L"S", &ModelParam::S},     {L"V", &ModelParam::V},
        {L"W", &ModelParam::W},     {L"Y", &ModelParam::Y},     {L"No", &ModelParam::No},
        {L"Angle", &ModelParam::Angle}, {L"N1", &ModelParam::N1}, {L"h1", &ModelParam::h1},
        {L"GL", &ModelParam::GL},   {L"GL3", &ModelParam::GL3}, {L"GH", &ModelParam::GH},
        {L"GH1", &ModelParam::GH1}, {L"GH6", &ModelParam::GH6}, {L"L1", &ModelParam::L1},
        {L"Z", &ModelParam::Z},     {L"G", &ModelParam::G},     {L"tt", &ModelParam::tt},
    };
    Pairs pairs;
    for (size_t k = 0; k < keys.size(); ++k) pairs.push_back({keys[k].first, std::to_wstring(100.0 + k)});
    const ModelParam r = Intake(pairs);
    for (size_t k = 0; k < keys.size(); ++k)
        EXPECT_EQ(r.*keys[k].second, 100.0 + k) << CString(keys[k].first).utf8();
    EXPECT_EQ(r.addCount, 0);
}

// Values are read from a leading number, so "12.5mm" gives 12.5, "abc" gives 0 and "  7" gives 7.
// The later of two equal keys wins, and key lookup is exact, so "b" leaves B at 0.
TEST(SkellanIntake, ValueTexts) {
    struct Case {
        const char* what;
        Pairs pairs;
        double B;
    };
    const Case cases[] = {
        {"last of a key given twice", {{L"B", L"5"}, {L"B", L"6"}}, 6},
        {"numeric prefix", {{L"B", L"12.5mm"}}, 12.5},
        {"letters only", {{L"B", L"abc"}}, 0},
        {"leading white space", {{L"B", L"  7"}}, 7},
        {"case matters", {{L"b", L"9"}}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Intake(c.pairs).B, c.B) << c.what;
}

// Each of d, a, l, h, n, f and e is chosen between its single letter and its doubled twin by a
// control key (D, A, L, H, N, F, E). A control of about 0 takes the single letter, any other value
// takes the twin, and a missing twin reads 0. T works the other way round: t fills T while T is
// about 0, and 0.05 still counts as 0.
TEST(SkellanIntake, DerivedValues) {
    const F d = &ModelParam::d, dd = &ModelParam::dd, l = &ModelParam::l, h = &ModelParam::h,
            a = &ModelParam::a, n = &ModelParam::n, f = &ModelParam::f, e = &ModelParam::e,
            T = &ModelParam::T, L = &ModelParam::L, H = &ModelParam::H;
    struct Case {
        const char* what;
        Pairs pairs;
        std::vector<std::pair<F, double>> expect;
    };
    // The edges differ by key. A D of -0.09 still counts as 0, but 0.1 does not. A d below 0.001,
    // or a negative one, falls back to dd even with D at 0. An a of 0 falls back to aa, yet an n
    // of 0 stays 0. L and H also keep their own values.
    const Case cases[] = {
        {"D = 0: d from d", {{L"D", L"0"}, {L"d", L"6"}, {L"dd", L"8"}}, {{d, 6}, {dd, 8}}},
        {"D = 10: d from dd", {{L"D", L"10"}, {L"d", L"6"}, {L"dd", L"8"}}, {{d, 8}, {dd, 8}}},
        {"D = 0, no d: dd", {{L"D", L"0"}, {L"dd", L"8"}}, {{d, 8}}},
        {"D near 0: d", {{L"D", L"-0.09"}, {L"d", L"6"}, {L"dd", L"8"}}, {{d, 6}}},
        {"D = 0.1: dd", {{L"D", L"0.1"}, {L"d", L"6"}, {L"dd", L"8"}}, {{d, 8}}},
        {"D set, no dd: 0", {{L"D", L"10"}, {L"d", L"6"}}, {{d, 0}}},
        {"tiny d: dd", {{L"d", L"0.0009"}, {L"dd", L"8"}}, {{d, 8}}},
        {"negative d: dd", {{L"d", L"-3"}, {L"dd", L"8"}}, {{d, 8}}},
        {"d = 0.001 kept", {{L"d", L"0.001"}, {L"dd", L"8"}}, {{d, 0.001}}},
        {"A = 5, no aa: a = 0", {{L"A", L"5"}, {L"a", L"3"}}, {{a, 0}}},
        {"A = 5: a from aa", {{L"A", L"5"}, {L"a", L"3"}, {L"aa", L"7"}}, {{a, 7}}},
        {"A = 0: a from a", {{L"a", L"3"}, {L"aa", L"7"}}, {{a, 3}}},
        {"A = 0, a = 0: aa", {{L"a", L"0"}, {L"aa", L"7"}}, {{a, 7}}},
        {"T = 0: T from t", {{L"T", L"0"}, {L"t", L"4"}}, {{T, 4}}},
        {"no T: T from t", {{L"t", L"4"}}, {{T, 4}}},
        {"T near 0: from t", {{L"T", L"0.05"}, {L"t", L"4"}}, {{T, 4}}},
        {"T = 12 kept", {{L"T", L"12"}, {L"t", L"4"}}, {{T, 12}}},
        {"L = 0: l", {{L"l", L"3"}, {L"ll", L"25"}}, {{l, 3}, {L, 0}}},
        {"L = 40: ll", {{L"L", L"40"}, {L"l", L"3"}, {L"ll", L"25"}}, {{l, 25}, {L, 40}}},
        {"H = 0: h", {{L"h", L"2"}, {L"hh", L"5"}}, {{h, 2}}},
        {"H = 12: hh", {{L"H", L"12"}, {L"h", L"2"}, {L"hh", L"5"}}, {{h, 5}, {H, 12}}},
        {"N = 0: n", {{L"n", L"3"}, {L"nn", L"6"}}, {{n, 3}}},
        {"N = 2: nn", {{L"N", L"2"}, {L"n", L"3"}, {L"nn", L"6"}}, {{n, 6}}},
        {"n = 0 stays 0", {{L"n", L"0"}, {L"nn", L"6"}}, {{n, 0}}},
        {"F = 0: f", {{L"f", L"1"}, {L"ff", L"2"}}, {{f, 1}}},
        {"F = 30: ff", {{L"F", L"30"}, {L"f", L"1"}, {L"ff", L"2"}}, {{f, 2}}},
        {"E = 0: e", {{L"e", L"1"}, {L"ee", L"2"}}, {{e, 1}}},
        {"E = 9: ee", {{L"E", L"9"}, {L"e", L"1"}, {L"ee", L"2"}}, {{e, 2}}},
    };
    for (const auto& c : cases) {
        const ModelParam r = Intake(c.pairs);
        for (const auto& x : c.expect) EXPECT_EQ(r.*x.first, x.second) << c.what;
    }
}

// Each alteration key sets one field to 20 and, apart from H and K, records a name in add. SC-B
// and SCW-B share SCB_alt but record "SC" and "SCW". The count below checks that every other
// alteration field stayed at -1.
TEST(SkellanIntake, EveryAlterationKeySetsItsFieldAndName) {
    struct Case {
        const wchar_t* key;
        F field;
        const wchar_t* name;  // recorded into add, or null
    };
    const Case cases[] = {
        {L"SC-B", &ModelParam::SCB_alt, L"SC"}, {L"H", &ModelParam::H_alt, nullptr},
        {L"SCW-B", &ModelParam::SCB_alt, L"SCW"}, {L"K", &ModelParam::K_alt, nullptr},
        {L"TC", &ModelParam::TC, L"TC"},   {L"HC", &ModelParam::HC, L"HC"},
        {L"ZC", &ModelParam::ZC, L"ZC"},   {L"J", &ModelParam::J, L"J"},
        {L"Q", &ModelParam::Q_alt, L"Q"},  {L"XA", &ModelParam::XA, L"XA"},
        {L"XB", &ModelParam::XB, L"XB"},   {L"BP", &ModelParam::BP, L"BP"},
        {L"VC", &ModelParam::VC, L"VC"},   {L"M", &ModelParam::M_alt, L"M"},
        {L"SC", &ModelParam::SC, L"SC"},   {L"N", &ModelParam::N_alt, L"N"},
        {L"YA", &ModelParam::YA, L"YA"},   {L"YB", &ModelParam::YB, L"YB"},
        {L"AM", &ModelParam::AM, L"AM"},   {L"SCM", &ModelParam::SCM, L"SCM"},
        {L"BHX", &ModelParam::BHX, L"BHX"}, {L"SSC", &ModelParam::SSC, L"SSC"},
        {L"WSC", &ModelParam::WSC, L"WSC"}, {L"X", &ModelParam::X, L"X"},
        {L"PMC", &ModelParam::PMC, L"PMC"},
    };
    for (const auto& c : cases) {
        const std::string what = CString(c.key).utf8();
        const ModelParam r = Intake({{c.key, L"20"}});
        EXPECT_EQ(r.*c.field, 20) << what;
        EXPECT_EQ(AddNames(r), c.name ? std::vector<std::wstring>{c.name} : std::vector<std::wstring>{})
            << what;
        // No other alteration field moved.
        int set = 0;
        for (F f : kAlterationFields) set += r.*f != -1;
        EXPECT_EQ(set, 1) << what;
    }
    // Dimension keys that order an alteration keep their dimension as well.
    const ModelParam dims = Intake({{L"H", L"12"}, {L"K", L"3"}, {L"M", L"20"}, {L"N", L"2"}, {L"Q", L"5"}});
    // H, K, M, N and Q fill their dimension field as well as their alteration field; only M, N and
    // Q add names, in the order they were sent.
    EXPECT_EQ(dims.H, 12);
    EXPECT_EQ(dims.K, 3);
    EXPECT_EQ(dims.M, 20);
    EXPECT_EQ(dims.N, 2);
    EXPECT_EQ(dims.Q, 5);
    EXPECT_EQ(AddNames(dims), (std::vector<std::wstring>{L"M", L"N", L"Q"}));
}

// A value above -0.5 orders an alteration: -0.49 does, -0.5 does not, and letters, which read as
// 0, do. A value that orders nothing leaves the field at -1 or at its earlier value. ECR and EDR
// become the flag 1 and record no name. Names enter add in arrival order, once for each ordering
// occurrence. SCW-B after SC-B overwrites SCB_alt with 4 while SC stays -1. Type and Order are
// texts and order nothing, even when they spell a key.
TEST(SkellanIntake, OrderedAlterations) {
    const F SCB = &ModelParam::SCB_alt, ECR = &ModelParam::ECR, EDR = &ModelParam::EDR,
            TC = &ModelParam::TC, M_alt = &ModelParam::M_alt, M = &ModelParam::M,
            SC = &ModelParam::SC;
    struct Case {
        const char* what;
        Pairs pairs;
        std::vector<std::wstring> names;
        std::vector<std::pair<F, double>> expect;
    };
    const Case cases[] = {
        {"SC-B then SCW-B", {{L"SC-B", L"3"}, {L"SCW-B", L"4"}}, {L"SC", L"SCW"}, {{SCB, 4}, {SC, -1}}},
        {"SC alone", {{L"SC", L"2"}}, {L"SC"}, {{SC, 2}, {SCB, -1}}},
        {"ECR = 7 is a flag", {{L"ECR", L"7"}}, {}, {{ECR, 1}}},
        {"ECR = 0 is ordered", {{L"ECR", L"0"}}, {}, {{ECR, 1}}},
        {"ECR = -1 is not", {{L"ECR", L"-1"}}, {}, {{ECR, -1}}},
        {"EDR = 0.3", {{L"EDR", L"0.3"}, {L"ECR", L"-0.5"}}, {}, {{EDR, 1}, {ECR, -1}}},
        {"M = -1: dimension only", {{L"M", L"-1"}}, {}, {{M, -1}, {M_alt, -1}}},
        {"-0.5 is not ordered, -0.49 is", {{L"TC", L"-0.5"}, {L"M", L"-0.49"}}, {L"M"}, {{TC, -1}, {M_alt, -0.49}}},
        {"letters read 0: ordered", {{L"TC", L"x"}}, {L"TC"}, {{TC, 0}}},
        {"arrival order", {{L"PMC", L"1"}, {L"D", L"5"}, {L"XA", L"2"}, {L"TC", L"3"}}, {L"PMC", L"XA", L"TC"}, {}},
        {"twice is recorded twice", {{L"TC", L"1"}, {L"TC", L"2"}}, {L"TC", L"TC"}, {{TC, 2}}},
        {"an unordered repeat keeps the first", {{L"TC", L"1"}, {L"TC", L"-1"}}, {L"TC"}, {{TC, 1}}},
        {"case-sensitive", {{L"tc", L"1"}, {L"sc-b", L"1"}, {L"m", L"1"}}, {}, {{TC, -1}, {SCB, -1}, {M_alt, -1}}},
        {"Type and Order order nothing", {{L"Type", L"TC"}, {L"Order", L"M"}}, {}, {{TC, -1}, {M_alt, -1}}},
    };
    for (const auto& c : cases) {
        const ModelParam r = Intake(c.pairs);
        EXPECT_EQ(AddNames(r), c.names) << c.what;
        for (const auto& x : c.expect) EXPECT_EQ(r.*x.first, x.second) << c.what;
    }
}

// add holds at most kMaxAdd names, so 19 XA keys fill it with XA and the PMC name is dropped. The
// field values are still written, leaving XA at 18, the last of 0..18, and PMC at 19.
TEST(SkellanIntake, EighteenAlterationNamesAtMost) {
    Pairs pairs;
    for (int i = 0; i < 20; ++i) pairs.push_back({i < 19 ? L"XA" : L"PMC", std::to_wstring(i)});
    const ModelParam r = Intake(pairs);
    EXPECT_EQ(r.addCount, ModelParam::kMaxAdd);
    for (const auto& name : AddNames(r)) EXPECT_EQ(name, L"XA");
    // The values beyond the eighteenth name are still set.
    EXPECT_EQ(r.XA, 18);
    EXPECT_EQ(r.PMC, 19);
}

// Attributes set only their own fields, so D = 99 among the attributes leaves D at 10 from the
// pairs.
TEST(SkellanIntake, TextsAndAttributes) {
    const ModelParam r = Intake(
        {{L"Type", L"FOWTA"}, {L"Order", L"FOWTA10-20"}, {L"D", L"10"}},
        {{L"ClassType", L"2"}, {L"ad_ColorR", L"255"}, {L"ad_ColorG", L"128"},
         {L"ad_ColorB", L"0"}, {L"ad_righttype", L"1"}, {L"ad_plan", L"3"}, {L"D", L"99"}});
    EXPECT_EQ(r.Type, CString(L"FOWTA"));
    EXPECT_EQ(r.Order, CString(L"FOWTA10-20"));
    EXPECT_EQ(r.ClassType, 2);
    EXPECT_EQ(r.ad_ColorR, 255);
    EXPECT_EQ(r.ad_ColorG, 128);
    EXPECT_EQ(r.ad_ColorB, 0);
    EXPECT_EQ(r.ad_righttype, 1);
    EXPECT_EQ(r.D, 10);  // attributes never reach the dimensions

    struct Case {
        const wchar_t* key;
        const wchar_t* value;
        int classType, rightType;
    };
    // Attribute values are read from a leading integer: "2x" gives 2, "2.7" gives 2, " 9" gives 9
    // and "x" gives 0. Attribute names match case-sensitively, so "ad_RightType" and "classtype"
    // set nothing.
    const Case cases[] = {
        {L"ad_righttype", L"2x", 0, 2}, {L"ad_righttype", L"x", 0, 0},
        {L"ad_RightType", L"2", 0, 0},  {L"classtype", L"2", 0, 0},
        {L"ClassType", L" 9", 9, 0},    {L"ClassType", L"2.7", 2, 0},
    };
    for (const auto& c : cases) {
        const ModelParam a = Intake({}, {{c.key, c.value}});
        EXPECT_EQ(a.ClassType, c.classType) << CString(c.key).utf8() << "=" << CString(c.value).utf8();
        EXPECT_EQ(a.ad_righttype, c.rightType) << CString(c.key).utf8() << "=" << CString(c.value).utf8();
    }
}

// Fewer values than names throws, while values beyond the names are ignored. An attribute name
// without a value throws too, and SkellanUnusedKeys applies the same check.
TEST(SkellanIntake, MalformedArraysRaise) {
    CStringArray names, values, attrNames, attrValues;
    names.Add(L"D");
    names.Add(L"TC");
    values.Add(L"5");
    ModelParam rec;
    EXPECT_THROW(ReadSkellanInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    values.Add(L"1");
    values.Add(L"ignored");  // values beyond names are ignored
    ModelParam ok;
    EXPECT_NO_THROW(ReadSkellanInput(names, values, attrNames, attrValues, ok));
    EXPECT_EQ(ok.TC, 1);
    attrNames.Add(L"ClassType");
    EXPECT_THROW(ReadSkellanInput(names, values, attrNames, attrValues, rec), CInvalidArgException);
    EXPECT_THROW(SkellanUnusedKeys(names, CStringArray()), CInvalidArgException);
}

// SkellanUnusedKeys lists, in the order sent, the names whose values the record never uses: the
// twin that the control key did not choose, t when T is set, and a when A is nonzero. Alteration
// keys count as used even when they order nothing (ECR = -1), and so do Type and Order. Unknown
// names, ClassType sent as a pair and wrong-case keys are reported.
TEST(SkellanIntake, SentKeysThatNeverReachTheRecord) {
    struct Case {
        Pairs pairs;
        std::vector<std::wstring> unused;
    };
    const Case cases[] = {
        {{{L"D", L"10"}, {L"d", L"6"}, {L"dd", L"8"}}, {L"d"}},
        {{{L"D", L"0"}, {L"d", L"6"}, {L"dd", L"8"}}, {}},
        {{{L"L", L"0"}, {L"l", L"3"}, {L"ll", L"25"}}, {L"ll"}},
        {{{L"L", L"40"}, {L"l", L"3"}, {L"ll", L"25"}}, {L"l"}},
        {{{L"T", L"12"}, {L"t", L"4"}}, {L"t"}},
        {{{L"T", L"0"}, {L"t", L"4"}}, {}},
        {{{L"A", L"5"}, {L"a", L"2"}}, {L"a"}},
        {{{L"TC", L"3"}, {L"SC-B", L"1"}, {L"ECR", L"-1"}, {L"X", L"2"}, {L"Type", L"A"}, {L"Order", L"B"}}, {}},
        {{{L"zz", L"1"}, {L"ClassType", L"3"}, {L"tc", L"1"}}, {L"zz", L"ClassType", L"tc"}},
    };
    for (const auto& c : cases) {
        CStringArray names, values;
        for (const auto& p : c.pairs) { names.Add(p.first.c_str()); values.Add(p.second.c_str()); }
        std::vector<std::wstring> got;
        for (const auto& k : SkellanUnusedKeys(names, values)) got.push_back(k.wstr());
        // Each case is labelled by its first key, since the cases carry no names.
        EXPECT_EQ(got, c.unused) << CString(c.pairs[0].first.c_str()).utf8();
    }
}
