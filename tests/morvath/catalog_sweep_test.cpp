// Every gate bushing of the catalog, built through the intake and the
// dispatch, checked as a user would: valid closed solids named after the part
// number, in the record's colour, filling the box the dimensions give (the
// sets: the box their template is drawn to). The part number is engraved on
// the first row of each series family and must take a little material, from
// the marked body only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "../framework/cstring_print.h"
#include "morvath_build.h"

using namespace morvath_test;

namespace {

struct Expect {
    double lo[3], hi[3];
    size_t bodies = 1;
    size_t marked = 0;  // index of the body carrying the part number
};

bool FirstBodySet(const std::string& type) {
    return type == "DZHF" || type == "DZHFS" || type == "DSHF";
}

Expect ExpectedFor(const catalog::Row& r) {
    Expect e{};
    auto round = [&](double xEnd, double d) {
        const double lo[3] = {0, -d / 2, -d / 2}, hi[3] = {xEnd, d / 2, d / 2};
        std::copy(lo, lo + 3, e.lo);
        std::copy(hi, hi + 3, e.hi);
    };
    const double L = r.Get("L"), B = r.Get("B");
    if (r.classType == 2 && r.type == "DYHF") {
        const double lac = r.Get("LAC");
        round(lac > 1 ? lac : r.Get("LA"), r.Get("H"));
    } else if (r.classType == 3) {
        round(L, std::max(r.Get("H"), r.Get("D")));
    } else if (r.classType == 4) {
        e.bodies = 2;
        if (FirstBodySet(r.type)) {  // plate in z from 0, bushing standing to L
            const double lo[3] = {-B / 2, -B / 2, 0}, hi[3] = {B / 2, B / 2, L};
            std::copy(lo, lo + 3, e.lo);
            std::copy(hi, hi + 3, e.hi);
        } else {  // insert block along x
            const double lo[3] = {0, -B / 2, -B / 2}, hi[3] = {L, B / 2, B / 2};
            std::copy(lo, lo + 3, e.lo);
            std::copy(hi, hi + 3, e.hi);
            e.marked = 1;
        }
    } else {
        // A dome tip ends where the gate opens through it, short of its pole.
        double xEnd = L;
        if (r.Get("ad_front_type") == 5 && r.Get("C") > 0) {
            const double rd = r.Get("D") / 2, C = r.Get("C"), g = r.Get("P") / 2;
            const double rho = (rd * rd / C + C) / 2;
            xEnd -= rho - std::sqrt(rho * rho - g * g);
        }
        round(xEnd, r.Get("H"));
    }
    return e;
}

// The rows engraved: the first of each series family.
std::string Family(const catalog::Row& r) {
    if (r.classType == 2 && r.type == "DYHF") return "2-template";
    if (r.classType == 4) return FirstBodySet(r.type) ? "4-first" : "4-second";
    return std::to_string(r.classType);
}

std::vector<catalog::Row> Rows() { return catalog::Load("morvath.tsv"); }

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

std::vector<double> Volumes(const Built& b) {
    std::vector<double> v;
    for (const asm_leaf& l : b.leaves) {
        double vol = 0, area = 0;
        api_mass_props(l.body, vol, area);
        v.push_back(vol);
    }
    return v;
}

void ExpectValidParts(const Built& b, const catalog::Row& r, const Expect& e, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_NE(b.model, nullptr) << b.rec.Message.utf8();
    EXPECT_EQ(b.rec.Message.utf8(), "");
    for (double p : b.rec.OutPos) EXPECT_EQ(p, 0);
    ASSERT_EQ(b.leaves.size(), e.bodies);
    ENTITY_LIST all;
    for (size_t i = 0; i < b.leaves.size(); ++i) {
        BODY* body = b.leaves[i].body;
        EXPECT_EQ(b.leaves[i].name, Wide(r.order) + L"_" + std::to_wstring(i + 1));
        std::string why;
        EXPECT_TRUE(api_check_solid(body, &why)) << "body " << i + 1 << ": " << why;
        rgb_color c;
        ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(body), c));
        EXPECT_NEAR(c.red, 1.0, 1e-9);
        EXPECT_NEAR(c.green, 128.0 / 255, 1e-9);
        EXPECT_NEAR(c.blue, 0.0, 1e-9);
        all.add(AsEntity(body));
    }
    SPAposition low, high;
    ASSERT_TRUE(api_get_entity_box(all, low, high).ok());
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(low.coordinate(i), e.lo[i], 1e-3) << "low " << "xyz"[i];
        EXPECT_NEAR(high.coordinate(i), e.hi[i], 1e-3) << "high " << "xyz"[i];
    }
}

class CatalogBushing : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(CatalogBushing, BuildsValidNamedSolidsInTheirBox) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Request q = Request::From(r);
    const Expect e = ExpectedFor(r);
    const Built plain = BuildPart(q, false);
    ExpectValidParts(plain, r, e, "engraving off");

    static std::set<std::string> engraved;
    if (!engraved.insert(Family(r)).second) return;
    const Built marked = BuildPart(q, true);
    ExpectValidParts(marked, r, e, "engraving on");
    const std::vector<double> before = Volumes(plain), after = Volumes(marked);
    if (before.size() != e.bodies || after.size() != e.bodies) return;
    for (size_t i = 0; i < e.bodies; ++i) {
        SCOPED_TRACE("body " + std::to_string(i + 1));
        if (i == e.marked) {
            // The text is cut 0.1 deep: a little material goes, never much.
            EXPECT_LT(after[i], before[i] - 1e-3) << "no part number cut: is the sample font there?";
            EXPECT_GT(after[i], 0.99 * before[i]);
        } else {
            EXPECT_NEAR(after[i], before[i], 1e-9 * before[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Morvath, CatalogBushing, ::testing::ValuesIn(Rows()), TestName);

TEST(MorvathCatalog, EveryClassHasTwoSizes) {
    std::map<std::string, std::set<std::string>> orders;
    for (const auto& r : Rows()) orders[Family(r)].insert(r.order);
    for (const char* family : {"1", "2", "2-template", "3", "4-first", "4-second", "5"})
        EXPECT_GE(orders[family].size(), 2u) << family;
}
