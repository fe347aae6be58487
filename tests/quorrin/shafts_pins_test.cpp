// Shafts, pillars and stepped pins checked as a user would: a volume worked
// out by hand, where a ray first meets the part, the screw delivered with the
// pin, the sizes looked up from the diameter, and the parts that cannot be
// made.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ELC_ModelWISKE.h"
#include "ELC_ModelWOPLE.h"
#include "quorrin_build.h"

using namespace quorrin;

namespace {

// Tapped-hole tool: thread M deep L, a 0.5 run-out to the tap drill 0.85 M,
// the drill on to L + 2 and its 120-degree point.
double TapVolume(double M, double L) {
    const double r0 = M / 2, r = 0.85 * M / 2, tip = r * std::sqrt(3.0) / 3;
    return kPi * r0 * r0 * L + kPi * 0.5 / 3 * (r0 * r0 + r0 * r + r * r) + kPi * r * r * 1.5 +
           kPi * r * r * tip / 3;
}
double TapReach(double M, double L) { return L + 2 + 0.85 * M / 2 * std::sqrt(3.0) / 3; }

}  // namespace

// Shaft 12 x 100 with an M6 hole 12 deep in the start face; 1 off the hole's
// mouth and off the end face's rim.
TEST(QuorrinShafts, VolumeWorkedOutByHand) {
    const auto built = BuildWithoutEngraving(Part(1, {{"D", 12}, {"L", 100}, {"M", 6}, {"l", 12}}));
    ASSERT_NE(built->Body(), nullptr);
    EXPECT_TRUE(built->messages.empty());
    std::string why;
    EXPECT_TRUE(api_check_solid(built->Body(), &why)) << why;
    const double mouth = kPi * 1 * (3 + 1.0 / 3), rim = kPi * 1 * (6 - 1.0 / 3);
    const double expected = kPi * 36 * 100 - TapVolume(6, 12) - mouth - rim;
    EXPECT_NEAR(VolumeOf(built->Body()), expected, 1e-6 * expected);
}

