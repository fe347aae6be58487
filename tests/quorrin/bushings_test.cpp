// Bushings with collars, grooves and split rings checked as a user would:
// volumes worked out by hand, where a ray first meets the part, the rings
// resting on the surface they belong to, the bodies in their order and the
// dimensions the builds hand back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "quorrin_build.h"

using namespace quorrin;

namespace {

std::string Text(const std::wstring& w) { return CString(w).utf8(); }

Request Typed(int classType, const wchar_t* type, std::initializer_list<std::pair<const char*, double>> dims) {
    Request q = Part(classType, dims);
    q.Set(std::wstring(L"Type"), std::wstring(type));
    return q;
}

// Material a round of radius 1 takes off the bore's edge of radius r (the
// spandrel 1 - pi/4 with its centroid (10 - 3 pi)/(12 - 3 pi) from the
// corner, turned about the axis), and a chamfer 1 off a rim of radius R.
double BoreRound(double r) { return 2 * kPi * (r + (10 - 3 * kPi) / (12 - 3 * kPi)) * (1 - kPi / 4); }
double RimChamfer(double R) { return kPi * (R - 1.0 / 3); }

const Request kWolka = Part(31, {{"D", 20}, {"d", 12}, {"L", 50}, {"W", 2}, {"ll3", 5}, {"ll1", 20},
                                 {"t", 2}, {"D1", 24}, {"ll2", 10}});

}  // namespace

TEST(QuorrinBushings, VolumesWorkedOutByHand) {
    struct Case {
        const char* what;
        Request q;
        double volume;
    };
    const Case cases[] = {
        // Tube 20/12 x 50 less two grooves 2 wide from radius 9.5 to 10.
        {"grooved bushing", kWolka, kPi * (64 * 50 - 2 * 2 * (100 - 90.25))},
        // Tube 20/12 x 40 and the collar 28 across, T = 4 wide.
        {"collared bushing", Part(10, {{"D", 20}, {"d", 12}, {"H", 28}, {"S", 10}, {"L", 40}}),
         kPi * (64 * 40 + (196 - 100) * 4)},
        // WOLBIS: the collar D1 = 30 across.
        {"WOLBIS", Typed(10, L"WOLBIS", {{"D", 20}, {"d", 12}, {"D1", 30}, {"L", 40}}),
         kPi * (64 * 40 + (225 - 100) * 4)},
        // WOLZA: the collar 2 * 4 + 20 = 28 across and T = 6 wide; both ends'
        // rims chamfered 1 and the bore's edges rounded 1.
        {"WOLZA",
         Typed(10, L"TIWU-MWF-908186-WOLZA", {{"D", 20}, {"d", 12}, {"H", 4}, {"S", 10}, {"L", 40}, {"T", 6}}),
         kPi * (64 * 40 + 96 * 6) - 2 * RimChamfer(10) - 2 * BoreRound(6)},
        // WOLTUK: PD 16 sets D1 to 20: tube 20/16 x 40.
        {"collar bush", Typed(32, L"WOLTUK", {{"PD", 16}, {"RL", 40}, {"N", 20}, {"t1", 3}, {"D1", 99}}),
         kPi * (100 - 64) * 40},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        const auto leaves = built->Leaves();
        ASSERT_FALSE(leaves.empty()) << c.what;
        BODY* body = leaves.back().body;  // the part itself comes last
        EXPECT_TRUE(built->messages.empty()) << c.what << ": " << Text(built->messages[0]);
        EXPECT_TRUE(plugin_build::IsValidSolid(body)) << c.what;
        EXPECT_NEAR(VolumeOf(body), c.volume, 1e-6 * c.volume) << c.what;
    }
}

