// Every catalog example of the slotted plates, notched blocks, sleeves, pins,
// screw sets, GUVQ and FRASK built with engraving off and on: the same bodies
// in the same order, all valid closed solids, and only the body the series
// marks losing a small positive volume to its part number (the sample
// templates and the markings' placements agree).
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "probes.h"

using namespace tessaly;

namespace {

const std::set<int>& Classes() {
    static const std::set<int> c = {5, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 27, 28, 29, 37, 41};
    return c;
}

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("tessaly.tsv"))
        if (Classes().count(r.classType)) rows.push_back(r);
    return rows;
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The body that carries the part number, counted from 1.
size_t MarkedIndex(const catalog::Row& r) {
    switch (r.classType) {
    case 5:   // bolt, sleeve
    case 24:  // screw, collar
        return 2;
    case 28: return r.type == "GUVE" || r.type == "GUVEH" ? 2 : 1;
    case 29: return r.type == "GUVI" ? 2 : 1;
    case 41:
        return r.type == "F-LUM-P" || r.type == "F-LUM-S" || r.type == "F-LUM-T" || r.type == "G-NOVA" ? 2 : 1;
    default: return 1;
    }
}

class MarkedBody : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(MarkedBody, OnlyTheMarkedBodyLosesASmallVolume) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Request q = Request::From(r);
    const auto off = BuildWithoutEngraving(q);
    const auto on = Build(q);
    EXPECT_TRUE(off->messages.empty());
    EXPECT_TRUE(on->messages.empty());
    const auto plain = Bodies(*off), marked = Bodies(*on);
    ASSERT_EQ(plain.size(), marked.size());
    ASSERT_GE(plain.size(), MarkedIndex(r));
    const auto leaves = on->Leaves();
    for (size_t i = 0; i < marked.size(); ++i) {
        SCOPED_TRACE("body " + std::to_string(i + 1));
        EXPECT_EQ(leaves[i].name, Wide(r.order) + L"_" + std::to_wstring(i + 1));
        EXPECT_TRUE(IsValidSolid(marked[i]));
        const double lost = VolumeOf(plain[i]) - VolumeOf(marked[i]);
        if (i + 1 == MarkedIndex(r)) {
            EXPECT_GT(lost, 1e-3) << "no part number cut: is the sample root's font there?";
            EXPECT_LT(lost, 0.01 * VolumeOf(plain[i]));
        } else {
            EXPECT_NEAR(lost, 0, 1e-6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tessaly, MarkedBody, ::testing::ValuesIn(Rows()), TestName);