TEST(QuorrinShafts, FeaturesWhereWorkedOut) {
    struct Case {
        const char* what;
        Request q;
        SPAposition from;
        SPAvector along;
        double at;
    };
    const Request wirco = Part(2, {{"D", 12}, {"L", 100}, {"M", 6}, {"l", 12}, {"E", 20}});
    const Request wira = Part(1, {{"D", 12}, {"L", 100}, {"M", 6}, {"l", 12}, {"AVC", 1}});
    const Request wople = Part(15, {{"D", 30}, {"L", 80}, {"MC", 1}});
    const Request weppo =
        Part(42, {{"A", 16}, {"E", 8}, {"D", 10}, {"L", 30}, {"M", 6}, {"F", 10}, {"B", 6}, {"C", 4}});
    const Request wisdo =
        Part(6, {{"d1", 8}, {"l", 20}, {"D", 16}, {"L", 40}, {"d2", 10}, {"R", 1}});
    const Request wispa = Part(8, {{"d1", 8}, {"l", 20}, {"D", 16}, {"L", 40}});
    const double leadIn0 = (8 - 2 * 7 * kPi / 18) / 2;  // lead-in radius at x = 0
    const double endTaper = (10 - 2 * 3 * kPi / 9) / 2;  // end radius at x = 80
    const Case cases[] = {
        // Bore 5 (d not sent) from the end face, 6 over its inner quarter.
        {"bore 5", wirco, {90, 0, 0}, {0, 0, 1}, 2.5},
        {"relief 6", wirco, {100 - 17.5, 0, 0}, {0, 0, 1}, 3},
        {"tapped start hole", wirco, {-5, 0, 0}, {1, 0, 0}, 5 + TapReach(6, 12)},
        // Flat 0.5 deep on -y over the last 10 only.
        {"end flat", wira, {95, -10, 0}, {0, 1, 0}, 4.5},
        {"before the flat", wira, {85, -10, 0}, {0, 1, 0}, 4},
        // "MC" on D = 30: M12 24 deep in the end face.
        {"pillar thread", wople, {70, 0, 0}, {0, 0, 1}, 6},
        {"pillar hole depth", wople, {90, 0, 0}, {-1, 0, 0}, 10 + TapReach(12, 24)},
        {"pillar chamfer 0.5", wople, {79.75, 0, 20}, {0, 0, -1}, 5.25},
        // Hexagon socket 6 across the flats, 4 deep: flats 3 from the axis,
        // corners 6 tan 30 on z.
        {"socket floor", weppo, {-5, 0, 0}, {1, 0, 0}, 9},
        {"socket flat", weppo, {2, 0, 0}, {0, 1, 0}, 3},
        {"socket corner", weppo, {2, 0, 0}, {0, 0, 1}, 6 * std::tan(kPi / 6)},
        {"end stage", weppo, {45, 0, 10}, {0, 0, -1}, 7},
        // Lead-in cone from leadIn0 at x = 0 to the neck's 4 at x = 7;
        // the end step's last 3 coned.
        {"lead-in", wisdo, {3.5, 0, 10}, {0, 0, -1}, 10 - (leadIn0 + (4 - leadIn0) / 2)},
        // Round 1 in the corner between the neck (r = 4) and the body's face at
        // x = 20: its centre at x = 19, r = 5.
        {"round at the neck", wisdo, {10, 0, 4.5}, {1, 0, 0}, 9 + std::sqrt(0.75)},
        {"end step", wisdo, {70, 0, 10}, {0, 0, -1}, 5},
        {"end taper", wisdo, {90, 0, 0}, {-1, 0, 0}, 10},
        {"end taper radius", wisdo, {78.5, 0, 10}, {0, 0, -1}, 10 - (5 + endTaper) / 2},
        // M10 20 deep in the end face at 60.
        {"end tapped hole", wispa, {65, 0, 0}, {-1, 0, 0}, 5 + TapReach(10, 20)},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        ASSERT_NE(built->Body(), nullptr) << c.what;
        EXPECT_TRUE(built->messages.empty()) << c.what << ": " << CString(built->messages[0]).utf8();
        std::string why;
        EXPECT_TRUE(api_check_solid(built->Body(), &why)) << c.what << ": " << why;
        EXPECT_NEAR(FirstHit(built->Body(), c.from, c.along), c.at, 1e-4) << c.what;
    }
}

TEST(QuorrinShafts, DimensionsTheBuildSetsComeBack) {
    struct Case {
        const char* what;
        Request q;
        double ModelParam::*field;
        double expected;
    };
    const Case cases[] = {
        {"bore 5 when d is not sent", Part(2, {{"D", 12}, {"L", 100}, {"M", 6}, {"l", 12}, {"E", 20}}),
         &ModelParam::d, 5},
        {"pillar thread from D", Part(15, {{"D", 30}, {"L", 80}, {"MC", 1}, {"M", 8}}), &ModelParam::M, 12},
        {"pillar thread depth 2M", Part(15, {{"D", 30}, {"L", 80}, {"MC", 1}}), &ModelParam::lEff, 24},
        {"pillar thread as sent", Part(15, {{"D", 30}, {"L", 80}, {"M", 8}, {"l", 16}}), &ModelParam::M, 8},
    };
    for (const Case& c : cases) {
        const ModelParam rec = BuildRecord(c.q);
        EXPECT_EQ(rec.Message, CString(L"")) << c.what << ": " << rec.Message.utf8();
        EXPECT_DOUBLE_EQ(rec.*c.field, c.expected) << c.what;
    }
}

