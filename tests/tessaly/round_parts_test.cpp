// Every round part of the catalog (bolts, ring, sleeve) built through the
// entry point with engraving off, and the first size of each series with
// engraving on too (the sample root): one valid closed solid named after the
// part number, in the box its dimensions give, with the volume worked out by
// hand from the dimensions, and the part number cut into the outside where
// the series puts it. Then the wrench flats on order and the
// sizes no part can be made of.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>

#include "tessaly_build.h"

using namespace tessaly;

namespace {

const std::map<int, std::string>& Series() {
    static const std::map<int, std::string> s = {{1, "GESK"}, {2, "FUMAZ"}, {3, "FALO"},
                                                 {4, "FUMAX"}, {35, "FYR"},  {39, "GOLT"}};
    return s;
}

std::vector<catalog::Row> Rows() {
    std::vector<catalog::Row> rows;
    for (const auto& r : catalog::Load("tessaly.tsv"))
        if (Series().count(r.classType)) rows.push_back(r);
    return rows;
}

// Engraving is slow: only the first size of each series is engraved.
bool Engraved(const catalog::Row& r) {
    for (const auto& other : Rows())
        if (other.classType == r.classType) return other.line == r.line;
    return false;
}

double Disc(double d) { return kPi * d * d / 4; }
// Hexagon of across-flats s.
double Hexagon(double s) { return std::sqrt(3.0) / 2 * s * s; }

// The tapped-hole tool of thread M and depth LL: thread, a 0.5 long step down
// to the 0.85 M drill, 1.5 more of drill and its 120-degree point.
double TapHole(double M, double LL) {
    const double r = M / 2, rd = 0.85 * r, tip = rd / std::sqrt(3.0);
    return kPi * r * r * LL + kPi * 0.5 / 3 * (r * r + r * rd + rd * rd) + kPi * rd * rd * 1.5 +
           kPi * rd * rd * tip / 3;
}

struct Expect {
    double lo[3], hi[3];
    double volume;
    double textFrom, textTo;  // the part number lies between these along the axis
    int axis;                 // 0: along x (bolts, sleeve), 2: the ring's z
};

Expect ExpectedFor(const catalog::Row& r) {
    Expect e{};
    const double K = r.Get("K"), H = r.Get("H"), L = r.Get("L"), D = r.Get("D"), E = r.Get("E");
    const double M = r.Get("M"), S = r.Get("S"), C = r.Get("C");
    auto along = [&](double length, double dia) {
        e.lo[0] = 0, e.hi[0] = length;
        e.lo[1] = e.lo[2] = -dia / 2;
        e.hi[1] = e.hi[2] = dia / 2;
        e.axis = 0;
    };
    auto shankText = [&](double from) {
        e.textFrom = from + 0.1 * L;
        e.textTo = from + 0.9 * L;
    };
    switch (r.classType) {
    case 1:
        along(K + L + E, H);
        e.volume = Disc(H) * K + Disc(D) * L + Disc(M) * E - Hexagon(S) * C;
        shankText(K);
        break;
    case 2:
        along(K + L, H);
        e.volume = Disc(H) * K + Disc(D) * L - Hexagon(S) * C - TapHole(M, r.Get("LL"));
        shankText(K);
        break;
    case 3: {
        const double A = r.Get("A"), F = r.Get("F");
        along(E + L + F, A);
        e.volume = Disc(A) * E + Disc(D) * L + Disc(M) * F - Hexagon(S) * C;
        shankText(E);
        break;
    }
    case 4: {
        const double LL = r.Has("LL") ? r.Get("LL") : E - 3;
        along(K + L + E, H);
        e.volume = Disc(H) * K + Disc(D) * L + Disc(M - 1) * (E - LL) + Disc(M) * LL -
                   Hexagon(S) * C;
        shankText(K);
        break;
    }
    case 35: {
        const double T = r.type == "PBC" ? 5 : r.Get("T");
        e.lo[0] = e.lo[1] = -D / 2, e.hi[0] = e.hi[1] = D / 2;
        e.lo[2] = 0, e.hi[2] = T;
        e.volume = (Disc(D) - Disc(r.Get("d"))) * T;
        e.axis = 2;
        e.textFrom = 0.5, e.textTo = 4.5;
        break;
    }
    case 39:
        along(L, D);
        e.volume = Disc(D) * L - Disc(r.Get("d1")) * (L - 10) - Disc(r.Get("d2")) * 10;
        e.textFrom = 0.1 * L, e.textTo = 0.9 * L;
        break;
    }
    return e;
}

std::string TestName(const ::testing::TestParamInfo<catalog::Row>& info) {
    std::string name = info.param.order;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_line" + std::to_string(info.param.line);
}

void ExpectOneValidSolid(const Result& built, const catalog::Row& r, const Expect& e,
                         const char* what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(built.messages.empty()) << CString(built.messages.front()).utf8();
    EXPECT_EQ(built.pos.x(), 0);
    EXPECT_EQ(built.pos.y(), 0);
    EXPECT_EQ(built.pos.z(), 0);
    const auto leaves = built.Leaves();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].name, Wide(r.order) + L"_1");
    std::string why;
    EXPECT_TRUE(api_check_solid(leaves[0].body, &why)) << why;
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(AsEntity(leaves[0].body), c));
    EXPECT_NEAR(c.red, 1, 1e-9);
    EXPECT_NEAR(c.green, 128 / 255.0, 1e-9);
    EXPECT_NEAR(c.blue, 0, 1e-9);
    const Box box = BoxOf(leaves[0].body);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.lo.coordinate(i), e.lo[i], 1e-3) << "low end of axis " << i;
        EXPECT_NEAR(box.hi.coordinate(i), e.hi[i], 1e-3) << "high end of axis " << i;
    }
}