TEST(QuorrinBushings, FeaturesWhereWorkedOut) {
    struct Case {
        const char* what;
        Request q;
        SPAposition from;
        SPAvector along;
        double at;
    };
    const Request oneGroove = Part(31, {{"D", 20}, {"d", 12}, {"L", 50}, {"W", 2}, {"ll3", 5}, {"ll1", 20},
                                        {"t", 2}, {"D1", 24}});
    const Request wolner = Typed(10, L"WOLNER", {{"D", 20}, {"dd", 12}, {"l", 30}, {"S", 8}, {"H", 28}});
    const Request wolmi = Part(10, {{"D", 20}, {"d", 12}, {"H", 28}, {"S", 10}, {"L", 40}});
    const Case cases[] = {
        // Grooves 0.5 deep over 43..45 (ll3 5 and W 2 from the end) and 10..12 (ll2).
        {"end groove", kWolka, {44, 0, 20}, {0, 0, -1}, 10.5},
        {"groove at ll2", kWolka, {11, 0, 20}, {0, 0, -1}, 10.5},
        {"between the grooves", kWolka, {30, 0, 20}, {0, 0, -1}, 10},
        {"no groove at ll2 = 0", oneGroove, {11, 0, 20}, {0, 0, -1}, 10},
        // The collar 28 across over 10..14 is one lump with the tube.
        {"collar", wolmi, {12, 0, 30}, {0, 0, -1}, 16},
        {"collar's far face", wolmi, {20, 0, 12}, {-1, 0, 0}, 6},
        // WOLNER: l + 4 + S = 42 long; the bore 12 with grooves of radius 0.5
        // at 14 and 28.
        {"bore groove at a third", wolner, {14, 0, 0}, {0, 0, 1}, 6.5},
        {"bore groove at two thirds", wolner, {28, 0, 0}, {0, 0, 1}, 6.5},
        {"plain bore", wolner, {21, 0, 0}, {0, 0, 1}, 6},
        {"WOLNER's length", wolner, {50, 0, 8}, {-1, 0, 0}, 8},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        const auto leaves = built->Leaves();
        ASSERT_FALSE(leaves.empty()) << c.what;
        EXPECT_TRUE(built->messages.empty()) << c.what << ": " << Text(built->messages[0]);
        EXPECT_TRUE(plugin_build::IsValidSolid(leaves.back().body)) << c.what;
        EXPECT_NEAR(FirstHit(leaves.back().body, c.from, c.along), c.at, 1e-4) << c.what;
    }
}

// Each split ring rests on the surface it belongs to: its bore is the
// diameter it sits on, and it spans its width from where it starts. The
// ring is open over 18 degrees centred on +y: 342/360 of the whole ring,
// reaching only R cos 9 degrees towards +y.
TEST(QuorrinBushings, SplitRingsRestOnTheirSurface) {
    struct Ring {
        double x0, x1, outside, bore;
    };
    struct Case {
        const char* what;
        Request q;
        std::vector<Ring> rings;  // by body index; the others are not rings
        std::vector<int> at;
        size_t bodies;
    };
    const Request woltu = Part(32, {{"PD", 16}, {"RL", 40}, {"N", 20}, {"t1", 3}, {"D1", 20}, {"L", 30},
                                    {"D2", 28}, {"D3", 34}, {"t", 3}, {"L1", 5}, {"ll1", 20}});
    const Request woltup = Typed(32, L"WOLTUP", {{"L", 30}, {"D1", 20}, {"D2", 28}, {"D3", 34}, {"t", 3},
                                                 {"L1", 5}, {"L2", 10}, {"W", 2}});
    const Case cases[] = {
        // On the bushing 20 from ll1 = 20.
        {"WOLKA", kWolka, {{20, 22, 24, 20}}, {0}, 2},
        // On the collar bush: D1 20 and D4 27 for PD 16, ending at N = 20.
        {"WOLTUK", Typed(32, L"WOLTUK", {{"PD", 16}, {"RL", 40}, {"N", 20}, {"t1", 3}}), {{17, 20, 27, 20}},
         {0}, 2},
        // Other Types: the collar bush, its ring, the bush's ring, the bush
        // 30 long centred on the 40 long collar bush (from 5); its ring 3 wide
        // ending L1 = 5 before its end face at 35.
        {"empty Type", woltu, {{17, 20, 27, 20}, {27, 30, 34, 28}}, {1, 2}, 4},
        {"WOLTUP", woltup, {{22, 25, 34, 28}}, {0}, 2},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        const auto leaves = built->Leaves();
        ASSERT_EQ(leaves.size(), c.bodies) << c.what;
        EXPECT_TRUE(built->messages.empty()) << c.what << ": " << Text(built->messages[0]);
        for (const auto& leaf : leaves) EXPECT_TRUE(plugin_build::IsValidSolid(leaf.body)) << c.what;
        for (size_t i = 0; i < c.rings.size(); ++i) {
            const Ring& r = c.rings[i];
            BODY* ring = leaves[c.at[i]].body;
            const Box box = BoxOf(ring);
            EXPECT_NEAR(box.lo.x(), r.x0, 1e-4) << c.what << " ring " << i;
            EXPECT_NEAR(box.hi.x(), r.x1, 1e-4) << c.what << " ring " << i;
            EXPECT_NEAR(box.hi.y(), r.outside / 2 * std::cos(kPi / 20), 1e-3) << c.what << " ring " << i;
            EXPECT_NEAR(box.lo.y(), -r.outside / 2, 1e-3) << c.what << " ring " << i;
            EXPECT_NEAR(box.hi.z(), r.outside / 2, 1e-3) << c.what << " ring " << i;
            EXPECT_NEAR(2 * FirstHit(ring, SPAposition((r.x0 + r.x1) / 2, 0, 0), SPAvector(0, 0, -1)), r.bore,
                        1e-4)
                << c.what << " ring " << i;
            const double whole = kPi * (r.outside * r.outside - r.bore * r.bore) / 4 * (r.x1 - r.x0);
            EXPECT_NEAR(VolumeOf(ring), whole * 342 / 360, 1e-6 * whole) << c.what << " ring " << i;
        }
    }
    // The bush of the two-bush form lies from 5 to 35.
    const auto built = BuildWithoutEngraving(woltu);
    ASSERT_EQ(built->Leaves().size(), 4u);
    const Box bush = BoxOf(built->Leaves()[3].body);
    EXPECT_NEAR(bush.lo.x(), 5, 1e-6);
    EXPECT_NEAR(bush.hi.x(), 35, 1e-6);
    EXPECT_NEAR(bush.hi.y(), 14, 1e-6);
}