TEST(QuorrinShafts, SizesLookedUpFromTheDiameter) {
    struct Screw {
        double D, L1, k, head, s, length;
    };
    const Screw screws[] = {
        {30, 75, 8, 13, 6, 90},      {30, 105, 8, 13, 6, 120},   {41, 80, 8, 13, 6, 150},
        {34, 75.0005, 8, 13, 6, 90}, {35, 80, 10, 16, 8, 100},   {40, 110, 10, 16, 8, 130},
        {40, 75, 10, 16, 8, 160},    {42, 140, 12, 18, 10, 160}, {50, 110, 12, 18, 10, 130},
        {50, 120, 12, 18, 10, 200},
    };
    for (const Screw& c : screws) {
        const CapScrew cs = CapScrewFor(c.D, c.L1);
        EXPECT_EQ(cs.k, c.k) << c.D << " " << c.L1;
        EXPECT_EQ(cs.head, c.head) << c.D;
        EXPECT_EQ(cs.s, c.s) << c.D;
        EXPECT_EQ(cs.length, c.length) << c.D << " " << c.L1;
    }
    struct Pillar {
        double D, thread, chamfer;
    };
    // Between the listed ranges, the sizes of the range below.
    const Pillar pillars[] = {{10, 5, 0.3},  {14, 5, 0.3},   {15, 5, 0.3},  {16, 10, 0.3},
                              {19, 10, 0.3}, {20, 10, 0.5},  {22, 10, 0.5}, {25, 12, 0.5},
                              {33, 12, 0.5}, {50, 12, 0.5},  {55, 16, 0.8}, {80, 16, 0.8},
                              {90, 16, 0.8}, {100, 20, 1.2}, {150, 20, 1.2}};
    for (const Pillar& c : pillars) {
        EXPECT_EQ(PillarThread(c.D), c.thread) << c.D;
        EXPECT_EQ(PillarChamfer(c.D), c.chamfer) << c.D;
    }
}

// The pin with D = 41 takes the M8 screw set; its shank, 150 long for
// L1 = 80, ends 70 beyond the start face.
TEST(QuorrinShafts, PinAndItsScrew) {
    const auto built = BuildWithoutEngraving(
        Part(7, {{"D", 41}, {"L", 120}, {"L1", 80}, {"d1", 9}, {"d2", 14}}));
    const auto leaves = built->Leaves();
    ASSERT_EQ(leaves.size(), 2u);
    // The 0.5 chamfer at the end step (0.5 high) cannot be made: named.
    ASSERT_EQ(built->messages.size(), 1u);
    EXPECT_EQ(built->messages[0].rfind(L"Error in api_kvz_chamfer_edge:", 0), 0u)
        << CString(built->messages[0]).utf8();
    const Box screw = BoxOf(leaves[0].body), pin = BoxOf(leaves[1].body);
    EXPECT_NEAR(screw.lo.x(), -70, 1e-6);
    EXPECT_NEAR(screw.hi.x(), 88, 1e-6);
    EXPECT_NEAR(screw.hi.y(), 6.5, 1e-6);
    EXPECT_NEAR(pin.hi.x(), 120, 1e-6);
    EXPECT_NEAR(pin.hi.y(), 20.5, 1e-6);
    // The socket, 6 across the flats, faces the end face from the head at 88.
    EXPECT_NEAR(FirstHit(leaves[0].body, SPAposition(86, 0, 0), SPAvector(0, 1, 0)), 3, 1e-6);
    // The end step 1 narrower over the last 10.
    EXPECT_NEAR(FirstHit(leaves[1].body, SPAposition(115, 0, 30), SPAvector(0, 0, -1)), 10, 1e-6);
}

