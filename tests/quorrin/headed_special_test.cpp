// Headed pins, the pin with its retaining ring, the shaft with a hexagon
// socket, the plate, the split ring and the sleeve with its screw, checked as
// a user would: volumes worked out by hand, where a ray first meets the part,
// the bodies delivered and the messages the ordered alterations give.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "quorrin_build.h"

using namespace quorrin;

namespace {

double TapReach(double M, double L) { return L + 2 + 0.85 * M / 2 * std::sqrt(3.0) / 3; }
// Material a 1 mm chamfer takes off the rim of a face of radius R.
double RimChamfer(double R, double c) { return kPi * c * c * (R - c / 3); }
// A cone frustum of length h between radii a and b.
double Frustum(double h, double a, double b) { return kPi * h / 3 * (a * a + a * b + b * b); }

std::string Text(const std::wstring& w) { return CString(w).utf8(); }

}  // namespace

TEST(QuorrinHeadedAndSpecial, VolumesWorkedOutByHand) {
    struct Case {
        const char* what;
        Request q;
        double volume;
    };
    const double lead = 8 - 4 * std::tan(kPi / 12);  // lead-in radius at x = 0 of the pin 16
    const Case cases[] = {
        // Head 16 x 6, shank 10 to 80; the groove under the head 1 wide from
        // radius 4.5 to 5; the end's rim chamfered 1.
        {"headed pin", Part(13, {{"H", 16}, {"T", 6}, {"D", 10}, {"L", 80}}),
         kPi * (64 * 6 + 25 * 74 - (25 - 4.5 * 4.5)) - RimChamfer(5, 1)},
        // Plate 300 x 50 x 3 with feet 10 wide and 2 high: 45000 + 2 * 10 * 50 * 2.
        {"plate with feet 10 wide", Part(21, {{"A", 50}, {"B", 300}}), 47000},
        // Beyond 300 the feet are 20 wide: 301 * 50 * 3 + 2 * 20 * 50 * 2.
        {"plate with feet 20 wide", Part(21, {{"A", 50}, {"B", 301}}), 49150},
        // "BT" 9: four holes 9 across through 3, no feet: 200 * 60 * 3 - 4 * 3 * pi * 4.5^2.
        {"plate with holes", Part(21, {{"A", 60}, {"B", 200}, {"G", 160}, {"F", 40}, {"BT", 9}}),
         36000 - 4 * 3 * kPi * 4.5 * 4.5},
        // t = 5 on d = 20: D = 30. Half A is a half annulus 5 long; each quarter
        // of half B keeps 5 along x at every point of its section, so the bevels
        // keep the volume of a whole annulus 5 long: 5 pi (15^2 - 10^2).
        {"split ring", Part(33, {{"t", 5}, {"d", 20}}), 5 * kPi * (225 - 100)},
        // Sleeve 20 from 10 to 50: counterbore 13 over the last 8, clearance
        // 8.8 before it: pi (100 * 40 - 6.5^2 * 8 - 4.4^2 * 32).
        {"sleeve of the screw set",
         Part(28, {{"D", 20}, {"d", 13}, {"L", 40}, {"l", 10}, {"t", 8}, {"M", 8}}),
         kPi * (100 * 40 - 6.5 * 6.5 * 8 - 4.4 * 4.4 * 32)},
        // Lead-in over 4 from `lead` to 8, body 16 to 100.
        {"pin of the ring set", Part(9, {{"D", 16}, {"L", 100}, {"D1", 20}, {"t", 1.5}}),
         Frustum(4, lead, 8) + kPi * 64 * 96},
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

TEST(QuorrinHeadedAndSpecial, FeaturesWhereWorkedOut) {
    struct Case {
        const char* what;
        Request q;
        SPAposition from;
        SPAvector along;
        double at;
    };
    const double inf = std::numeric_limits<double>::infinity();
    Request xrutli = Part(13, {{"H", 16}, {"T", 6}, {"D", 10}, {"L", 80}, {"M", 6}});
    xrutli.Set(L"Type", L"TIWU-MWF-908186-XRUTLI");
    const Request plain = Part(13, {{"H", 16}, {"T", 6}, {"D", 10}, {"L", 80}, {"M", 6}});
    // M6: core drill 0.85 * 6 = 5.1 across; the 118-degree point ends
    // tan 30 * 2.55 + 0.0375 * 6 + 12 + 1.5 from the end face.
    const double r = 2.55, tip = std::tan(kPi / 6) * r + 0.225 + 13.5;
    Request xrutmo = Part(41, {{"H", 25}, {"D", 16}, {"L", 120}, {"M", 8}, {"l", 16}});
    xrutmo.Set(L"Type", L"XRUTMO");
    Request xrutmoNm3 = xrutmo;
    xrutmoNm3.Set("NM3", 1);
    Request xrutmoNm2 = xrutmo;
    xrutmoNm2.Set("NM2", 1);
    const Request xrutex = Part(41, {{"H", 20}, {"D", 13}, {"L", 100}, {"d", 8}});
    const Request xrutexNch = Part(41, {{"H", 20}, {"D", 13}, {"L", 100}, {"d", 8}, {"NCH", 1}});
    const Request whaso = Part(18, {{"D", 20}, {"L", 60}, {"M", 8}, {"l", 16}, {"B", 8}});
    const Request holes = Part(21, {{"A", 60}, {"B", 200}, {"G", 160}, {"F", 40}, {"BT", 9}});
    const Case cases[] = {
        // The special order's hole: thread 6 to 12 deep, core drill 5.1 beyond.
        {"thread", xrutli, {74, 0, 0}, {0, 0, 1}, 3},
        {"core drill", xrutli, {80 - 13, 0, 0}, {0, 0, 1}, r},
        {"drill point", xrutli, {90, 0, 0}, {-1, 0, 0}, 10 + tip},
        {"point's cone", xrutli, {80 - tip + 1, 0, 0}, {0, 0, 1}, std::tan(kPi * 59 / 180)},
        {"no hole for another Type", plain, {90, 0, 0}, {-1, 0, 0}, 10},
        // The groove under the head: 1 wide from x = 6, 0.5 deep.
        {"groove", plain, {6.5, 0, 20}, {0, 0, -1}, 15.5},
        {"past the groove", plain, {7.5, 0, 20}, {0, 0, -1}, 15},
        // XRUTMO: the groove under the 8 long head, an M10 hole 20 deep in the
        // end face and M8 16 deep in the head face.
        {"XRUTMO groove", xrutmo, {8.5, 0, 20}, {0, 0, -1}, 12.5},
        {"XRUTMO end hole", xrutmo, {110, 0, 0}, {0, 0, 1}, 5},
        // Off the drill point's tip: the 120-degree point of the 8.5 drill
        // 1 from the axis.
        {"XRUTMO end hole depth", xrutmo, {130, 0, 1}, {-1, 0, 0}, 10 + 22 + 3.25 * std::tan(kPi / 6)},
        {"XRUTMO head hole", xrutmo, {-5, 0, 0}, {1, 0, 0}, 5 + TapReach(8, 16)},
        {"NM3: plain end face", xrutmoNm3, {130, 0, 0}, {-1, 0, 0}, 10},
        {"NM3: plain head face", xrutmoNm3, {-5, 0, 0}, {1, 0, 0}, 5},
        {"NM2: end hole kept", xrutmoNm2, {110, 0, 0}, {0, 0, 1}, 5},
        {"NM2: plain head face", xrutmoNm2, {-5, 0, 0}, {1, 0, 0}, 5},
        // Other Types: the recess 8 across and 2 deep unless "NCH"; the
        // corner under the head rounded 1 (centre at x = 9, radius 7.5).
        {"recess", xrutex, {-5, 0, 0}, {1, 0, 0}, 7},
        {"NCH: plain head face", xrutexNch, {-5, 0, 0}, {1, 0, 0}, 5},
        {"round under the head", xrutex, {8.5, 0, 20}, {0, 0, -1}, 20 - (7.5 - std::sqrt(0.75))},
        {"no groove", xrutex, {9.5, 0, 20}, {0, 0, -1}, 13.5},
        // Socket 8 across the flats and 5 deep in the end face; M8 16 deep
        // in the start face.
        {"socket floor", whaso, {65, 0, 0}, {-1, 0, 0}, 10},
        {"socket flat", whaso, {57, 0, 0}, {0, 1, 0}, 4},
        {"socket corner", whaso, {57, 0, 0}, {0, 0, 1}, 8 * std::tan(kPi / 6)},
        {"start hole", whaso, {-5, 0, 0}, {1, 0, 0}, 5 + TapReach(8, 16)},
        // Holes at x = 20 and 180, y = -10 and -50; no feet.
        {"hole", holes, {20, -10, 5}, {0, 0, -1}, inf},
        {"hole", holes, {180, -50, 5}, {0, 0, -1}, inf},
        {"beside a hole", holes, {26, -10, 5}, {0, 0, -1}, 5},
        {"no feet", holes, {5, -30, -10}, {0, 0, 1}, 7},
        // Feet 10 wide up to B = 300, 20 wide beyond.
        {"foot 10", Part(21, {{"A", 50}, {"B", 300}}), {5, -25, -10}, {0, 0, 1}, 5},
        {"beside the foot 10", Part(21, {{"A", 50}, {"B", 300}}), {15, -25, -10}, {0, 0, 1}, 7},
        {"foot 20", Part(21, {{"A", 50}, {"B", 301}}), {15, -25, -10}, {0, 0, 1}, 5},
        {"far foot 20", Part(21, {{"A", 50}, {"B", 301}}), {285, -25, -10}, {0, 0, 1}, 5},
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

// A key one branch of XRUTEX consumes is an unknown alteration in the other.
TEST(QuorrinHeadedAndSpecial, KeysConsumedByTheOtherBranchAreUnknown) {
    struct Case {
        const char* what;
        const wchar_t* type;
        const char* key;
        bool unknown;
    };
    const Case cases[] = {
        {"NM3 on XRUTMO", L"XRUTMO", "NM3", false},
        {"NM3 on XRUTEX", L"XRUTEX", "NM3", true},
        {"NCH on XRUTEX", L"XRUTEX", "NCH", false},
        {"NCH on XRUTMO", L"XRUTMO", "NCH", true},
    };
    for (const Case& c : cases) {
        Request q = Part(41, {{"H", 25}, {"D", 16}, {"L", 120}, {"M", 8}, {"l", 16}, {"d", 8}});
        q.Set(L"Type", c.type);
        q.Set(c.key, 1);
        const auto built = BuildWithoutEngraving(q);
        ASSERT_NE(built->Body(), nullptr) << c.what;
        EXPECT_TRUE(plugin_build::IsValidSolid(built->Body())) << c.what;
        if (c.unknown) {
            ASSERT_EQ(built->messages.size(), 1u) << c.what;
            EXPECT_EQ(built->messages[0], L"No such after processing!") << c.what;
        } else {
            EXPECT_TRUE(built->messages.empty()) << c.what << ": " << Text(built->messages[0]);
        }
    }
}

// The part number of XRUTLO is centred (L - T)/2 from the start face: 45 on
// the pin 100 long with a head 10 long, and that of WIRPA shrinks by 10 with
// "AVC": centred on 19 + (100 - 19 - 10)/2 = 54.5, at most 56.8 long.
TEST(QuorrinHeadedAndSpecial, MarkingWhereWorkedOut) {
    struct Case {
        const char* what;
        Request q;
        double centre, width;
    };
    const Case cases[] = {
        {"XRUTLO", Part(14, {{"H", 20}, {"T", 10}, {"D", 13}, {"L", 100}, {"M", 6}}), 45, 72},
        {"WIRPA with AVC", Part(9, {{"D", 16}, {"L", 100}, {"D1", 20}, {"t", 1.5}, {"AVC", 1}}), 54.5,
         0.8 * 71},
    };
    for (const Case& c : cases) {
        const auto off = BuildWithoutEngraving(c.q);
        const auto on = Build(c.q);
        ASSERT_FALSE(off->Leaves().empty()) << c.what;
        ASSERT_FALSE(on->Leaves().empty()) << c.what;
        BODY* plain = off->Leaves().back().body;
        BODY* marked = on->Leaves().back().body;
        EXPECT_TRUE(plugin_build::IsValidSolid(marked)) << c.what;
        kernel_scope scope;
        BODY* removed = nullptr;
        BODY* kept = nullptr;
        ASSERT_TRUE(api_copy_body(plain, removed).ok());
        ASSERT_TRUE(api_copy_body(marked, kept).ok());
        ASSERT_TRUE(api_subtract(kept, removed).ok());
        ASSERT_GT(VolumeOf(removed), 1e-3) << c.what << ": no part number cut";
        const Box where = BoxOf(removed);
        EXPECT_GE(where.lo.x(), c.centre - c.width / 2 - 1e-3) << c.what;
        EXPECT_LE(where.hi.x(), c.centre + c.width / 2 + 1e-3) << c.what;
        EXPECT_NEAR(where.MidX(), c.centre, 0.5) << c.what;
    }
}

// The retaining ring of the pin 16: section 1.5 wide from x = 17.5 and
// (20 - 14.7)/2 = 2.65 high, its bore the listed 14.7, swept 300 degrees.
// A D not listed takes the bore 0.925 D.
TEST(QuorrinHeadedAndSpecial, RetainingRingAsListed) {
    struct Case {
        double D, D1, t, bore;
    };
    const Case cases[] = {{16, 20, 1.5, 14.7}, {10, 12, 1, 9.3}, {25, 30, 2, 23.2}, {18, 22, 1.5, 16.65}};
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(Part(9, {{"D", c.D}, {"L", 100}, {"D1", c.D1}, {"t", c.t}}));
        const auto leaves = built->Leaves();
        ASSERT_EQ(leaves.size(), 2u) << c.D;
        EXPECT_TRUE(built->messages.empty()) << c.D << ": " << Text(built->messages[0]);
        BODY* ring = leaves[0].body;
        EXPECT_TRUE(plugin_build::IsValidSolid(ring)) << c.D;
        const Box box = BoxOf(ring);
        EXPECT_NEAR(box.lo.x(), 19 - c.t, 1e-4) << c.D;
        EXPECT_NEAR(box.hi.x(), 19, 1e-4) << c.D;
        EXPECT_NEAR(2 * FirstHit(ring, SPAposition(19 - c.t / 2, 0, 0), SPAvector(0, 0, -1)), c.bore, 1e-4)
            << c.D;
        const double full = kPi * (c.D1 * c.D1 - c.bore * c.bore) / 4 * c.t;
        EXPECT_NEAR(VolumeOf(ring), full * 300 / 360, 1e-6 * full) << c.D;
        EXPECT_NEAR(BoxOf(leaves[1].body).hi.x(), 100, 1e-6) << c.D;
    }
}

// The screw set: the screw first, 42 long under its head 12 across and 6
// long, passing the sleeve's clearance 8.8 and counterbore 13 without
// touching them.
TEST(QuorrinHeadedAndSpecial, ScrewAndSleeveDoNotOverlap) {
    const auto built =
        BuildWithoutEngraving(Part(28, {{"D", 20}, {"d", 13}, {"L", 40}, {"l", 10}, {"t", 8}, {"M", 8}}));
    const auto leaves = built->Leaves();
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_TRUE(built->messages.empty());
    BODY* screw = leaves[0].body;
    BODY* sleeve = leaves[1].body;
    EXPECT_TRUE(plugin_build::IsValidSolid(screw));
    EXPECT_TRUE(plugin_build::IsValidSolid(sleeve));
    EXPECT_NEAR(VolumeOf(screw), kPi * (16 * 42 + 36 * 6), 1e-6 * 1000);
    const Box box = BoxOf(screw);
    EXPECT_NEAR(box.lo.x(), 0, 1e-6);
    EXPECT_NEAR(box.hi.x(), 48, 1e-6);
    kernel_scope scope;
    BODY* a = nullptr;
    BODY* b = nullptr;
    ASSERT_TRUE(api_copy_body(screw, a).ok());
    ASSERT_TRUE(api_copy_body(sleeve, b).ok());
    ASSERT_TRUE(api_intersect(a, b).ok());
    EXPECT_LT(VolumeOf(b), 0.001);
}

TEST(QuorrinHeadedAndSpecial, SplitRingReturnsItsDiameter) {
    for (double given : {0.0, 10.0, 99.0}) {
        const ModelParam rec = BuildRecord(Part(33, {{"t", 5}, {"d", 20}, {"D", given}}));
        EXPECT_EQ(rec.Message, CString(L"")) << rec.Message.utf8();
        EXPECT_DOUBLE_EQ(rec.D, 30) << given;
    }
}

TEST(QuorrinHeadedAndSpecial, PartsThatCannotBeMadeAreRefused) {
    struct Case {
        Request q;
        const wchar_t* className;
    };
    Request bigTap = Part(13, {{"H", 16}, {"T", 6}, {"D", 10}, {"L", 80}, {"M", 10}});
    bigTap.Set(L"Type", L"TIWU-MWF-908186-XRUTHO");
    Request narrowMo = Part(41, {{"H", 25}, {"D", 10}, {"L", 120}, {"M", 8}, {"l", 16}});
    narrowMo.Set(L"Type", L"XRUTMO");
    const Case cases[] = {
        {Part(13, {{"H", 16}, {"T", 6}, {"D", 10}, {"L", 7}}), L"ELC_ModelXRUTHA"},
        {Part(13, {{"T", 6}, {"D", 10}, {"L", 80}}), L"ELC_ModelXRUTHA"},
        {bigTap, L"ELC_ModelXRUTHA"},
        {Part(14, {{"H", 16}, {"T", 6}, {"D", 10}, {"L", 80}, {"M", 12}}), L"ELC_ModelXRUTLO"},
        {narrowMo, L"ELC_ModelXRUTEX"},
        {Part(41, {{"H", 20}, {"D", 13}, {"L", 100}, {"d", 20}}), L"ELC_ModelXRUTEX"},
        {Part(9, {{"D", 16}, {"L", 100}, {"D1", 20}}), L"ELC_ModelWIRPA"},
        {Part(9, {{"D", 16}, {"L", 100}, {"D1", 14}, {"t", 1.5}}), L"ELC_ModelWIRPA"},
        {Part(9, {{"D", 16}, {"L", 15}, {"D1", 20}, {"t", 1.5}}), L"ELC_ModelWIRPA"},
        {Part(18, {{"D", 20}, {"L", 60}, {"M", 8}, {"l", 16}}), L"ELC_ModelWHASO"},
        {Part(18, {{"D", 20}, {"L", 60}, {"M", 8}, {"l", 16}, {"B", 18}}), L"ELC_ModelWHASO"},
        {Part(21, {{"B", 300}}), L"ELC_ModelWABO"},
        {Part(21, {{"A", 60}, {"B", 200}, {"G", 195}, {"F", 40}, {"BT", 9}}), L"ELC_ModelWABO"},
        {Part(33, {{"d", 20}}), L"ELC_ModelWACKE"},
        {Part(28, {{"D", 20}, {"d", 13}, {"L", 40}, {"l", 10}, {"t", 8}}), L"ELC_ModelWERVA"},
        {Part(28, {{"D", 20}, {"d", 8}, {"L", 40}, {"l", 10}, {"t", 8}, {"M", 8}}), L"ELC_ModelWERVA"},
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

// Without a thread size the pin goes out without its hole, and the kernel's
// refusal of the hole is named.
TEST(QuorrinHeadedAndSpecial, NoThreadSizeSaysSo) {
    const auto built = BuildWithoutEngraving(Part(14, {{"H", 16}, {"T", 6}, {"D", 10}, {"L", 80}}));
    ASSERT_NE(built->Body(), nullptr);
    EXPECT_TRUE(plugin_build::IsValidSolid(built->Body()));
    ASSERT_FALSE(built->messages.empty());
    EXPECT_EQ(built->messages[0].rfind(L"Error in ", 0), 0u) << Text(built->messages[0]);
    EXPECT_NEAR(FirstHit(built->Body(), SPAposition(90, 0, 0), SPAvector(-1, 0, 0)), 10, 1e-6);
}
