// The dimension-built series against volumes worked out by hand, the values
// the series rules write back into the record, and the parts a build refuses
// to make, each with the reason it gives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../framework/cstring_print.h"
#include "morvath_build.h"

using namespace morvath_test;

namespace {

double Tan(double deg) { return std::tan(deg * kPi / 180); }
double Frustum(double length, double r1, double r2) {
    return kPi * length / 3 * (r1 * r1 + r1 * r2 + r2 * r2);
}
double Cylinder(double length, double r) { return kPi * r * r * length; }
// What a round of radius r adds in the inner corner where a face square to the
// axis meets a cylinder of radius R: the corner's cross-section r²(1 - π/4)
// swept round at its centroid, r(10 - 3π)/(3(4 - π)) out from the cylinder.
double CornerRound(double R, double r) {
    return 2 * kPi * (R + r * (10 - 3 * kPi) / (3 * (4 - kPi))) * r * r * (1 - kPi / 4);
}
// The straight flow path: bore to L - G, gate cone to the land, land 0.1.
double StraightFlowPath(double L, double G, double P, double A, double K) {
    const double w = P + 2 * Tan(K / 2) * (G - 0.1);
    return Frustum(L - G, Tan(A / 2) * (L - G) + w / 2, w / 2) + Frustum(G - 0.1, w / 2, P / 2) +
           Cylinder(0.1, P / 2);
}

Request Make(int classType, const std::wstring& type, const std::wstring& order,
             std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> words) {
    Request q;
    q.classType = classType;
    q.Set(L"Type", type);
    q.Set(L"Order", order);
    for (const auto& w : words) q.Set(w.first, w.second);
    return q;
}

}  // namespace