TEST(QuorrinShafts, PartsThatCannotBeMadeAreRefused) {
    struct Case {
        Request q;
        const wchar_t* className;
    };
    const Case cases[] = {
        {Part(1, {{"D", 12}, {"L", 100}}), L"ELC_ModelWIRA"},
        {Part(1, {{"D", 12}, {"L", 10}, {"M", 6}, {"l", 12}}), L"ELC_ModelWIRA"},
        {Part(1, {{"D", 6}, {"L", 100}, {"M", 6}, {"l", 12}}), L"ELC_ModelWIRA"},
        {Part(2, {{"D", 12}, {"L", 100}, {"M", 6}, {"l", 12}, {"E", 20}, {"d", 12}}), L"ELC_ModelWIRCO"},
        {Part(3, {{"D", 12}, {"L", 80}, {"E", 15}}), L"ELC_ModelWIRNU"},
        {Part(3, {{"D", 12}, {"L", 80}, {"d", 6}, {"E", 80}}), L"ELC_ModelWIRNU"},
        {Part(6, {{"d1", 8}, {"l", 5}, {"D", 16}, {"L", 40}, {"d2", 10}}), L"ELC_ModelWISDO"},
        {Part(6, {{"d1", 8}, {"l", 20}, {"D", 16}, {"L", 40}}), L"ELC_ModelWISDO"},
        {Part(6, {{"d1", 20}, {"l", 20}, {"D", 16}, {"L", 40}, {"d2", 10}}), L"ELC_ModelWISDO"},
        {Part(8, {{"d1", 8}, {"l", 20}, {"D", 10}, {"L", 40}}), L"ELC_ModelWISPA"},
        {Part(8, {{"d1", 8}, {"l", 20}, {"D", 16}, {"L", 20}}), L"ELC_ModelWISPA"},
        {Part(42, {{"A", 16}, {"E", 8}, {"D", 10}, {"L", 30}, {"B", 16}, {"C", 4}}), L"ELC_ModelWEPPO"},
        {Part(42, {{"A", 16}, {"E", 8}, {"D", 10}, {"L", 30}, {"B", 6}}), L"ELC_ModelWEPPO"},
        {Part(7, {{"D", 30}, {"L", 100}, {"L1", 75}, {"d1", 9}, {"d2", 12}}), L"ELC_ModelWISKE"},
        {Part(7, {{"D", 30}, {"L", 100}, {"L1", 120}, {"d1", 9}, {"d2", 14}}), L"ELC_ModelWISKE"},
        {Part(7, {{"D", 30}, {"L", 5}, {"L1", 2}, {"d1", 9}, {"d2", 14}}), L"ELC_ModelWISKE"},
        {Part(15, {{"D", 10}, {"L", 80}, {"M", 12}, {"l", 24}}), L"ELC_ModelWOPLE"},
        {Part(15, {{"D", 30}, {"L", 20}, {"MC", 1}}), L"ELC_ModelWOPLE"},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        const std::string what = CString(c.className).utf8();
        EXPECT_EQ(built->model, nullptr) << what;
        ASSERT_EQ(built->messages.size(), 1u) << what;
        EXPECT_EQ(built->messages[0].rfind(std::wstring(c.className) + L": ", 0), 0u)
            << CString(built->messages[0]).utf8();
    }
}

// Without a thread size the pillar is still made; the kernel's refusal of
// the hole is reported.
TEST(QuorrinShafts, PillarWithoutAThreadSizeSaysSo) {
    const auto built = BuildWithoutEngraving(Part(15, {{"D", 30}, {"L", 80}}));
    ASSERT_NE(built->Body(), nullptr);
    std::string why;
    EXPECT_TRUE(api_check_solid(built->Body(), &why)) << why;
    ASSERT_FALSE(built->messages.empty());
    EXPECT_EQ(built->messages[0].rfind(L"Error in ", 0), 0u) << CString(built->messages[0]).utf8();
    EXPECT_NEAR(FirstHit(built->Body(), SPAposition(90, 0, 0), SPAvector(-1, 0, 0)), 10, 1e-6);
}

// With the flat near the end ordered, the part number stays on the first
// L - 10: centred on 45 of the 100 long shaft, clear of the flat from 90.
TEST(QuorrinShafts, MarkingKeepsOffTheEndFlat) {
    const Request q = Part(1, {{"D", 12}, {"L", 100}, {"M", 6}, {"l", 12}, {"AVC", 1}});
    const auto off = BuildWithoutEngraving(q);
    const auto on = Build(q);
    ASSERT_NE(off->Body(), nullptr);
    ASSERT_NE(on->Body(), nullptr);
    std::string why;
    EXPECT_TRUE(api_check_solid(on->Body(), &why)) << why;
    kernel_scope scope;
    BODY* removed = nullptr;
    BODY* kept = nullptr;
    ASSERT_TRUE(api_copy_body(off->Body(), removed).ok());
    ASSERT_TRUE(api_copy_body(on->Body(), kept).ok());
    ASSERT_TRUE(api_subtract(kept, removed).ok());
    ASSERT_GT(VolumeOf(removed), 1e-3) << "no part number cut";
    const Box where = BoxOf(removed);
    EXPECT_GE(where.lo.x(), 45 - 36 - 1e-3);
    EXPECT_LE(where.hi.x(), 45 + 36 + 1e-3);
    EXPECT_NEAR((where.lo.x() + where.hi.x()) / 2, 45, 0.5);
}
