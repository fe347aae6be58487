// The alteration machining on plain cylinder fixtures along x: the material
// each cut removes worked out by hand from the dimensions, where rays first
// meet the part, and the messages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ELC_AlterationSizeSteps.h"
#include "ELC_Model.h"
#include "EntityRef.h"
#include "ShapeSteps.h"
#include "../framework/cstring_print.h"

namespace {

using shape_steps::kPi;

double VolumeOf(BODY* b) {
    double v = 0, a = 0;
    api_mass_props(b, v, a);
    return v;
}

// Distance along the ray from p along v to the first face it meets.
double FirstHit(BODY* b, const SPAposition& p, const SPAvector& v) {
    ENTITY_LIST hits;
    std::vector<double> params;
    api_ray_fire(AsEntity(b), p, SPAunit_vector(v), 1e-4, 1, hits, &params, ray_filter::faces);
    return params.empty() ? std::numeric_limits<double>::infinity() : params.front();
}

// Area of the part of a circle of radius r beyond a chord at distance d from its centre.
double Segment(double r, double d) { return r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d); }

// Tapped-hole tool: thread M deep L, a 0.5 run-out to the tap drill 0.85·M,
// the drill on to L + 2 and its 120-degree point.
double TapVolume(double M, double L) {
    const double r0 = M / 2, r = 0.85 * M / 2, tip = r * std::sqrt(3.0) / 3;
    return kPi * r0 * r0 * L + kPi * 0.5 / 3 * (r0 * r0 + r0 * r + r * r) + kPi * r * r * 1.5 +
           kPi * r * r * tip / 3;
}
double TapDepth(double M, double L) { return L + 2 + 0.85 * M / 2 * std::sqrt(3.0) / 3; }

// A shaft of diameter D from x = 0 to x = length, with a head of diameter H
// over x = 0..T when H is given.
BODY* Shaft(double D, double length, double H = 0, double T = 0) {
    CAPI_Support s;
    BODY* b = nullptr;
    s.api_kvz_solid_cylinder(b, SPAposition(0, 0, 0), SPAposition(length, 0, 0), D / 2);
    if (H > 0) {
        BODY* head = nullptr;
        s.api_kvz_solid_cylinder(head, SPAposition(0, 0, 0), SPAposition(T, 0, 0), H / 2);
        api_unite(head, b);
    }
    return b;
}

struct Cut {
    double before = 0, removed = 0;
    bool ok = false, valid = false;
    std::string why;
    CString message;
};

// Machines key into body with the record p; body stays for rays.
Cut Machine(const ModelParam& p, BODY* body, const wchar_t* key) {
    ELC_Model model;
    model.m_ModelParam = p;
    model.m_sAlterKey = key;
    Cut c;
    c.before = VolumeOf(body);
    c.ok = model.AlterationCut(body).ok();
    c.valid = api_check_solid(body, &c.why);
    c.removed = c.before - VolumeOf(body);
    c.message = model.m_strMessage;
    return c;
}

ModelParam Dims(double D, double L) {
    ModelParam p;
    p.D = D;
    p.L = L;
    return p;
}

}  // namespace

