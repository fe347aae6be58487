// The angular-pin classes refuse dimensions they cannot be built from before
// any geometry is made, naming the key as it was sent; every catalog example
// passes the check.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AP_DimensionRules.h"
#include "OstraveIntake.h"
#include "../support/catalog.h"
#include "../support/intake_build.h"

namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

const Pairs kDrumo = {{L"D", L"8"},  {L"T", L"20"}, {L"S", L"10"},  {L"L", L"80"},  {L"N", L"9"},
                      {L"A", L"15"}, {L"ll", L"40"}, {L"F", L"30"}, {L"W", L"35"},  {L"H", L"12"},
                      {L"d1", L"14"}, {L"tt", L"4"}, {L"t1", L"8.6"}, {L"C", L"2"}};

// The intake on the pairs, ClassType the only attribute.
ModelParam Intake(int classType, const Pairs& pairs) {
    return intake_build::Intake<ModelParam, ReadOstraveInput>(classType, pairs);
}

// The DRUMO example with key replaced by value (value empty: key left out),
// extra appended.
Pairs Drumo(const std::wstring& key, const std::wstring& value, const Pairs& extra = {}) {
    Pairs out;
    for (const auto& p : kDrumo)
        if (p.first != key) out.push_back(p);
    if (!value.empty()) out.push_back({key, value});
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

}  // namespace

TEST(OstraveDimensionRules, RefusalNamesTheSentKeyAndWhy) {
    struct Case {
        Pairs pairs;
        const char* message;
    };
    const Case cases[] = {
        {Drumo(L"D", L"0"), "Cannot build DRUMO: D=0 is not above 0;"},
        {Drumo(L"D", L"-8"), "Cannot build DRUMO: D=-8 is not above 0;"},
        {Drumo(L"D", L"abc"), "Cannot build DRUMO: D=0 is not above 0;"},
        {Drumo(L"D", L"nan"), "Cannot build DRUMO: D=0 is not above 0;"},
        {Drumo(L"D", L"1e9"), "Cannot build DRUMO: D=1e+09 is beyond 10000 mm;"},
        {Drumo(L"D", L"1e999"), "Cannot build DRUMO: D=inf is beyond 10000 mm;"},
        {Drumo(L"D", L"", {{L"d", L"8"}}), "Cannot build DRUMO: D=0 is not above 0;"},
        // l is read from ll while L is set, and from l without it.
        {Drumo(L"ll", L"0"), "Cannot build DRUMO: ll=0 is not above 0;"},
        {Drumo(L"L", L""), "Cannot build DRUMO: L=0 is not above 0, l=0 is not above 0;"},
        {Drumo(L"A", L"90"), "Cannot build DRUMO: A=90 is not from 0 to below 90 degrees;"},
        {Drumo(L"C", L"-1"), "Cannot build DRUMO: C=-1 is below 0;"},
        {Drumo(L"W", L"0", {{L"H", L"0"}}), "Cannot build DRUMO: W=0 is not above 0, H=0 is not above 0;"},
        {Drumo(L"C", L"0"), ""},  // the chamfer may be left out
        {kDrumo, ""},
    };
    for (const auto& c : cases) {
        const ModelParam rec = Intake(13, c.pairs);
        EXPECT_EQ(OstraveDimensionFault(rec).utf8(), c.message) << c.message;
    }
}

TEST(OstraveDimensionRules, EveryClassHasItsRuleAndEveryCatalogExamplePasses) {
    for (int classType = 1; classType <= 19; ++classType)
        EXPECT_NE(OstraveDimensionRule(classType), nullptr) << classType;
    EXPECT_EQ(OstraveDimensionRule(20), nullptr);
    EXPECT_TRUE(OstraveDimensionFault(Intake(20, kDrumo)).IsEmpty());  // the dispatch says why

    for (const auto& row : catalog::Load("ostrave.tsv")) {
        Pairs pairs = {{L"Type", CString(row.type.c_str()).wstr()}};
        for (const auto& kv : row.dims)
            pairs.push_back({CString(kv.first.c_str()).wstr(), CString(kv.second.c_str()).wstr()});
        EXPECT_EQ(OstraveDimensionFault(Intake(row.classType, pairs)).utf8(), "") << row.Where();
    }
}
