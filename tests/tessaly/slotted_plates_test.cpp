// The slotted plates FENZ to FENYR: every catalog row in the box its
// dimensions give, with its hole, slots and chamfers where a user probes for
// them; the stroke SC setting the slot and the plate's length; the slot
// distance emin and the length the two-slot plates hand back; an ordered "SC"
// that cuts no wrench flats and shows no box; sizes that make no plate.
#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "probes.h"

using namespace tessaly;

namespace {

struct Plate {
    double t;
    bool hole, foot;
};
const std::map<int, Plate>& Plates() {
    static const std::map<int, Plate> p = {{10, {8, true, true}},   {8, {9, true, false}},
                                           {11, {15, true, true}},  {9, {16, true, false}},
                                           {12, {9, false, false}}, {13, {16, false, false}},
                                           {14, {9, false, false}}, {15, {16, false, false}}};
    return p;
}

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("tessaly.tsv"))
        if (Plates().count(r.classType)) rows.push_back(r);
    return rows;
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class CatalogSlottedPlate : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

// Probes down the middle line: the hole, both ends and the middle of every
// slot are open, the webs between them solid; every chamfered end and corner
// edge is cut back.
TEST_P(CatalogSlottedPlate, HoleSlotsAndChamfersWhereTheSizesPutThem) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Plate pl = Plates().at(r.classType);
    const auto built = BuildWithoutEngraving(Request::From(r));
    ASSERT_EQ(built->Leaves().size(), 1u);
    EXPECT_TRUE(built->messages.empty()) << CString(built->messages.front()).utf8();
    EXPECT_EQ(built->Leaves()[0].name, Wide(r.order) + L"_1");
    BODY* b = built->Body();
    EXPECT_TRUE(IsValidSolid(b));

    double S = r.Get("S"), E = r.Get("E"), LL = r.Get("LL"), L = r.Get("L");
    const double A = r.Get("A"), B = r.Get("B"), t = pl.t, z = t / 2;
    if (r.Has("SC")) L += r.Get("SC") - S, S = r.Get("SC");
    // Slots as centre pairs along x.
    std::vector<std::pair<double, double>> slots;
    if (r.classType == 14 || r.classType == 15) {
        LL = r.Get("l");
        const double T = r.Get("T");
        const double emin = r.type == "FEND" || r.type == "FENDH" ? E : L - 2 * LL - T - S;
        L = 2 * LL + S + T + emin;
        slots = {{0, S}, {S + emin, S + emin + T}};
    } else {
        slots = {{pl.hole ? E : 0, (pl.hole ? E : 0) + S}};
        L = pl.hole ? S + E + 2 * LL : S + 2 * LL;
    }
    const double far = L - LL;
    const double lo[3] = {-LL, -A / 2, pl.foot ? -1.0 : 0.0}, hi[3] = {far, A / 2, t};
    ExpectBox(b, lo, hi);

    std::vector<Probe> probes = {
        // End and corner chamfers of 3.
        {far - 0.5, 0, 0.5, false}, {far - 4, 0, 0.5, true},
        {-LL + 0.5, A / 2 - 0.5, z, false}, {-LL + 0.5, -A / 2 + 0.5, z, false},
        {far - 0.5, A / 2 - 0.5, z, false}, {far - 0.5, -A / 2 + 0.5, z, false},
        {-LL + 4, A / 2 - 0.5, z, true},
    };
    const double low = pl.foot ? -0.5 : 0.5;
    probes.push_back({-LL + 0.5, 0, low, false});
    probes.push_back({-LL + 4, 0, low, true});
    if (pl.hole) {
        const double d = r.Get("d");
        probes.push_back({0, 0, z, false});
        probes.push_back({d / 2 + 0.5, 0, z, true});
    }
    if (pl.foot) {
        const double F = r.Get("F");
        probes.push_back({F - LL - 0.5, A / 4, -0.5, true});
        probes.push_back({F - LL + 0.5, A / 4, -0.5, false});
    }
    for (const auto& [x1, x2] : slots) {
        probes.push_back({x1, 0, z, false});
        probes.push_back({(x1 + x2) / 2, 0, z, false});
        probes.push_back({x2, 0, z, false});
        probes.push_back({x2 + B / 2 + 0.5, 0, z, true});
        probes.push_back({(x1 + x2) / 2, B / 2 + 0.5, z, true});
    }
    ExpectProbes(b, probes);
}