TEST(QuorrinAlterationSizes, Tables) {
    struct Case {
        double D, start, width;
    };
    const Case cases[] = {{8, 4, 8},     {10, 5, 10},   {12, 5, 13},  {13, 6, 13},  {15, 6, 17},
                          {16, 8, 17},   {20, 8, 22},   {25, 10, 27}, {30, 10, 32}, {35, 12, 35},
                          {40, 12, 40},  {50, 12, 50},  {17, 0, 0},   {12.5, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(StartTapFromDiameter(c.D), c.start) << c.D;
        EXPECT_EQ(SpannerWidthFromDiameter(c.D), c.width) << c.D;
    }
    struct Tap {
        double d2, thread, depth;
    };
    for (const Tap& t : {Tap{8, 4, 8}, Tap{10, 6, 12}, Tap{20, 10, 15}, Tap{0, 12, 18}, Tap{8.5, 12, 18}}) {
        EXPECT_EQ(EndTapFromBore(t.d2).thread, t.thread) << t.d2;
        EXPECT_EQ(EndTapFromBore(t.d2).depth, t.depth) << t.d2;
    }
    struct Pitch {
        double L, p;
    };
    for (const Pitch& p : {Pitch{60, 10}, Pitch{70, 10}, Pitch{72, 10}, Pitch{75, 15}, Pitch{100, 15},
                           Pitch{120, 15}, Pitch{122, 10}, Pitch{125, 20}, Pitch{180, 20},
                           Pitch{185, 25}, Pitch{300, 25}, Pitch{305, 30}, Pitch{350, 30},
                           Pitch{351, 10}, Pitch{40, 10}})
        EXPECT_EQ(OilGroovePitch(p.L), p.p) << p.L;
}

TEST(QuorrinAlterationCut, KeysThatCutNothing) {
    // Dimension changes and values read by builders: no cut, no message. Other
    // keys, the recorded but unmachined ones among them: no cut, one message.
    struct Case {
        const wchar_t* key;
        const char* message;
    };
    const Case cases[] = {
        {L"LC", ""},  {L"LKC", ""}, {L"LKV", ""}, {L"HN", ""}, {L"LK1", ""},
        {L"LK2", ""}, {L"BT", ""},  {L"TC", ""},  {L"HC", ""}, {L"LMC", ""},
        {L"NCH", "No such after processing!;"}, {L"NM1", "No such after processing!;"},
        {L"NM3", "No such after processing!;"}, {L"mc", "No such after processing!;"},
        {L"", "No such after processing!;"},
    };
    for (const auto& c : cases) {
        kernel_scope scope;
        BODY* body = Shaft(20, 50);
        const Cut cut = Machine(Dims(20, 50), body, c.key);
        EXPECT_TRUE(cut.ok);
        EXPECT_EQ(cut.removed, 0) << CString(c.key).utf8();
        EXPECT_EQ(cut.message, CString(c.message)) << CString(c.key).utf8();
    }
}

TEST(QuorrinAlterationCut, FlatNearTheEnd) {
    kernel_scope scope;
    BODY* body = Shaft(12, 100);
    const Cut cut = Machine(Dims(12, 100), body, L"AVC");
    ASSERT_TRUE(cut.ok);
    EXPECT_TRUE(cut.valid) << cut.why;
    const double slab = Segment(6, 5.5) * 10;
    EXPECT_NEAR(cut.removed, slab, 1e-6 * cut.before);
    // From below: 0.5 shallower over the last 10 mm only.
    EXPECT_NEAR(FirstHit(body, SPAposition(95, -20, 0), SPAvector(0, 1, 0)), 14.5, 1e-6);
    EXPECT_NEAR(FirstHit(body, SPAposition(89, -20, 0), SPAvector(0, 1, 0)), 14, 1e-6);
    EXPECT_NEAR(FirstHit(body, SPAposition(95, 20, 0), SPAvector(0, -1, 0)), 14, 1e-6);
}

TEST(QuorrinAlterationCut, FlatsAlongTheLength) {
    struct Case {
        const wchar_t* key;
        double ModelParam::*field;
        double m;
        bool both;
    };
    const Case cases[] = {{L"KC", &ModelParam::KC, 3, false}, {L"KF", &ModelParam::KF, 1, false},
                          {L"WKC", &ModelParam::WKC, 3, true}, {L"WKF", &ModelParam::WKF, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.key).utf8());
        kernel_scope scope;
        ModelParam p = Dims(10, 50);
        p.*c.field = c.m;
        BODY* body = Shaft(10, 50);
        const Cut cut = Machine(p, body, c.key);
        ASSERT_TRUE(cut.ok);
        EXPECT_TRUE(cut.valid) << cut.why;
        EXPECT_NEAR(cut.removed, (c.both ? 2 : 1) * Segment(5, c.m) * 50, 1e-6 * cut.before);
        // The flat at height m from above along the whole length; below, the
        // round or the second flat.
        for (double x : {1.0, 25.0, 49.0}) {
            EXPECT_NEAR(FirstHit(body, SPAposition(x, 0, 20), SPAvector(0, 0, -1)), 20 - c.m, 1e-6);
            EXPECT_NEAR(FirstHit(body, SPAposition(x, 0, -20), SPAvector(0, 0, 1)),
                        c.both ? 20 - c.m : 15, 1e-6);
        }
        EXPECT_TRUE(cut.message.IsEmpty());
    }
}

