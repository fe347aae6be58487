// The return set's pieces and the whole set checked as a user would: volumes
// worked out by hand, the set's offsets, the retainer's key against its bore
// and the Types that name no piece.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "quorrin_build.h"

using namespace quorrin;

namespace {

std::string Text(const std::wstring& w) { return CString(w).utf8(); }

// One size of every piece: bush 16 x 25 x 40, retainer 16 x 30, pin 8 x 80
// with a head 20 x 5, washer 24 x 4.
Request Set(const wchar_t* type, std::initializer_list<std::pair<const char*, double>> more = {}) {
    Request q = Part(40, {{"BL", 40}, {"BT", 5},  {"t", 8},  {"D", 16},   {"D1", 25}, {"D2", 20},
                          {"D3", 32}, {"L", 30},  {"d", 8},  {"d1", 10},  {"dd2", 10}, {"B", 20},
                          {"A", 15},  {"CT", 6},  {"W", 4},  {"RT", 5},   {"J", 20},  {"N", 2},
                          {"T", 5},   {"H", 20},  {"PL", 80}, {"P", 8},   {"K", 0.5}, {"T1", 4},
                          {"J1", 24}});
    q.Set(std::wstring(L"Type"), std::wstring(type));
    for (const auto& d : more) q.Set(d.first, d.second);
    return q;
}

}  // namespace

TEST(QuorrinReturnSet, VolumesWorkedOutByHand) {
    struct Case {
        const char* what;
        Request q;
        double volume;
    };
    const Case cases[] = {
        // Bush: 25 across over 35, the collar 32 across over 5; bore 16 over
        // 32, counterbore 20 over 8 whose floor keeps a bevel 2 (the tool
        // loses pi 2^2 (10 - 2/3)).
        {"bush", Set(L"XERBU"),
         kPi * (12.5 * 12.5 * 35 + 256 * 5 - 64 * 32 - 100 * 8) + kPi * 4 * (10 - 2.0 / 3)},
        // Washer 24 across, 4 thick, on the bore 16.
        {"washer", Set(L"XERMUK"), kPi * (144 - 64) * 4},
        // Pin: head 20 x 5, shank 8 to 80, its end's rim chamfered 0.5.
        {"pin", Set(L"XERPO"), kPi * (100 * 5 + 16 * 75) - kPi * 0.25 * (4 - 0.5 / 3)},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        ASSERT_NE(built->Body(), nullptr) << c.what;
        EXPECT_TRUE(built->messages.empty()) << c.what << ": " << Text(built->messages[0]);
        EXPECT_TRUE(plugin_build::IsValidSolid(built->Body())) << c.what;
        EXPECT_NEAR(VolumeOf(built->Body()), c.volume, 1e-6 * c.volume) << c.what;
    }
}

// The K spelling builds exactly what the plain one builds.
TEST(QuorrinReturnSet, KSpellingsBuildTheSame) {
    for (const auto& pair : {std::make_pair(L"XERPO", L"XERPOK"), std::make_pair(L"XERRI", L"XERRIK"),
                             std::make_pair(L"XERTA", L"XERTAK")}) {
        const auto plain = BuildWithoutEngraving(Set(pair.first));
        const auto k = BuildWithoutEngraving(Set(pair.second));
        const auto a = plain->Leaves(), b = k->Leaves();
        ASSERT_FALSE(a.empty());
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(VolumeOf(a[i].body), VolumeOf(b[i].body), 1e-9);
            const Box x = BoxOf(a[i].body), y = BoxOf(b[i].body);
            for (int j = 0; j < 3; ++j) {
                EXPECT_DOUBLE_EQ(x.lo.coordinate(j), y.lo.coordinate(j));
                EXPECT_DOUBLE_EQ(x.hi.coordinate(j), y.hi.coordinate(j));
            }
        }
    }
}

// The set: the pin from 0 to 80, the retainer from T + BL = 45 to 75, the
// washer ending with it from 71, the bush from T + 10 = 15 to 55.
TEST(QuorrinReturnSet, TheSetLaidAlongTheAxis) {
    const auto built = BuildWithoutEngraving(Set(L"XERTA"));
    const auto leaves = built->Leaves();
    ASSERT_EQ(leaves.size(), 4u);
    EXPECT_TRUE(built->messages.empty()) << Text(built->messages[0]);
    const double from[4] = {0, 45, 71, 15}, to[4] = {80, 75, 75, 55}, radius[4] = {10, 10, 12, 16};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(plugin_build::IsValidSolid(leaves[i].body)) << i;
        const Box box = BoxOf(leaves[i].body);
        EXPECT_NEAR(box.lo.x(), from[i], 1e-6) << i;
        EXPECT_NEAR(box.hi.x(), to[i], 1e-6) << i;
        EXPECT_NEAR(box.lo.z(), -radius[i], 1e-3) << i;
    }
    // The retainer in the set has no key: its bore d is open from its
    // countersink at 45 to B; the retainer's outside is the bush's bore.
    EXPECT_NEAR(FirstHit(leaves[1].body, SPAposition(57, 0, 0), SPAvector(0, 1, 0)), 4, 1e-6);
    EXPECT_NEAR(FirstHit(leaves[3].body, SPAposition(30, 0, 0), SPAvector(0, 0, 1)), 8, 1e-6);
}