INSTANTIATE_TEST_SUITE_P(Tessaly, CatalogSlottedPlate, ::testing::ValuesIn(Rows()), TestName);

// FEN with S 30, E 15, LL 10, L 65: an ordered stroke SC 50 makes the slot 50
// long and the plate 20 longer (-10 to 75, slot 15 to 65); SC -1 is no order.
TEST(TessalySlottedPlates, StrokeSetsTheSlotAndLengthensThePlate) {
    struct Case {
        double SC, L, S;
    };
    for (const Case& c : {Case{50, 85, 50}, Case{-1, 65, 30}}) {
        SCOPED_TRACE(c.SC);
        Request q;
        q.classType = 10;
        q.Set("Type", "FEN").Set("Order", "FEN-1").Set("S", 30).Set("E", 15).Set("LL", 10).Set("L", 65);
        q.Set("A", 25).Set("d", 9).Set("B", 9).Set("F", 15).Set("SC", c.SC);
        const auto built = BuildWithoutEngraving(q);
        ASSERT_NE(built->Body(), nullptr);
        EXPECT_TRUE(built->messages.empty());
        const double lo[3] = {-10, -12.5, -1}, hi[3] = {c.L - 10, 12.5, 8};
        ExpectBox(built->Body(), lo, hi);
        ExpectProbes(built->Body(), {{15, 0, 4, false}, {15 + c.S, 0, 4, false}, {15 + c.S + 5, 0, 4, true},
                                     {9.5, 0, 4, true}, {0, 0, 4, false}});
        const ModelParam rec = BuildRecord(q);
        EXPECT_EQ(rec.L, c.L);
        EXPECT_EQ(rec.S, c.S);
    }
}