TEST(QuorrinAlterationCut, TappedHoleInTheEndFace) {
    // The end face lies at L + 2·lEff; the size goes with the bore d2.
    struct Case {
        double L, lEff, d2, M, depth;
    };
    const Case cases[] = {{60, 0, 20, 10, 15}, {40, 10, 8, 4, 8}, {40, 10, 10, 6, 12}, {50, 5, 17, 12, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE("d2=" + std::to_string(c.d2));
        kernel_scope scope;
        ModelParam p = Dims(30, c.L);
        p.lEff = c.lEff;
        p.d2 = c.d2;
        p.MC = 0;
        BODY* body = Shaft(30, c.L + 2 * c.lEff);
        const Cut cut = Machine(p, body, L"MC");
        ASSERT_TRUE(cut.ok);
        EXPECT_TRUE(cut.valid) << cut.why;
        EXPECT_NEAR(cut.removed, TapVolume(c.M, c.depth), 1e-6 * cut.before);
        // Down the axis from 10 beyond the end face to the drill point.
        const double end = c.L + 2 * c.lEff;
        EXPECT_NEAR(FirstHit(body, SPAposition(end + 10, 0, 0), SPAvector(-1, 0, 0)),
                    10 + TapDepth(c.M, c.depth), 1e-3);
        // The thread's diameter: just inside it the ray reaches the run-out.
        EXPECT_NEAR(FirstHit(body, SPAposition(end + 10, 0, c.M / 2 - 0.01), SPAvector(-1, 0, 0)),
                    10 + c.depth, 0.02);
        EXPECT_TRUE(cut.message.IsEmpty());
    }
}

TEST(QuorrinAlterationCut, TappedHoleInTheStartFace) {
    // M(MMC) when MMC is above 1, else the thread that goes with D; 2M deep.
    struct Case {
        double D, MMC, M;
    };
    const Case cases[] = {{30, 6, 6}, {20, 0, 8}, {10, 1, 5}, {40, 0.5, 12}, {17, 8, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE("D=" + std::to_string(c.D) + " MMC=" + std::to_string(c.MMC));
        kernel_scope scope;
        ModelParam p = Dims(c.D, 50);
        p.MMC = c.MMC;
        BODY* body = Shaft(c.D, 50);
        const Cut cut = Machine(p, body, L"MMC");
        ASSERT_TRUE(cut.ok);
        EXPECT_TRUE(cut.valid) << cut.why;
        EXPECT_NEAR(cut.removed, TapVolume(c.M, 2 * c.M), 1e-6 * cut.before);
        EXPECT_NEAR(FirstHit(body, SPAposition(-10, 0, 0), SPAvector(1, 0, 0)),
                    10 + TapDepth(c.M, 2 * c.M), 1e-3);
        EXPECT_TRUE(cut.message.IsEmpty());
    }
    // A diameter without a thread of its own: no cut, and the user is told.
    kernel_scope scope;
    ModelParam p = Dims(17, 50);
    p.MMC = 0;
    BODY* body = Shaft(17, 50);
    const Cut cut = Machine(p, body, L"MMC");
    EXPECT_EQ(cut.removed, 0);
    EXPECT_EQ(cut.message, CString(L"No size for MMC!;"));
}

TEST(QuorrinAlterationCut, CircumferentialGroove) {
    // t wide, K deep, ending at x = CC.
    kernel_scope scope;
    ModelParam p = Dims(20, 60);
    p.CC = 30;
    p.t = 3;
    p.K = 2;
    BODY* body = Shaft(20, 60);
    const Cut cut = Machine(p, body, L"CC");
    ASSERT_TRUE(cut.ok);
    EXPECT_TRUE(cut.valid) << cut.why;
    EXPECT_NEAR(cut.removed, kPi * (10 * 10 - 8 * 8) * 3, 1e-6 * cut.before);
    EXPECT_NEAR(FirstHit(body, SPAposition(28.5, 0, 20), SPAvector(0, 0, -1)), 12, 1e-6);
    EXPECT_NEAR(FirstHit(body, SPAposition(28.5, -20, 0), SPAvector(0, 1, 0)), 12, 1e-6);
    EXPECT_NEAR(FirstHit(body, SPAposition(26.9, 0, 20), SPAvector(0, 0, -1)), 10, 1e-6);
    EXPECT_NEAR(FirstHit(body, SPAposition(30.1, 0, 20), SPAvector(0, 0, -1)), 10, 1e-6);
}

TEST(QuorrinAlterationCut, SpannerFlatsOnTheHead) {
    // Head 16 x 8 on a shank of 10: flats 10 apart across the head.
    kernel_scope scope;
    ModelParam p = Dims(10, 50);
    p.H = 16;
    p.T = 8;
    p.SC = 0;
    BODY* body = Shaft(10, 50, 16, 8);
    const Cut cut = Machine(p, body, L"SC");
    ASSERT_TRUE(cut.ok);
    EXPECT_TRUE(cut.valid) << cut.why;
    EXPECT_NEAR(cut.removed, 2 * Segment(8, 5) * 8, 1e-6 * cut.before);
    for (double x : {0.5, 4.0, 7.5}) {
        EXPECT_NEAR(FirstHit(body, SPAposition(x, -20, 0), SPAvector(0, 1, 0)), 15, 1e-6);
        EXPECT_NEAR(FirstHit(body, SPAposition(x, 20, 0), SPAvector(0, -1, 0)), 15, 1e-6);
        EXPECT_NEAR(FirstHit(body, SPAposition(x, 0, -20), SPAvector(0, 0, 1)), 12, 1e-6);
    }
    EXPECT_TRUE(cut.message.IsEmpty());

    // Flats as wide as the head or wider leave it round; a diameter without a
    // flat size is reported.
    ModelParam wide = p;
    wide.D = 20;  // 22 across flats
    BODY* round = Shaft(10, 50, 16, 8);
    const Cut clear = Machine(wide, round, L"SC");
    EXPECT_TRUE(clear.ok);
    EXPECT_EQ(clear.removed, 0);
    EXPECT_TRUE(clear.message.IsEmpty());
    ModelParam odd = p;
    odd.D = 11;
    BODY* other = Shaft(10, 50, 16, 8);
    const Cut unknown = Machine(odd, other, L"SC");
    EXPECT_EQ(unknown.removed, 0);
    EXPECT_EQ(unknown.message, CString(L"No size for SC!;"));
}

TEST(QuorrinAlterationCut, SpiralOilGroove) {
    // Over the last 30 of L = 100 (x from 70), pitch 15, on D = 12. The
    // section is a circle of radius 1.5 square to the axis, centred on the
    // surface: every cross-section of the grooved stretch loses the lens where
    // that circle overlaps the shaft's circle of radius 6.
    kernel_scope scope;
    ModelParam p = Dims(12, 100);
    p.SOF = 30;
    BODY* body = Shaft(12, 100);
    const Cut cut = Machine(p, body, L"SOF");
    ASSERT_TRUE(cut.ok) << cut.message.utf8();
    EXPECT_TRUE(cut.valid) << cut.why;
    const double R = 6, r = 1.5, d = 6;
    const double lens = r * r * std::acos((d * d + r * r - R * R) / (2 * d * r)) +
                        R * R * std::acos((d * d + R * R - r * r) / (2 * d * R)) -
                        0.5 * std::sqrt((-d + r + R) * (d + r - R) * (d - r + R) * (d + r + R));
    EXPECT_NEAR(cut.removed, lens * 30, 0.01 * lens * 30);
    EXPECT_TRUE(cut.message.IsEmpty());

    // The groove starts on the +y side, where its section is drawn, and turns
    // right-handed about +x by a full turn every 15: at x = 70 + 15·k/8 it lies
    // at the angle k·45 degrees from +y towards +z, 1.5 deep; opposite it the
    // shaft is whole.
    for (int k = 1; k < 16; ++k) {
        const double x = 70 + 15.0 * k / 8, a = k * kPi / 4;
        const SPAvector out(0, std::cos(a), std::sin(a));
        const SPAposition far = SPAposition(x, 0, 0) + 20 * out;
        const SPAposition opposite = SPAposition(x, 0, 0) - 20 * out;
        EXPECT_NEAR(FirstHit(body, far, -out), 20 - 4.5, 1e-3) << "k=" << k;
        EXPECT_NEAR(FirstHit(body, opposite, out), 20 - 6, 1e-6) << "k=" << k;
    }
    // Before x = 70 the shaft is round.
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        const SPAvector out(0, std::cos(a), std::sin(a));
        EXPECT_NEAR(FirstHit(body, SPAposition(68, 0, 0) + 20 * out, -out), 14, 1e-6) << "k=" << k;
    }
    // Ordered over no length (SOF = 0 counts as ordered): nothing to cut.
    p.SOF = 0;
    BODY* plain = Shaft(12, 100);
    const Cut none = Machine(p, plain, L"SOF");
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.removed, 0);
    EXPECT_TRUE(none.message.IsEmpty());
}