TEST(QuorrinBushings, DimensionsTheBuildSetsComeBack) {
    struct Case {
        const char* what;
        Request q;
        double ModelParam::*field;
        double expected;
    };
    const Case cases[] = {
        {"T of WOLBIS", Typed(10, L"WOLBIS", {{"D", 20}, {"d", 12}, {"D1", 30}, {"L", 40}, {"T", 9}}),
         &ModelParam::T, 4},
        {"S of WOLBIS", Typed(10, L"WOLBIS", {{"D", 20}, {"d", 12}, {"D1", 30}, {"L", 40}}), &ModelParam::S, 10},
        {"H of WOLBIS", Typed(10, L"WOLBIS", {{"D", 20}, {"d", 12}, {"D1", 30}, {"L", 40}}), &ModelParam::H, 30},
        {"H of WOLZA",
         Typed(10, L"TIWU-MWF-908186-WOLZA", {{"D", 20}, {"d", 12}, {"H", 4}, {"S", 10}, {"L", 40}, {"T", 6}}),
         &ModelParam::H, 28},
        {"T of WOLZA",
         Typed(10, L"TIWU-MWF-908186-WOLZA", {{"D", 20}, {"d", 12}, {"H", 4}, {"S", 10}, {"L", 40}, {"T", 6}}),
         &ModelParam::T, 6},
        {"L of WOLNER", Typed(10, L"WOLNER", {{"D", 20}, {"dd", 12}, {"l", 30}, {"S", 8}, {"H", 28}}),
         &ModelParam::L, 42},
        {"D1 of WOLTUK", Typed(32, L"WOLTUK", {{"PD", 16}, {"RL", 40}, {"N", 20}, {"t1", 3}, {"D1", 99}}),
         &ModelParam::D1, 20},
        {"D4 of WOLTUK", Typed(32, L"WOLTUK", {{"PD", 16}, {"RL", 40}, {"N", 20}, {"t1", 3}, {"D4", 5}}),
         &ModelParam::D4, 27},
        {"D1 of WOLTU kept",
         Typed(32, L"WOLTU", {{"PD", 16}, {"RL", 40}, {"N", 20}, {"t1", 3}, {"D1", 22}, {"L", 30}, {"D2", 28},
                              {"D3", 34}, {"t", 3}, {"L1", 5}}),
         &ModelParam::D1, 22},
        {"D4 of WOLTU",
         Typed(32, L"WOLTU", {{"PD", 16}, {"RL", 40}, {"N", 20}, {"t1", 3}, {"D1", 22}, {"L", 30}, {"D2", 28},
                              {"D3", 34}, {"t", 3}, {"L1", 5}}),
         &ModelParam::D4, 27},
        {"D4 not listed kept", Typed(32, L"WOLTUK", {{"PD", 15}, {"RL", 40}, {"N", 20}, {"t1", 3}, {"D1", 19},
                                                     {"D4", 26}}),
         &ModelParam::D4, 26},
    };
    for (const Case& c : cases) {
        const ModelParam rec = BuildRecord(c.q);
        EXPECT_EQ(rec.Message, CString(L"")) << c.what << ": " << rec.Message.utf8();
        EXPECT_DOUBLE_EQ(rec.*c.field, c.expected) << c.what;
    }
}