TEST(MorvathSeriesVolume, DimensionBuiltPartsAgainstHandWorkedVolumes) {
    struct Case {
        const char* what;
        Request q;
        double volume;
    };
    const Case cases[] = {
        // Head 10 across to 22, front 6 across and 8 long with a flat end,
        // rounded 0.1 where it leaves the head, the straight flow path.
        {"headed, flat front",
         Make(1, L"BHGQ", L"BHGQ10-30F",
              {{L"ad_front_type", L"2"}, {L"ad_inner_type", L"2"}, {L"H", L"10"}, {L"L", L"30"},
               {L"D", L"6"}, {L"B", L"8"}, {L"P", L"1"}, {L"G", L"1"}, {L"A", L"2"}, {L"K", L"40"}}),
         Cylinder(22, 5) + Cylinder(8, 3) + CornerRound(3, 0.1) - StraightFlowPath(30, 1, 1, 2, 40)},
        // The same with a tip 2 long at a half-angle S of -10 degrees: it
        // widens from 6 to 6 + 4 tan 10° instead of narrowing.
        {"headed, tip widening at a negative S",
         Make(1, L"BHGQ", L"BHGQ10-30S",
              {{L"ad_front_type", L"3"}, {L"ad_inner_type", L"2"}, {L"H", L"10"}, {L"L", L"30"},
               {L"D", L"6"}, {L"B", L"8"}, {L"C", L"2"}, {L"S", L"-10"}, {L"P", L"1"}, {L"G", L"1"},
               {L"A", L"2"}, {L"K", L"40"}}),
         Cylinder(20, 5) + Cylinder(8, 3) + Frustum(2, 3, 3 + 2 * Tan(10)) + CornerRound(3, 0.1) -
             StraightFlowPath(30, 1, 1, 2, 40)},
        // Head 13 by 4, shank 10 to 30, rounded 0.2 under the head, the bore
        // widening from 3 by an included angle of 2 degrees.
        {"tapered bore",
         Make(3, L"BHEG", L"BHEG10-30",
              {{L"H", L"13"}, {L"T", L"4"}, {L"D", L"10"}, {L"L", L"30"}, {L"A", L"2"}, {L"V", L"3"}}),
         Cylinder(4, 6.5) + Cylinder(26, 5) + CornerRound(5, 0.2) -
             Frustum(30, 1.5, 1.5 + Tan(1) * 30)},
        // The series fixes the gate cone at 30 degrees whatever K says.
        {"plain cylinder",
         Make(5, L"BHEQO", L"BHEQO13-40",
              {{L"ad_inner_type", L"2"}, {L"H", L"13"}, {L"L", L"40"}, {L"P", L"1"}, {L"G", L"1.2"},
               {L"A", L"3"}, {L"K", L"40"}}),
         Cylinder(40, 6.5) - StraightFlowPath(40, 1.2, 1, 3, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Built b = BuildPart(c.q, false);
        ASSERT_NE(b.Body(), nullptr) << b.rec.Message.utf8();
        std::string why;
        EXPECT_TRUE(api_check_solid(b.Body(), &why)) << why;
        EXPECT_NEAR(b.Volume(), c.volume, 1e-5 * c.volume);
    }
}

TEST(MorvathSeriesRules, WhatTheSeriesWriteBackIntoTheRecord) {
    const Built shortGate = BuildPart(
        Make(1, L"BHGS", L"BHGS13-40",
             {{L"ad_front_type", L"1"}, {L"ad_inner_type", L"2"}, {L"H", L"13"}, {L"L", L"40"},
              {L"D", L"8"}, {L"B", L"10"}, {L"C", L"2"}, {L"V", L"6"}, {L"P", L"1"}, {L"G", L"1"},
              {L"A", L"2"}, {L"K", L"30"}}),
        false);
    ASSERT_NE(shortGate.Body(), nullptr) << shortGate.rec.Message.utf8();
    EXPECT_EQ(shortGate.rec.B, 3);
    EXPECT_EQ(shortGate.rec.G, 0.6);
    EXPECT_EQ(shortGate.rec.K, 20);

    const Built wholeLength =
        BuildPart(Make(3, L"BHEGV", L"BHEGV10-35", {{L"D", L"10"}, {L"L", L"35"}, {L"A", L"2"}, {L"V", L"3"}}),
                  false);
    ASSERT_NE(wholeLength.Body(), nullptr) << wholeLength.rec.Message.utf8();
    EXPECT_EQ(wholeLength.rec.H, 10);  // no head: the shank's diameter
    EXPECT_EQ(wholeLength.rec.T, 0);   // marked over the whole length

    // An ordered length of 0.5 cuts nothing but still names the marked length.
    const Built uncut = BuildPart(Make(2, L"DYHF", L"DYHF-D08-L50",
                                       {{L"D", L"8"}, {L"H", L"13"}, {L"A1", L"5"}, {L"A2", L"3"},
                                        {L"LA", L"50"}, {L"LAC", L"0.5"}}),
                                  false);
    ASSERT_NE(uncut.Body(), nullptr) << uncut.rec.Message.utf8();
    EXPECT_EQ(uncut.rec.LA, 0.5);
    SPAposition low, high;
    ASSERT_TRUE(api_get_entity_box(AsEntity(uncut.Body()), low, high).ok());
    EXPECT_NEAR(high.x(), 50, 1e-6);

    // Cut to 7, inside the relief groove after the 5 long head: head 13 by 5,
    // groove 7 across by 2, less the bore narrowing from 4 by 1 in 50.
    const Built shortCut = BuildPart(Make(2, L"DYHF", L"DYHF-D08-L50-LAC7",
                                          {{L"D", L"8"}, {L"H", L"13"}, {L"A1", L"5"}, {L"A2", L"3"},
                                           {L"LA", L"50"}, {L"LAC", L"7"}}),
                                     true);
    ASSERT_NE(shortCut.Body(), nullptr) << shortCut.rec.Message.utf8();
    std::string why;
    EXPECT_TRUE(api_check_solid(shortCut.Body(), &why)) << why;
    const double volume = Cylinder(5, 6.5) + Cylinder(2, 3.5) - Frustum(7, 2, 2 - 7.0 / 50);
    EXPECT_NEAR(shortCut.Volume(), volume, 1e-6 * volume);
    ASSERT_TRUE(api_get_entity_box(AsEntity(shortCut.Body()), low, high).ok());
    EXPECT_NEAR(high.x(), 7, 1e-6);
}

TEST(MorvathSeriesRefusal, PartsTheDimensionsCannotMakeSayWhyAndGiveNoModel) {
    const std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> headed = {
        {L"ad_front_type", L"1"}, {L"ad_inner_type", L"1"}, {L"H", L"10"}, {L"L", L"30"},
        {L"D", L"6"}, {L"B", L"8"}, {L"C", L"2"}, {L"V", L"5"}, {L"P", L"0.8"},
        {L"G", L"1"}, {L"A", L"2"}, {L"K", L"40"}, {L"SR", L"1"}};
    const std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> template2 = {
        {L"D", L"8"}, {L"H", L"13"}, {L"A1", L"5"}, {L"A2", L"3"}, {L"LA", L"50"}};
    struct Case {
        const char* what;
        Request q;
        std::wstring message;
    };
    auto headedWith = [&](const wchar_t* key, const wchar_t* value) {
        return Make(1, L"BHGQ", L"BHGQ10-30", headed).Set(key, value);
    };
    const Case cases[] = {
        {"no gate", headedWith(L"P", L"0"), L"Not built: the gate diameter P must be above 0;"},
        {"head thinner than the bore", headedWith(L"H", L"2"),
         L"Not built: the flow path comes through the wall at x = 0.00;"},
        {"unknown front", headedWith(L"ad_front_type", L"7"), L"Front shape error!;"},
        {"unknown flow path", headedWith(L"ad_inner_type", L"3"), L"Internal shape error!;"},
        {"tip cone closing early", headedWith(L"V", L"2"),
         L"Not built: the tip cone closes before the tip length C;"},
        {"front longer than the part", headedWith(L"B", L"30"),
         L"Not built: the front B and tip C leave no head in L;"},
        {"cap too small", headedWith(L"ad_front_type", L"4").Set(L"R", L"0.3"),
         L"Front shape error!;Not built: the tip radius R is too small for the gate P and the tip length C;"},
        {"no middle stage", Make(2, L"BHGZ", L"BHGZ10-35", headed).Set(L"D2", L"10").Set(L"T", L"30"),
         L"Not built: the head T, front B and tip C leave no middle stage in L;"},
        {"bore through the shank",
         Make(3, L"BHEG", L"BHEG10-30", {{L"H", L"13"}, {L"D", L"10"}, {L"L", L"30"}, {L"A", L"2"}, {L"V", L"9.5"}}),
         L"Not built: the tapered bore comes through the shank;"},
        {"plain bushing thinner than the bore",
         Make(5, L"BHEQO", L"BHEQO10-30",
              {{L"ad_inner_type", L"2"}, {L"H", L"1"}, {L"L", L"30"}, {L"P", L"0.8"}, {L"G", L"1"}, {L"A", L"2"}}),
         L"Not built: the flow path comes through the wall at x = 0.00;"},
        {"template not installed", Make(2, L"DYHF", L"DYHF-D99-L10", template2),
         L"Not built: no template DYHF-D99-L10.stp in the installation;"},
        {"set not installed", Make(4, L"DZHF", L"DZHF99-99", {{L"B", L"40"}, {L"L", L"30"}}),
         L"Not built: no template DZHF99-99.stp in the installation;"},
        {"part number leaving the template folder", Make(4, L"DZHF", L"../DZHF10-30", {{L"B", L"40"}}),
         L"Not built: no template ../DZHF10-30.stp in the installation;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Built b = BuildPart(c.q, false);
        EXPECT_EQ(b.model, nullptr);
        EXPECT_EQ(b.rec.Message, CString(c.message.c_str()));
    }
}

TEST(MorvathSeriesRules, SetOfOneBodyMarkedOnItsSecondIsOutputUncut) {
    // The sample root's one-body template: a pin 10 across and 30 long.
    const Built b = BuildPart(Make(4, L"DSHK", L"Sample_Pin", {{L"B", L"10"}, {L"L", L"30"}}), true);
    ASSERT_NE(b.Body(), nullptr) << b.rec.Message.utf8();
    EXPECT_EQ(b.rec.Message, CString());
    EXPECT_EQ(b.leaves[0].name, L"Sample_Pin_1");
    EXPECT_NEAR(b.Volume(), Cylinder(30, 5), 1e-6 * Cylinder(30, 5));
}
