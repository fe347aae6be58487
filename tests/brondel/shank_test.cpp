// The shank and bore: tapered shank, sprue with and without the nozzle seat,
// relief groove, tip collar and key bar, each on a plain bushing.
#include <gtest/gtest.h>

#include <cmath>

#include "BrondelIntake.h"
#include "feature_checks.h"

using namespace features;

namespace {

constexpr double hf = kFlangeHeight, L = kShankLength, zt = hf + L;

}  // namespace

TEST(BrondelShank, TaperShank) {
    // Tip 10, shank 16; the taper at the half angle G starts where it reaches 16.
    struct Case {
        const char* what;
        double G;
        double volume;   // of the shank above the flange
        double tipDia;   // at the tip face
    };
    const double taper15 = 3 / std::tan(Rad(15));  // 11.196
    const double base3 = 5 + L * std::tan(Rad(3));  // a 3-degree taper is longer than the shank
    const Case cases[] = {
        {"15 degrees", 15, kPi * 64 * (L - taper15) + Frustum(taper15, 8, 5), 10},
        {"3 degrees: from the flange at the same angle", 3, Frustum(L, base3, 5), 10},
        {"no angle: straight", 0, kPi * 64 * L, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kernel_scope scope;
        CSBALR_Model model;
        BODY* body = Cylinder(20, 0, hf);
        model.MakeTaperShank(10, 16, L, c.G, hf, body);
        ASSERT_TRUE(IsValidSolid(body));
        EXPECT_NEAR(VolumeOf(body) - kPi * 400 * hf, c.volume, 1e-6 * c.volume);
        const Box box = BoxOf(body);
        EXPECT_NEAR(box.high.z(), zt, 1e-6);
        // Just inside the tip's rim the ray meets the tip face.
        EXPECT_NEAR(FirstHit(body, SPAposition(c.tipDia / 2 - 0.01, 0, zt + 10), SPAvector(0, 0, -1)), 10, 1e-6);
        EXPECT_TRUE(model.m_strMessage.IsEmpty());
    }
    // The 15-degree wall, 1.5 outside the tip: 1.5 / tan 15 below the tip face.
    kernel_scope scope;
    CSBALR_Model model;
    BODY* body = Cylinder(20, 0, hf);
    model.MakeTaperShank(10, 16, L, 15, hf, body);
    EXPECT_NEAR(FirstHit(body, SPAposition(6.5, 0, zt + 10), SPAvector(0, 0, -1)),
                10 + 1.5 / std::tan(Rad(15)), 1e-6);
}

TEST(BrondelShank, TaperShankThatCannotBeMadeIsReported) {
    kernel_scope scope;
    CSBALR_Model model;
    BODY* body = Cylinder(20, 0, hf);
    model.MakeTaperShank(10, 16, 0, 15, hf, body);  // no length
    ASSERT_TRUE(IsValidSolid(body));
    EXPECT_NEAR(VolumeOf(body), kPi * 400 * hf, 1e-6);
    EXPECT_EQ(model.m_strMessage.Find(L"Error in shitman:"), 0);
    EXPECT_EQ(model.m_strMessage.GetAt(model.m_strMessage.GetLength() - 1), L';');
}

TEST(BrondelShank, SprueHoleAndNozzleSeat) {
    const double P = 3.5, A = 2, U = 5, top = zt + U + 1, t = std::tan(Rad(A / 2));
    {
        SCOPED_TRACE("no seat: from the nozzle face at P");
        kernel_scope scope;
        CSBALR_Model model;
        BODY* b = PlainBushing();
        model.CutSprueHole(hf, 0, 3, L, P, U, A, b);
        ASSERT_TRUE(IsValidSolid(b));
        EXPECT_NEAR(PlainBushingVolume() - VolumeOf(b), Frustum(zt, P / 2, P / 2 + t * zt), 1e-6);
        EXPECT_TRUE(std::isinf(FirstHit(b, SPAposition(0, 0, -5), SPAvector(0, 0, 1))));
        // Just outside P at the nozzle face, just inside the wider exit.
        EXPECT_NEAR(FirstHit(b, SPAposition(P / 2 + 0.01, 0, -5), SPAvector(0, 0, 1)), 5, 1e-6);
        EXPECT_NEAR(FirstHit(b, SPAposition(P / 2 + t * zt - 0.01, 0, zt + 5), SPAvector(0, 0, -1)),
                    5 + 0.01 / t, 1e-6);
    }
    {
        SCOPED_TRACE("seat SR 12, 3 deep, then the sprue from where the sphere meets it");
        const double SR = 12, seat = 3, a = P / 2;
        const double z0 = std::sqrt(SR * SR - a * a) - SR + seat;
        kernel_scope scope;
        CSBALR_Model model;
        BODY* b = PlainBushing();
        model.CutNozzleSeat(SR, seat, b);
        ASSERT_TRUE(IsValidSolid(b));
        const double cap = kPi * seat * seat * (3 * SR - seat) / 3;
        EXPECT_NEAR(PlainBushingVolume() - VolumeOf(b), cap, 1e-6);
        EXPECT_NEAR(FirstHit(b, SPAposition(0, 0, -5), SPAvector(0, 0, 1)), 5 + seat, 1e-6);
        model.CutSprueHole(hf, SR, seat, L, P, U, A, b);
        ASSERT_TRUE(IsValidSolid(b));
        // The cone from z0, less the part of it the seat had already taken.
        const double taken = kPi * a * a * (seat - SR - z0) +
                             2 * kPi / 3 * (std::pow(SR, 3) - std::pow(SR * SR - a * a, 1.5));
        const double sprue = Frustum(zt - z0, a, a + t * (zt - z0));
        EXPECT_NEAR(PlainBushingVolume() - VolumeOf(b), cap + sprue - taken, 1e-5);
        EXPECT_TRUE(std::isinf(FirstHit(b, SPAposition(0, 0, -5), SPAvector(0, 0, 1))));
        (void)top;
    }
}

TEST(BrondelShank, ReliefGrooveUnderTheFlange) {
    kernel_scope scope;
    CSBALR_Model model;
    BODY* b = PlainBushing();
    model.CutReliefGroove(hf, kShankDia, b);
    ASSERT_TRUE(IsValidSolid(b));
    EXPECT_TRUE(model.m_strMessage.IsEmpty()) << model.m_strMessage.utf8();
    const double rb = kShankDia / 2 - 0.3;
    // The ring 0.3 deep and 2 wide, less what its rounds give back: 0.5 at
    // the flange, 0.3 at the far wall. The 0.3 round takes up that whole wall
    // and runs out on the shank's rim.
    const double ring = kPi * (64 - rb * rb) * 2;
    EXPECT_NEAR(PlainBushingVolume() - VolumeOf(b),
                ring - RoundRing(0.5, rb, 1) - RoundRing(0.3, rb, 1), 1e-5);
    // A quarter into the 0.5 round (centre at rb + 0.5, 0.5 above the flange).
    EXPECT_NEAR(FirstHit(b, SPAposition(0, 20, hf + 0.25), SPAvector(0, -1, 0)),
                20 - (rb + 0.5 - std::sqrt(0.25 - 0.0625)), 1e-6);
    // Half-way up the 0.3 round (centre at the shank's radius, 1.7 above the
    // flange): 0.3 - 0.3·cos 30° inside the shank.
    EXPECT_NEAR(FirstHit(b, SPAposition(0, 20, hf + 1.85), SPAvector(0, -1, 0)),
                20 - (8 - std::sqrt(0.09 - 0.0225)), 1e-6);
    // Mid-groove the bottom is 0.3 below the shank.
    EXPECT_NEAR(FirstHit(b, SPAposition(0, 20, hf + 1), SPAvector(0, -1, 0)), 20 - rb, 1e-6);
    EXPECT_NEAR(FirstHit(b, SPAposition(0, 20, hf + 2.5), SPAvector(0, -1, 0)), 12, 1e-6);
}

TEST(BrondelShank, TipCollarFromTheIntakeDefaults) {
    // Collar ordered with nothing else: 5 long, from D to D + 2.
    CStringArray names, values, none;
    names.Add(L"D"); values.Add(L"16");
    names.Add(L"ZC"); values.Add(L"1");
    ModelParam rec;
    ReadBrondelInput(names, values, none, none, rec);
    ASSERT_GT(rec.ZC, 0);

    kernel_scope scope;
    CSBALR_Model model;
    BODY* b = PlainBushing();
    model.AddTipFlare(hf, L, rec.U, rec.S2, rec.T2, b);
    ASSERT_TRUE(IsValidSolid(b));
    EXPECT_TRUE(model.m_strMessage.IsEmpty());
    const Box box = BoxOf(b);
    EXPECT_NEAR(box.high.z(), zt + 5, 1e-6);
    // The collar's end edge (radius 9) is rounded 0.5; where it meets the
    // shank there is no second edge to round.
    // The round at the 78.7-degree end edge takes about 0.084 mm² of section
    // round a circle of about 8.75.
    const double collar = Frustum(5, 8, 9);
    EXPECT_NEAR(collar - (VolumeOf(b) - PlainBushingVolume()), 0.084 * 2 * kPi * 8.75, 0.3);
    EXPECT_NEAR(FirstHit(b, SPAposition(8.2, 0, zt + 10), SPAvector(0, 0, -1)), 5, 1e-6);
    // Half-way up, the cone's wall at 8.5, from the side and from below.
    EXPECT_NEAR(FirstHit(b, SPAposition(20, 0, zt + 2.5), SPAvector(-1, 0, 0)), 11.5, 1e-6);
    EXPECT_NEAR(FirstHit(b, SPAposition(8.5, 0, zt - 10), SPAvector(0, 0, 1)), 12.5, 1e-6);
}

TEST(BrondelShank, KeyBar) {
    // Bar 8/2 = 4 wide, 3 high, 10 long, on a small post below the nozzle face.
    struct Case {
        const char* what;
        double c, BC;
        double xLow, xHigh, yLow, yHigh;
    };
    const double s = std::sqrt(0.5);
    const Case cases[] = {
        {"along y", kPi / 4, -1, -1, 4, -5, 5},
        {"along x", 0, -1, -5, 5, -1, 4},
        {"along the diagonal with four bolts", 0, 1, -5 * s, 9 * s, -5 * s, 9 * s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kernel_scope scope;
        CSBALR_Model model;
        model.m_ModelParam.BC = c.BC;
        BODY* b = Cylinder(1, -5, 0);
        model.AddKeyBar(8, 3, c.c, b);
        ASSERT_TRUE(IsValidSolid(b));
        EXPECT_NEAR(VolumeOf(b), kPi * 5 + 4 * 3 * 10, 1e-6);
        const Box box = BoxOf(b);
        EXPECT_NEAR(box.low.x(), c.xLow, 1e-6);
        EXPECT_NEAR(box.high.x(), c.xHigh, 1e-6);
        EXPECT_NEAR(box.low.y(), c.yLow, 1e-6);
        EXPECT_NEAR(box.high.y(), c.yHigh, 1e-6);
        EXPECT_NEAR(box.high.z(), 3, 1e-6);
    }
}
