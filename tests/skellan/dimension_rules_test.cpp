// The slide-core-unit classes refuse dimensions they cannot be built from
// before any geometry is made, naming the key as it was sent; every catalog
// example passes the check.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SCU_DimensionRules.h"
#include "SkellanIntake.h"
#include "../support/catalog.h"
#include "../support/intake_build.h"

namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// The intake on the pairs, ClassType the only attribute.
ModelParam Intake(int classType, const Pairs& pairs) {
    return intake_build::Intake<ModelParam, ReadSkellanInput>(classType, pairs);
}

}  // namespace

TEST(SkellanDimensionRules, RefusalNamesTheSentKeyAndWhy) {
    const Pairs screw = {{L"D", L"8"}, {L"L", L"16"}, {L"M", L"6"}, {L"ll", L"10"}, {L"B", L"4"}, {L"H", L"3"}};
    const Pairs bushing = {{L"D", L"16"}, {L"dd", L"10"}, {L"L", L"20"}};
    const Pairs block = {{L"L", L"40"}, {L"W", L"30"}, {L"A", L"12"}, {L"B", L"26"}, {L"S", L"14"}};
    auto with = [](Pairs p, const Pairs& extra) {
        p.insert(p.end(), extra.begin(), extra.end());  // a key given twice keeps its last value
        return p;
    };
    struct Case {
        int classType;
        Pairs pairs;
        const char* message;
    };
    const Case cases[] = {
        {2, screw, ""},
        {2, with(screw, {{L"D", L"0"}}), "Cannot build FOWTA: D=0 is not above 0;"},
        {2, with(screw, {{L"ll", L"-2"}, {L"B", L"x"}}), "Cannot build FOWTA: ll=-2 is not above 0, B=0 is not above 0;"},
        {2, with(screw, {{L"L", L"0"}}), "Cannot build FOWTA: L=0 is not above 0, l=0 is not above 0;"},
        {9, bushing, ""},
        {9, with(bushing, {{L"dd", L"0"}}), "Cannot build GIDRO: dd=0 is not above 0;"},
        {9, with(bushing, {{L"L", L"1e9"}}), "Cannot build GIDRO: L=1e+09 is beyond 10000 mm;"},
        // The rail block weighs its sizes itself; here only the largest size counts.
        {4, with(block, {{L"A", L"0"}}), ""},
        {4, with(block, {{L"W", L"-2e4"}}), "Cannot build GEMBO: W=-20000 is beyond 10000 mm;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkellanDimensionFault(Intake(c.classType, c.pairs)).utf8(), c.message) << c.message;
}

TEST(SkellanDimensionRules, EveryCatalogExamplePasses) {
    for (const auto& row : catalog::Load("skellan.tsv")) {
        Pairs pairs = {{L"Type", CString(row.type.c_str()).wstr()}};
        for (const auto& kv : row.dims)
            if (kv.first.rfind("ad_", 0) != 0)
                pairs.push_back({CString(kv.first.c_str()).wstr(), CString(kv.second.c_str()).wstr()});
        EXPECT_EQ(SkellanDimensionFault(Intake(row.classType, pairs)).utf8(), "") << row.Where();
    }
}