// The two-slot plates hand back the slot distance and their length: what the
// length leaves between the slots, or E for FEND and FENDH; SC, EC and TC
// replace S, E and T first.
TEST(TessalySlottedPlates, TwoSlotPlatesHandBackSlotDistanceAndLength) {
    struct Case {
        int classType;
        const char* type;
        std::vector<std::pair<const char*, double>> extra;
        double emin, L, S, T;
    };
    const Case cases[] = {
        {14, "FENY", {}, 30, 90, 20, 20},
        {14, "FEND", {}, 25, 85, 20, 20},
        {15, "FENDH", {{"EC", 12}}, 12, 72, 20, 20},
        {14, "FENY", {{"SC", 25}, {"TC", 15}}, 30, 90, 25, 15},
        // Overlapping slots: a negative distance, kept.
        {14, "FENY", {{"L", 50}}, -10, 50, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Request q;
        q.classType = c.classType;
        q.Set("Type", c.type).Set("Order", "P-1").Set("L", 90).Set("l", 10).Set("A", 25).Set("S", 20);
        q.Set("T", 20).Set("E", 25).Set("B", 9);
        for (const auto& [k, v] : c.extra) q.Set(k, v);
        const ModelParam rec = BuildRecord(q);
        EXPECT_EQ(rec.emin, c.emin);
        EXPECT_EQ(rec.L, c.L);
        const auto built = BuildWithoutEngraving(q);
        ASSERT_NE(built->Body(), nullptr);
        EXPECT_TRUE(IsValidSolid(built->Body()));
        EXPECT_TRUE(built->messages.empty());
        EXPECT_NEAR(BoxOf(built->Body()).hi.x(), c.L - 10, 1e-6);
        const double second = c.S + c.emin + c.T;
        ExpectProbes(built->Body(), {{c.S, 0, 4, false}, {second, 0, 4, false}, {second + 5, 0, 4, true}});
    }
}

// An ordered "SC" at the plate's own slot length cuts no wrench flats and
// shows no box: the plate is the one built without it.
TEST(TessalySlottedPlates, WrenchFlatsOrderedOnAPlateCutNothing) {
    for (const auto& [classType, type] : {std::pair{10, "FEN"}, {12, "FENV"}, {14, "FENY"}}) {
        SCOPED_TRACE(type);
        Request q;
        q.classType = classType;
        q.Set("Type", type).Set("Order", "P-1").Set("L", 90).Set("l", 10).Set("A", 25).Set("S", 20);
        q.Set("T", 20).Set("E", 15).Set("B", 9).Set("d", 9).Set("F", 15).Set("D", 16).Set("W", 14);
        const auto plain = BuildWithoutEngraving(q);
        const auto ordered = BuildWithoutEngraving(q.Set("SC", 20));
        ASSERT_NE(ordered->Body(), nullptr);
        EXPECT_TRUE(ordered->messages.empty());
        EXPECT_NEAR(VolumeOf(ordered->Body()), VolumeOf(plain->Body()), 1e-6);
    }
}

TEST(TessalySlottedPlates, SizesThatMakeNoPlateGiveNoModelAndSayWhy) {
    struct Case {
        int classType;
        const char* type;
        std::vector<std::pair<const char*, double>> dims;
        const wchar_t* says;
    };
    const Case cases[] = {
        {10, "FEN", {{"L", 65}, {"LL", 10}, {"A", 25}, {"S", 30}, {"E", 15}, {"d", 9}, {"B", 9}},
         L"Cannot build FEN: F=0 is not above 0"},
        {8, "FENZ", {{"L", 65}, {"LL", 10}, {"A", 25}, {"S", 30}, {"E", 8}, {"d", 9}, {"B", 9}},
         L"Cannot build FENZ: the slot E=8 B=9 runs into the hole d=9"},
        {12, "FENV", {{"L", 60}, {"LL", 10}, {"A", 9}, {"S", 40}, {"B", 9}},
         L"Cannot build FENV: the slot B=9 is not narrower than the plate A=9"},
        {14, "FENY", {{"L", 90}, {"l", 10}, {"A", 25}, {"S", 20}, {"T", 20}},
         L"Cannot build FENY: B=0 is not above 0"},
    };
    for (const Case& c : cases) {
        Request q;
        q.classType = c.classType;
        q.Set("Type", c.type).Set("Order", "X-1");
        for (const auto& [k, v] : c.dims) q.Set(k, v);
        const auto built = BuildWithoutEngraving(q);
        EXPECT_EQ(built->model, nullptr) << c.type;
        ASSERT_FALSE(built->messages.empty()) << c.type;
        EXPECT_EQ(built->messages.back(), c.says);
    }
}

// FENV aims its chamfers with L: only L = S + 2 LL meets the plate's end at
// x = S + LL; another L leaves the far corners sharp.
TEST(TessalySlottedPlates, FenvChamfersFollowL) {
    for (double L : {60.0, 70.0}) {
        SCOPED_TRACE(L);
        Request q;
        q.classType = 12;
        q.Set("Type", "FENV").Set("Order", "P-1").Set("L", L).Set("LL", 10).Set("A", 25).Set("S", 40).Set("B", 9);
        const auto built = BuildWithoutEngraving(q);
        ASSERT_NE(built->Body(), nullptr);
        EXPECT_TRUE(IsValidSolid(built->Body()));
        EXPECT_NEAR(BoxOf(built->Body()).hi.x(), 50, 1e-6);
        ExpectProbes(built->Body(), {{49.5, 12, 4.5, L != 60}, {49.5, 0, 0.5, L != 60}});
    }
}
