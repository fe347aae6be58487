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

constexpr double kFree = 1e9;

struct Expect {
    double lo[3], hi[3];
    size_t bodies = 1;
    size_t marked = 0;  // index of the body carrying the part number
    // Where the part number is cut: every bit removed lies inside this zone,
    // and reaches down to textLow[1] (the face it is cut into) within 0.1.
    double textLo[3] = {-kFree, -kFree, -kFree}, textHi[3] = {kFree, kFree, kFree};
};

double HeadChamfer(double D) { return D < 2.6 ? 0.2 : D < 4.0001 ? 0.3 : 0.5; }

bool ShortGate(const std::string& type) {
    for (const char* t : {"BHGS", "BHJS", "BHES", "BHWS", "BHGSZ", "BHJSZ", "BHESZ", "BHWSZ"})
        if (type == t) return true;
    return false;
}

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
    // Text along a cylinder of diameter d between x0 and x1, on its -y side.
    auto along = [&](double x0, double x1, double d) {
        e.textLo[0] = x0, e.textHi[0] = x1, e.textLo[1] = -d / 2, e.textHi[1] = 0;
    };
    const double L = r.Get("L"), B = r.Get("B");
    const double front = ShortGate(r.type) ? 3 : B;  // these series fix the front at 3
    const double a = L - front - r.Get("C");         // where the front starts
    if (r.classType == 1) {
        // Clear of the chamfer an ordered CC puts on the head's end.
        along(0, a - (r.Get("CC") == 1 ? HeadChamfer(r.Get("D")) : 0), r.Get("H"));
    } else if (r.classType == 2 && r.type != "DYHF") {
        along(r.Get("T", 4), a, r.Get("D2"));
    } else if (r.classType == 3) {
        const bool whole = r.type == "BHEGV" || r.type == "BHEUS";
        along(whole ? 0 : r.Get("T", 4), L, r.Get("D"));
    } else if (r.classType == 5) {
        along(0, L, r.Get("H"));
    }
    if (r.classType == 2 && r.type == "DYHF") {
        const double lac = r.Get("LAC"), len = lac > 1 ? lac : r.Get("LA");
        round(len, r.Get("H"));
        along(r.Get("A1") + r.Get("A2"), len, r.Get("D"));
    } else if (r.classType == 3) {
        round(L, std::max(r.Get("H"), r.Get("D")));
    } else if (r.classType == 4) {
        e.bodies = 2;
        if (FirstBodySet(r.type)) {  // plate in z from 0, bushing standing to L
            const double lo[3] = {-B / 2, -B / 2, 0}, hi[3] = {B / 2, B / 2, L};
            std::copy(lo, lo + 3, e.lo);
            std::copy(hi, hi + 3, e.hi);
            // On the plate's side face, 1.5 high about z = 1.5, at most B/2 long.
            const double tlo[3] = {-B / 4, -B / 2, 0.75}, thi[3] = {B / 4, -B / 2 + 0.1, 2.25};
            std::copy(tlo, tlo + 3, e.textLo);
            std::copy(thi, thi + 3, e.textHi);
        } else {  // insert block along x
            const double lo[3] = {0, -B / 2, -B / 2}, hi[3] = {L, B / 2, B / 2};
            std::copy(lo, lo + 3, e.lo);
            std::copy(hi, hi + 3, e.hi);
            e.marked = 1;
            // On the block's side face, 3 high, half-way along.
            const double tlo[3] = {L / 2 - B / 4, -B / 2, -1.5}, thi[3] = {L / 2 + B / 4, -B / 2 + 0.1, 1.5};
            std::copy(tlo, tlo + 3, e.textLo);
            std::copy(thi, thi + 3, e.textHi);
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

// Engraving is slow: only the first row of each family is engraved.
bool FirstOfItsFamily(const catalog::Row& r) {
    for (const auto& other : Rows())
        if (Family(other) == Family(r)) return other.line == r.line;
    return false;
}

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

    if (!FirstOfItsFamily(r)) return;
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
            // What the text took away lies where the series puts it.
            kernel_scope scope;
            BODY* removed = nullptr;
            BODY* kept = nullptr;
            ASSERT_TRUE(api_copy_body(plain.leaves[i].body, removed).ok());
            ASSERT_TRUE(api_copy_body(marked.leaves[i].body, kept).ok());
            ASSERT_TRUE(api_subtract(kept, removed).ok());
            SPAposition low, high;
            ASSERT_TRUE(api_get_entity_box(AsEntity(removed), low, high).ok());
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(low.coordinate(k), e.textLo[k] - 1e-3) << "text, low " << "xyz"[k];
                EXPECT_LE(high.coordinate(k), e.textHi[k] + 1e-3) << "text, high " << "xyz"[k];
            }
            EXPECT_LE(low.y(), e.textLo[1] + 0.1 + 1e-3) << "the text does not reach the face";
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