class CatalogRoundPart : public ::testing::TestWithParam<catalog::Row> {};

}  // namespace

TEST_P(CatalogRoundPart, BuildsOneValidSolidWithEngravingOnAndOff) {
    const catalog::Row& r = GetParam();
    SCOPED_TRACE(r.Where());
    const Request q = Request::From(r);
    const Expect e = ExpectedFor(r);
    const auto off = BuildWithoutEngraving(q);
    ExpectOneValidSolid(*off, r, e, "engraving off");
    BODY* plain = off->Body();
    if (!plain) return;
    EXPECT_NEAR(VolumeOf(plain), e.volume, 1e-6 * e.volume);
    if (!Engraved(r)) return;

    const auto on = Build(q);
    ExpectOneValidSolid(*on, r, e, "engraving on");
    BODY* marked = on->Body();
    if (!marked) return;

    const double cut = VolumeOf(plain) - VolumeOf(marked);
    ASSERT_GT(cut, 1e-3) << "no part number cut: is the sample root's font there?";
    // What the text took away is a thin skin on the -y side, within the
    // stretch of the axis the series marks.
    kernel_scope scope;
    BODY* removed = nullptr;
    BODY* kept = nullptr;
    ASSERT_TRUE(api_copy_body(plain, removed).ok());
    ASSERT_TRUE(api_copy_body(marked, kept).ok());
    ASSERT_TRUE(api_subtract(kept, removed).ok());
    EXPECT_NEAR(VolumeOf(removed), cut, 0.1 * cut);
    const Box where = BoxOf(removed);
    EXPECT_GE(where.lo.coordinate(e.axis), e.textFrom - 1e-3);
    EXPECT_LE(where.hi.coordinate(e.axis), e.textTo + 1e-3);
    EXPECT_LT(where.hi.y(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tessaly, CatalogRoundPart, ::testing::ValuesIn(Rows()), TestName);

TEST(TessalyCatalog, EveryRoundSeriesHasTwoSizes) {
    std::map<int, int> sizes;
    for (const auto& r : Rows()) ++sizes[r.classType];
    for (const auto& [type, code] : Series()) EXPECT_GE(sizes[type], 2) << code;
}

TEST(TessalyRoundParts, BoltTakesBackItsDerivedValues) {
    // A thread length not given leaves a relief of 3.
    Request q;
    q.classType = 4;
    q.Set("Type", "FUMAX").Set("Order", "X").Set("K", 8).Set("H", 16).Set("L", 45).Set("D", 10);
    q.Set("E", 15).Set("M", 8).Set("S", 5).Set("C", 4);
    EXPECT_EQ(BuildRecord(q).LL, 12);
    EXPECT_EQ(BuildRecord(q.Set("LL", 9)).LL, 9);
    // The thin ring is 5 thick whatever T says.
    Request ring;
    ring.classType = 35;
    ring.Set("Type", "PBC").Set("Order", "X").Set("D", 30).Set("d", 16).Set("T", 9);
    EXPECT_EQ(BuildRecord(ring).T, 5);
    EXPECT_EQ(BuildRecord(ring.Set("Type", "PBCX")).T, 9);
}

// Area of the slice a flat at distance h from the axis takes off a disc of radius R.
double Segment(double R, double h) { return R * R * std::acos(h / R) - h * std::sqrt(R * R - h * h); }

TEST(TessalyRoundParts, WrenchFlatsOnOrder) {
    // GESK: shank 16 from x = 10 to 70; the flats W = 14 apart end at x = 60.
    Request q;
    q.classType = 1;
    q.Set("Type", "GESK").Set("Order", "GESK16-60").Set("K", 10).Set("H", 24).Set("L", 60);
    q.Set("D", 16).Set("E", 15).Set("M", 12).Set("S", 8).Set("C", 6).Set("W", 3);
    const auto plain = BuildWithoutEngraving(q);
    q.Set("SC", 0);
    const auto flat = BuildWithoutEngraving(q);
    ASSERT_NE(plain->Body(), nullptr);
    ASSERT_NE(flat->Body(), nullptr);
    ASSERT_EQ(flat->messages.size(), 1u);
    EXPECT_EQ(flat->messages[0], L"SC<--->GESK");
    std::string why;
    EXPECT_TRUE(api_check_solid(flat->Body(), &why)) << why;
    EXPECT_NEAR(VolumeOf(plain->Body()) - VolumeOf(flat->Body()), 2 * 20 * Segment(8, 7), 1e-6);
    // Where the flats are: 7 off the axis between x = 40 and 60, round elsewhere.
    const SPAvector down(0, -1, 0);
    EXPECT_NEAR(FirstHit(flat->Body(), SPAposition(50, -20, 0), down * -1), 13, 1e-6);
    EXPECT_NEAR(FirstHit(flat->Body(), SPAposition(50, 20, 0), down), 13, 1e-6);
    EXPECT_NEAR(FirstHit(flat->Body(), SPAposition(65, -20, 0), down * -1), 12, 1e-6);
    EXPECT_NEAR(FirstHit(flat->Body(), SPAposition(35, -20, 0), down * -1), 12, 1e-6);
    const ModelParam rec = BuildRecord(q);
    EXPECT_EQ(rec.W, 14);
    EXPECT_EQ(rec.LL1, 20);

    // FALO's head is E long: the flats follow its shank, ending 10 before E + L.
    Request falo;
    falo.classType = 3;
    falo.Set("Type", "FALO").Set("Order", "F").Set("E", 8).Set("A", 20).Set("L", 50).Set("D", 13);
    falo.Set("F", 15).Set("M", 8).Set("S", 5).Set("C", 4).Set("SC", 1);
    const auto f = BuildWithoutEngraving(falo);
    ASSERT_NE(f->Body(), nullptr);
    EXPECT_NEAR(FirstHit(f->Body(), SPAposition(40, -20, 0), down * -1), 14.5, 1e-6);
    EXPECT_NEAR(FirstHit(f->Body(), SPAposition(49, -20, 0), down * -1), 13.5, 1e-6);
    EXPECT_NEAR(FirstHit(f->Body(), SPAposition(25, -20, 0), down * -1), 13.5, 1e-6);

    // The ring and the sleeve have no shank to flatten: nothing is cut, nothing said.
    Request golt;
    golt.classType = 39;
    golt.Set("Type", "GOLT").Set("Order", "G").Set("L", 40).Set("D", 13).Set("d1", 8).Set("d2", 10);
    const auto g0 = BuildWithoutEngraving(golt);
    const auto g1 = BuildWithoutEngraving(golt.Set("SC", 0).Set("MC", 0));
    ASSERT_NE(g1->Body(), nullptr);
    EXPECT_TRUE(g1->messages.empty());
    EXPECT_NEAR(VolumeOf(g1->Body()), VolumeOf(g0->Body()), 1e-9);
}

// A thread as long as the end, or longer, leaves no relief: the thread runs
// the whole end and, when longer, reaches back inside the shank, so the bolt
// is head, shank and a thread 12 beyond the shank either way.
TEST(TessalyRoundParts, ThreadAsLongAsTheEndOrLongerLeavesNoRelief) {
    for (const double LL : {12.0, 15.0}) {
        SCOPED_TRACE(LL);
        Request q;
        q.classType = 4;
        q.Set("Type", "FUMAX").Set("Order", "X-1").Set("K", 8).Set("H", 16).Set("L", 40).Set("D", 10);
        q.Set("E", 12).Set("M", 8).Set("LL", LL).Set("S", 5).Set("C", 4);
        const auto built = BuildWithoutEngraving(q);
        ASSERT_NE(built->Body(), nullptr);
        std::string why;
        EXPECT_TRUE(api_check_solid(built->Body(), &why)) << why;
        const double volume = Disc(16) * 8 + Disc(10) * 40 + Disc(8) * 12 - Hexagon(5) * 4;
        EXPECT_NEAR(VolumeOf(built->Body()), volume, 1e-6 * volume);
        const Box box = BoxOf(built->Body());
        EXPECT_NEAR(box.lo.x(), 0, 1e-6);
        EXPECT_NEAR(box.hi.x(), 60, 1e-6);
        EXPECT_NEAR(box.hi.y(), 8, 1e-6);
    }
}

// A socket whose corners (S/sqrt 3 = 5.196 off the axis) reach beyond the
// 10 head breaks out through the head's side: the head loses the hexagon cut
// to the circle, 4 deep; the disc keeps its six segments beyond the flats.
TEST(TessalyRoundParts, SocketWiderThanTheHeadBreaksOutThroughItsSide) {
    Request q;
    q.classType = 1;
    q.Set("Type", "GESK").Set("Order", "X-1").Set("K", 8).Set("H", 10).Set("L", 40).Set("D", 10);
    q.Set("E", 12).Set("M", 8).Set("S", 9).Set("C", 4);
    const auto built = BuildWithoutEngraving(q);
    ASSERT_NE(built->Body(), nullptr);
    std::string why;
    EXPECT_TRUE(api_check_solid(built->Body(), &why)) << why;
    const double r = 5, d = 4.5;
    const double segment = r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d);
    const double socket = (kPi * r * r - 6 * segment) * 4;
    const double volume = Disc(10) * 48 + Disc(8) * 12 - socket;
    EXPECT_NEAR(VolumeOf(built->Body()), volume, 1e-6 * volume);
}

// A sleeve no longer than its 10 long end bore is bored d2 all through.
TEST(TessalyRoundParts, ShortSleeveIsBoredD2AllThrough) {
    for (const double L : {10.0, 8.0}) {
        SCOPED_TRACE(L);
        Request q;
        q.classType = 39;
        q.Set("Type", "GOLT").Set("Order", "X-1").Set("L", L).Set("D", 13).Set("d1", 8).Set("d2", 10);
        const auto built = BuildWithoutEngraving(q);
        ASSERT_NE(built->Body(), nullptr);
        EXPECT_TRUE(built->messages.empty());
        std::string why;
        EXPECT_TRUE(api_check_solid(built->Body(), &why)) << why;
        EXPECT_NEAR(VolumeOf(built->Body()), (Disc(13) - Disc(10)) * L, 1e-6);
        EXPECT_NEAR(BoxOf(built->Body()).hi.x(), L, 1e-6);
    }
}

TEST(TessalyRoundParts, SizesThatMakeNoPartGiveNoModelAndSayWhy) {
    struct Case {
        int classType;
        const char* type;
        std::vector<std::pair<const char*, double>> dims;
        const wchar_t* says;
    };
    const Case cases[] = {
        {1, "GESK", {{"K", 8}, {"H", 16}, {"L", 40}, {"D", 10}, {"E", 12}, {"M", 8}, {"C", 4}},
         L"Cannot build GESK: S=0 is not above 0"},
        {1, "GESK", {{"K", 8}, {"H", 16}, {"L", 40}, {"D", 10}, {"E", 12}, {"M", 8}, {"S", 5}, {"C", 60}},
         L"Cannot build GESK: the hexagon socket S=5 C=60 runs through the whole bolt"},
        {1, "GESK", {{"K", 8}, {"H", 16}, {"L", 40}, {"D", 10}, {"E", 12}, {"M", 8}, {"S", 5}, {"C", 4}, {"SC", 0}},
         L"Cannot build GESK: the wrench flats W=0 do not fit on the shank D=10"},
        {1, "GESK", {{"K", 8}, {"H", 18}, {"L", 25}, {"D", 13}, {"E", 12}, {"M", 8}, {"S", 5}, {"C", 4}, {"SC", 0}},
         L"Cannot build GESK: the shank L=25 is too short for wrench flats (at least 30)"},
        {4, "FUMAX", {{"K", 8}, {"H", 16}, {"L", 40}, {"D", 10}, {"E", 3}, {"M", 8}, {"S", 5}, {"C", 4}},
         L"Cannot build FUMAX: the thread LL=0 has no length"},
        {2, "FUMAZ", {{"K", 8}, {"H", 16}, {"L", 40}, {"D", 10}, {"M", 10}, {"LL", 12}, {"S", 5}, {"C", 4}},
         L"Cannot build FUMAZ: the tapped hole M=10 does not fit in the shank D=10"},
        {35, "FYR", {{"D", 30}, {"d", 30}, {"T", 6}}, L"Cannot build FYR: the bore d=30 leaves no ring in D=30"},
        {39, "GOLT", {{"L", 20}, {"D", 13}, {"d1", 8}, {"d2", 13}},
         L"Cannot build GOLT: the bores d1=8 and d2=13 leave no wall in D=13"},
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