TEST(QuorrinAlterationCut, FailedCutLeavesTheBodyAsItWas) {
    // A groove of no width cannot be made: reported, and nothing is cut.
    kernel_scope scope;
    ModelParam p = Dims(20, 60);
    p.CC = 30;
    p.t = 0;
    p.K = 2;
    BODY* body = Shaft(20, 60);
    const Cut cut = Machine(p, body, L"CC");
    EXPECT_FALSE(cut.ok);
    EXPECT_TRUE(cut.valid) << cut.why;
    EXPECT_EQ(cut.removed, 0);
    EXPECT_EQ(cut.message.Find(L"Error in "), 0) << cut.message.utf8();
    // No body at all: nothing to machine, nothing crashes.
    ELC_Model model;
    model.m_ModelParam = p;
    model.m_sAlterKey = L"AVC";
    BODY* none = nullptr;
    EXPECT_FALSE(model.AlterationCut(none).ok());
}

TEST(QuorrinAlterationCut, EveryOrderedAlterationInTurn) {
    // A flat 2 deep and an M8 hole 16 deep in the start face, an unknown key,
    // and two alterations that found no room in the record.
    kernel_scope scope;
    ModelParam p = Dims(20, 50);
    p.KC = 8;
    p.MMC = 0;
    p.addCount = 4;
    p.add[0] = L"KC";
    p.add[1] = L"LC";
    p.add[2] = L"NM2";
    p.add[3] = L"MMC";
    p.addOverflow = L"SOF is not machined: five alterations at most;";
    ELC_Model model;
    model.m_ModelParam = p;
    BODY* body = Shaft(20, 50);
    const double before = VolumeOf(body);
    model.MachineAlterations(body);
    std::string why;
    EXPECT_TRUE(api_check_solid(body, &why)) << why;
    EXPECT_NEAR(before - VolumeOf(body), Segment(10, 8) * 50 + TapVolume(8, 16), 1e-6 * before);
    EXPECT_EQ(model.m_strMessage,
              CString(L"No such after processing!;SOF is not machined: five alterations at most;"));

    // Nothing ordered: the body as it was, nothing said.
    ELC_Model plain;
    plain.m_ModelParam = Dims(20, 50);
    BODY* untouched = Shaft(20, 50);
    plain.MachineAlterations(untouched);
    EXPECT_EQ(VolumeOf(untouched), before);
    EXPECT_TRUE(plain.m_strMessage.IsEmpty());
}