// The single retainer's key fills its slot W = 4 wide over A - CT to A, 1
// proud of the outside 16 and 0.1 into the bore 8 when A <= B; from A - CT
// >= B on it closes the bore d2.
TEST(QuorrinReturnSet, KeyAgainstTheBore) {
    struct Case {
        const char* what;
        Request q;
        SPAposition from;
        SPAvector along;
        double at;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"key 0.1 into the bore", Set(L"XERRI"), {12, 0, 0}, {0, 1, 0}, 3.9},
        {"bore beside the key", Set(L"XERRI"), {12, 0, 0}, {0, 0, 1}, 4},
        {"key 1 proud", Set(L"XERRI"), {12, 20, 0}, {0, -1, 0}, 11},
        {"slot beside the key", Set(L"XERRI"), {12, 0, 20}, {0, 0, -1}, 12},
        {"bore open along the axis", Set(L"XERRI"), {-5, 0, 0}, {1, 0, 0}, inf},
        {"key across the bore d2", Set(L"XERRI", {{"A", 28}}), {-5, 0, 0}, {1, 0, 0}, 27},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        ASSERT_NE(built->Body(), nullptr) << c.what;
        EXPECT_TRUE(built->messages.empty()) << c.what << ": " << Text(built->messages[0]);
        EXPECT_TRUE(plugin_build::IsValidSolid(built->Body())) << c.what;
        const double hit = FirstHit(built->Body(), c.from, c.along);
        if (std::isinf(c.at))
            EXPECT_TRUE(std::isinf(hit)) << c.what << ": " << hit;
        else
            EXPECT_NEAR(hit, c.at, 1e-4) << c.what;
    }
}

// The retainer's split collar J = 20 stands on its outside 16 as one lump
// with it, from L - RT = 25, N = 2 wide.
TEST(QuorrinReturnSet, RetainersCollarIsOneLumpWithIt) {
    const auto built = BuildWithoutEngraving(Set(L"XERRI"));
    ASSERT_NE(built->Body(), nullptr);
    EXPECT_NEAR(FirstHit(built->Body(), SPAposition(26, 0, 20), SPAvector(0, 0, -1)), 10, 1e-6);
    EXPECT_NEAR(FirstHit(built->Body(), SPAposition(20, 0, 9), SPAvector(1, 0, 0)), 5, 1e-6);
}

TEST(QuorrinReturnSet, WhatCannotBeMadeIsRefused) {
    struct Case {
        Request q;
        const wchar_t* message;
    };
    const Case cases[] = {
        {Set(L"XERZZ"), L"ELC_ModelXERTA: the Type \"XERZZ\" names no part of the return set"},
        {Set(L"xerta"), L"ELC_ModelXERTA: the Type \"xerta\" names no part of the return set"},
        {Set(L"XERBU", {{"t", 0}}), nullptr},
        {Set(L"XERRI", {{"W", 0}}), nullptr},
        {Set(L"XERPO", {{"P", 0}}), nullptr},
        {Set(L"XERMU", {{"J1", 16}}), nullptr},
        {Set(L"XERTA", {{"B", 0}}), nullptr},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        EXPECT_EQ(built->model, nullptr);
        ASSERT_EQ(built->messages.size(), 1u);
        if (c.message)
            EXPECT_EQ(built->messages[0], c.message);
        else
            EXPECT_EQ(built->messages[0].rfind(L"ELC_ModelXERTA: ", 0), 0u) << Text(built->messages[0]);
    }
}

// Engraving on: each piece's marked body loses a small positive volume and
// stays a valid closed solid.
TEST(QuorrinReturnSet, MarkedPiecesLoseTheirText) {
    for (const wchar_t* type : {L"XERBU", L"XERRI", L"XERPO", L"XERMU", L"XERTA"}) {
        Request q = Set(type);
        q.Set(std::wstring(L"Order"), std::wstring(L"Q-7"));
        const auto off = BuildWithoutEngraving(q);
        const auto on = Build(q);
        const std::string what = CString(type).utf8();
        ASSERT_FALSE(on->Leaves().empty()) << what;
        EXPECT_TRUE(on->messages.empty()) << what << ": " << Text(on->messages[0]);
        BODY* marked = on->Leaves().back().body;
        EXPECT_TRUE(plugin_build::IsValidSolid(marked)) << what;
        const double cut = VolumeOf(off->Leaves().back().body) - VolumeOf(marked);
        EXPECT_GT(cut, 1e-3) << what;
        EXPECT_LT(cut, 20) << what;
    }
}