TEST(QuorrinBushings, PartsThatCannotBeMadeAreRefused) {
    struct Case {
        Request q;
        const wchar_t* className;
    };
    const Case cases[] = {
        // The ring no wider than the bushing it rests on.
        {Part(31, {{"D", 20}, {"d", 12}, {"L", 50}, {"W", 2}, {"ll1", 20}, {"t", 2}, {"D1", 20}}),
         L"ELC_ModelWOLKA"},
        {Part(31, {{"D", 20}, {"d", 12}, {"L", 50}, {"ll1", 20}, {"t", 2}, {"D1", 24}}), L"ELC_ModelWOLKA"},
        // The collar no wider than the bushing.
        {Part(10, {{"D", 20}, {"d", 12}, {"H", 18}, {"S", 10}, {"L", 40}}), L"ELC_ModelWOLMI"},
        {Part(10, {{"D", 20}, {"H", 28}, {"S", 10}, {"L", 40}}), L"ELC_ModelWOLMI"},
        {Typed(32, L"WOLTUK", {{"PD", 16}, {"N", 20}, {"t1", 3}}), L"ELC_ModelWOLTU"},
        {Typed(32, L"WOLTUP", {{"L", 30}, {"D1", 20}, {"D2", 21}, {"D3", 34}, {"t", 3}, {"L1", 5}}),
         L"ELC_ModelWOLTU"},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        const std::string what = CString(c.className).utf8();
        EXPECT_EQ(built->model, nullptr) << what;
        ASSERT_EQ(built->messages.size(), 1u) << what;
        EXPECT_EQ(built->messages[0].rfind(std::wstring(c.className) + L": ", 0), 0u)
            << Text(built->messages[0]);
    }
}

// A PD not listed without D4 leaves the split ring no height: its sweep
// fails, is named with its label, and the collar bush goes out alone.
TEST(QuorrinBushings, RingThatCannotBeSweptIsNamed) {
    const auto built = BuildWithoutEngraving(Typed(32, L"WOLTUK", {{"PD", 15}, {"RL", 40}, {"N", 20}, {"t1", 3}, {"D1", 19}}));
    const auto leaves = built->Leaves();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_TRUE(plugin_build::IsValidSolid(leaves[0].body));
    EXPECT_NEAR(VolumeOf(leaves[0].body), kPi * (19 * 19 - 15 * 15) / 4 * 40, 1e-6 * 1000);
    ASSERT_FALSE(built->messages.empty());
    EXPECT_EQ(built->messages[0].rfind(L"Error in api_face_plane!:", 0), 0u) << Text(built->messages[0]);
}

// Engraving on: each marked body loses a small positive volume and stays a
// valid closed solid (the collar bush, the bushes across their axis, the
// plate on its edge face, the pins along their shank).
TEST(QuorrinMarking, EachMarkedBodyLosesItsText) {
    struct Case {
        const char* what;
        Request q;
    };
    const Request woltu = Typed(32, L"WOLTU", {{"PD", 16}, {"RL", 40}, {"N", 20}, {"t1", 3}, {"D1", 20},
                                               {"L", 30}, {"D2", 28}, {"D3", 34}, {"t", 3}, {"L1", 5}});
    const Case cases[] = {
        {"WOLKA", kWolka},
        {"WOLNER", Typed(10, L"WOLNER", {{"D", 20}, {"dd", 12}, {"l", 30}, {"S", 8}, {"H", 28}})},
        {"WOLTUK", Typed(32, L"WOLTUK", {{"PD", 16}, {"RL", 40}, {"N", 20}, {"t1", 3}})},
        {"WOLTU", woltu},
        {"WOLTUP", Typed(32, L"WOLTUP", {{"L", 30}, {"D1", 20}, {"D2", 28}, {"D3", 34}, {"t", 3}, {"L1", 5}})},
        {"WABO", Part(21, {{"A", 50}, {"B", 300}})},
        {"WHASO", Part(18, {{"D", 20}, {"L", 60}, {"M", 8}, {"l", 16}, {"B", 8}})},
        {"WACKE", Part(33, {{"t", 5}, {"d", 20}})},
        {"WERVA", Part(28, {{"D", 20}, {"d", 13}, {"L", 40}, {"l", 10}, {"t", 8}, {"M", 8}})},
        {"XRUTHA", Part(13, {{"H", 16}, {"T", 6}, {"D", 10}, {"L", 80}})},
        {"XRUTEX", Part(41, {{"H", 20}, {"D", 13}, {"L", 100}, {"d", 8}})},
    };
    for (const Case& c : cases) {
        Request q = c.q;
        q.Set(std::wstring(L"Order"), std::wstring(L"Q-7"));
        const auto off = BuildWithoutEngraving(q);
        const auto on = Build(q);
        ASSERT_FALSE(off->Leaves().empty()) << c.what;
        ASSERT_EQ(on->Leaves().size(), off->Leaves().size()) << c.what;
        EXPECT_TRUE(on->messages.empty()) << c.what << ": " << Text(on->messages[0]);
        BODY* marked = on->Leaves().back().body;
        EXPECT_TRUE(plugin_build::IsValidSolid(marked)) << c.what;
        const double cut = VolumeOf(off->Leaves().back().body) - VolumeOf(marked);
        EXPECT_GT(cut, 1e-3) << c.what;
        EXPECT_LT(cut, 20) << c.what;
    }
}

