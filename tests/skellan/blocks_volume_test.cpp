// The block units worked out by hand from their dimensions: volumes, and where
// rays meet the bores, the rails, the reliefs, the pin and the grooves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "round_build.h"

using namespace skellan_test;

namespace {

const double kTan15 = std::tan(15 * kPi / 180);
const SPAvector kDown(0, 0, -1), kUp(0, 0, 1);

Built Part(int classType, const wchar_t* type, std::initializer_list<const wchar_t*> dims) {
    return BuildPart(classType, type, L"BLOCK", Dims(dims));
}

#define EXPECT_SOLIDS(b, count)                                          \
    do {                                                                 \
        ASSERT_NE((b).model, nullptr) << (b).rec.Message.utf8();         \
        ASSERT_EQ((b).leaves.size(), size_t(count));                     \
        for (const asm_leaf& l__ : (b).leaves) {                         \
            std::string why__;                                           \
            EXPECT_TRUE(api_check_solid(l__.body, &why__)) << why__;     \
        }                                                                \
        EXPECT_EQ((b).rec.Message.utf8(), "");                           \
    } while (0)

// Area of the polygon pts (y, z) kept by the half-plane keep(p) >= 0.
using Pt = std::pair<double, double>;
template <class Keep>
std::vector<Pt> Clip(const std::vector<Pt>& pts, Keep keep) {
    std::vector<Pt> out;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
        const double ka = keep(a), kb = keep(b);
        if (ka >= 0) out.push_back(a);
        if ((ka >= 0) != (kb >= 0)) {
            const double t = ka / (ka - kb);
            out.push_back({a.first + t * (b.first - a.first), a.second + t * (b.second - a.second)});
        }
    }
    return out;
}
double Area(const std::vector<Pt>& pts) {
    double twice = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
        twice += a.first * b.second - b.first * a.second;
    }
    return std::fabs(twice) / 2;
}

// Cross-section the tilted relief groove takes out of the rail's root corner:
// the 0.8 by 1 rectangle about the corner turned by the tilt, less its part
// in the open corner above the base and beside the rail.
double GrooveSection(double tilt) {
    const double c = std::cos(tilt), s = std::sin(tilt);
    std::vector<Pt> rect;
    for (const Pt& p : {Pt{-0.5, -0.5}, Pt{0.3, -0.5}, Pt{0.3, 0.5}, Pt{-0.5, 0.5}})
        rect.push_back({p.first * c + p.second * s, -p.first * s + p.second * c});
    const std::vector<Pt> open =
        Clip(Clip(rect, [](const Pt& p) { return -p.first; }), [](const Pt& p) { return p.second; });
    return 0.8 - Area(open);
}

// The same groove cut into the side of a rail as wide as the base or wider:
// only what lies outside the rail's side face stays in the open.
double RailSideGrooveSection(double tilt) {
    const double c = std::cos(tilt), s = std::sin(tilt);
    std::vector<Pt> rect;
    for (const Pt& p : {Pt{-0.5, -0.5}, Pt{0.3, -0.5}, Pt{0.3, 0.5}, Pt{-0.5, 0.5}})
        rect.push_back({p.first * c + p.second * s, -p.first * s + p.second * c});
    return 0.8 - Area(Clip(rect, [](const Pt& p) { return -p.first; }));
}

}  // namespace

TEST(SkellanBlocksByHand, SteppedBlockBores) {
    InstallRoot root(false);
    struct Case {
        const wchar_t* F;
        double f;
    };
    // 20 + 30 long, 30 wide, 20 + 20 high; bores 11 for 7 then 6.6, cross bore 10.
    for (const Case& c : {Case{L"F=15", 15}, Case{L"F=0", 0}}) {
        SCOPED_TRACE(c.f);
        const Built b = Part(3, L"FOWRI", {L"A=30", L"B=20", L"C=20", L"E=20", L"L=30", c.F,
                                           L"D1=11", L"dd=6.6", L"T=7", L"D=10"});
        EXPECT_SOLIDS(b, 1);
        const double bore = kPi * (5.5 * 5.5 * 7 + 3.3 * 3.3 * 43);
        const double volume = 20 * 30 * 40 + 30 * 30 * 20 - (c.f > 0 ? 2 : 1) * bore -
                              kPi * 25 * 20;
        EXPECT_NEAR(b.Volume(), volume, 1e-3);
        BODY* s = b.Body();
        for (double y : {15 - c.f / 2, 15 + c.f / 2}) {
            // Into each counterbore from x = 0, off the bore d: the step at x = 7.
            EXPECT_NEAR(FirstHit(s, SPAposition(-1, y, 14.4), SPAvector(1, 0, 0)), 8, 1e-6);
            EXPECT_NEAR(FirstHit(s, SPAposition(25, y, 10), kUp), 3.3, 1e-6);
            EXPECT_NEAR(FirstHit(s, SPAposition(5, y, 10), kUp), 5.5, 1e-6);
        }
        // The cross bore, 10 across at z = 30 through the tall part.
        EXPECT_NEAR(FirstHit(s, SPAposition(10, 15, 30), kUp), 5, 1e-6);
        EXPECT_NEAR(FirstHit(s, SPAposition(10, 15, 30), SPAvector(0, 1, 0)), 5, 1e-6);
    }
}

TEST(SkellanBlocksByHand, RailBlockAndItsPinBySize) {
    InstallRoot root(false);
    struct Case {
        const wchar_t* W;
        double w, n;
    };
    for (const Case& c : {Case{L"W=30", 30, 20}, Case{L"W=35", 35, 25}, Case{L"W=50", 50, 40}}) {
        SCOPED_TRACE(c.w);
        const Built b = Part(4, L"GEMBO", {L"L=40", c.W, L"A=12", L"B=26", L"S=14"});
        EXPECT_SOLIDS(b, 2);
        BODY* pin = b.leaves[0].body;
        BODY* block = b.leaves[1].body;
        // Block: base 8 high, rails 7 thick up to 28, reliefs 1 deep from 5 in
        // to |y| = 7, the cross bore 8 across through both rails.
        const double blockVolume = 40 * (c.w * 8 + 14 * 20) - 2 * 40 * (c.w / 2 - 5 - 7) -
                                   kPi * 16 * 14;
        double v = 0, area = 0;
        api_mass_props(block, v, area);
        EXPECT_NEAR(v, blockVolume, 1e-3);
        // Pin: 8 across, n long, spherical end of radius 8, lead tan 15° x 2.5
        // by 2.5 at the top end.
        const double rim = 8 - std::sqrt(48.0), lead = kTan15 * 2.5;
        const double pinVolume = kPi * 16 * (c.n - rim) + kPi * rim * rim * (24 - rim) / 3 -
                                 lead * 2.5 / 2 * 2 * kPi * (4 - lead / 3);
        api_mass_props(pin, v, area);
        EXPECT_NEAR(v, pinVolume, 1e-3);
        // The pin lies along the bore's axis, its ends at y = -+n/2.
        EXPECT_NEAR(FirstHit(pin, SPAposition(0, -50, 18), SPAvector(0, 1, 0)), 50 - c.n / 2, 1e-6);
        EXPECT_NEAR(FirstHit(pin, SPAposition(0, 50, 18), SPAvector(0, -1, 0)), 50 - c.n / 2, 1e-6);
        EXPECT_NEAR(FirstHit(pin, SPAposition(3.8, 50, 18), SPAvector(0, -1, 0)),
                    50 - c.n / 2 + 2.5 * (3.8 - (4 - lead)) / lead, 1e-6);
        // Rails, slot, reliefs and the bore in the rail.
        EXPECT_NEAR(FirstHit(block, SPAposition(0, -9.5, 50), kDown), 22, 1e-6);
        EXPECT_NEAR(FirstHit(block, SPAposition(0, 0, 50), kDown), 42, 1e-6);
        EXPECT_NEAR(FirstHit(block, SPAposition(0, -9, -5), kUp), 6, 1e-6);
        EXPECT_NEAR(FirstHit(block, SPAposition(0, 0, -5), kUp), 5, 1e-6);
        EXPECT_NEAR(FirstHit(block, SPAposition(0, -9.5, 18), kUp), 4, 1e-6);
    }
}

TEST(SkellanBlocksByHand, BasePlateGroovesAndOrderedChanges) {
    InstallRoot root(false);
    struct Case {
        std::initializer_list<const wchar_t*> dims;
        double h, b, r, tilt;  // tilt 0: straight slots
    };
    const Case cases[] = {
        {{L"L=60", L"W=50", L"A=20", L"tt=12", L"T=40"}, 12, 50, 40, kPi / 4},
        {{L"L=60", L"W=50", L"A=20", L"tt=12", L"T=50"}, 12, 50, 50, kPi / 4},
        {{L"L=60", L"W=50", L"A=20", L"tt=12", L"T=60"}, 12, 50, 60, kPi / 6},
        {{L"L=60", L"W=50", L"A=20", L"tt=12", L"T=90"}, 12, 50, 90, 0},
        // TC lowers the base to 10 and the rail top with it; HC narrows the base.
        {{L"L=60", L"W=50", L"A=20", L"tt=12", L"T=40", L"TC=10"}, 10, 50, 38, kPi / 4},
        {{L"L=60", L"W=50", L"A=20", L"tt=12", L"T=40", L"TC=10", L"HC=44"}, 10, 44, 38, kPi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " h " << c.h << " b " << c.b);
        const Built b = Part(7, L"FOW", c.dims);
        EXPECT_SOLIDS(b, 1);
        const double grooves = c.tilt > 0 ? 2 * 60 * GrooveSection(c.tilt) : 2 * 60 * 0.2 * 2;
        EXPECT_NEAR(b.Volume(), 60 * (c.b * c.h + 20 * (c.r - c.h)) - grooves, 1e-3);
        BODY* s = b.Body();
        EXPECT_NEAR(FirstHit(s, SPAposition(0, 0, c.r + 10), kDown), 10, 1e-6);
        EXPECT_NEAR(FirstHit(s, SPAposition(0, -(10 + c.b / 2) / 2, c.r + 10), kDown),
                    c.r + 10 - c.h, 1e-6);
        EXPECT_NEAR(FirstHit(s, SPAposition(0, -50, 1), SPAvector(0, 1, 0)), 50 - c.b / 2, 1e-6);
        // Into the groove just above the root, beside the rail.
        const double groove = c.tilt > 0
                                  ? (0.3 + 0.1 * std::sin(c.tilt)) / std::cos(c.tilt)
                                  : 0.2;
        EXPECT_NEAR(FirstHit(s, SPAposition(0, -11, c.h + 0.1), SPAvector(0, 1, 0)), 1 + groove,
                    1e-6);
        EXPECT_NEAR(FirstHit(s, SPAposition(0, 11, c.h + 0.1), SPAvector(0, -1, 0)), 1 + groove,
                    1e-6);
    }
}

// A rail as wide as the base, or wider, takes the base into itself: the plate
// is the rail's block with the root grooves cut into its two sides.
TEST(SkellanBlocksByHand, BasePlateWithRailAsWideAsTheBase) {
    InstallRoot root(false);
    for (const double A : {20.0, 24.0}) {
        SCOPED_TRACE(A);
        const std::wstring rail = L"A=" + std::to_wstring(static_cast<int>(A));
        const Built b = Part(7, L"FOW", {L"L=60", L"W=20", rail.c_str(), L"tt=12", L"T=40"});
        EXPECT_SOLIDS(b, 1);
        EXPECT_NEAR(b.Volume(), 60 * A * 40 - 2 * 60 * RailSideGrooveSection(kPi / 4), 1e-3);
        const plugin_build::Box box = plugin_build::BoxOf(b.Body());
        EXPECT_NEAR(box.lo.y(), -A / 2, 1e-6);
        EXPECT_NEAR(box.hi.y(), A / 2, 1e-6);
        EXPECT_NEAR(box.hi.z(), 40, 1e-6);
    }
}

TEST(SkellanBlocksByHand, ImpossibleBlocksSayWhyAndReturnNoModel) {
    InstallRoot root(false);
    struct Case {
        int classType;
        std::initializer_list<const wchar_t*> dims;
        std::string message;
    };
    const Case cases[] = {
        {3, {L"A=30", L"B=20", L"C=20", L"E=20", L"L=30", L"F=24", L"D1=11", L"dd=6.6", L"T=7", L"D=10"},
         "The bores D1 and d, T deep and F apart, do not fit the block's width A and height C;"},
        {3, {L"A=30", L"B=20", L"C=20", L"E=20", L"L=30", L"F=15", L"D1=11", L"dd=6.6", L"T=7", L"D=20"},
         "The cross bore D does not fit the block's width A and upper height B;"},
        {4, {L"L=40", L"W=30", L"A=12", L"B=18", L"S=14"},
         "The rails between A and B are too thin for the cross bore;"},
        {4, {L"L=40", L"W=30", L"A=26", L"B=12", L"S=14"},
         "The rail block needs a length L and a slot A narrower than the rails' outside B, within "
         "the width W;"},
        {7, {L"L=60", L"W=50", L"A=20", L"tt=12", L"T=13"},
         "The rail needs a width A and a height above the base;"},
        {7, {L"W=50", L"A=20", L"tt=12", L"T=40"},
         "The base plate needs a length L, a base height above 3 and a base width;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Built b = Part(c.classType, L"BLOCK", c.dims);
        EXPECT_EQ(b.model, nullptr);
        EXPECT_EQ(b.rec.Message.utf8(), c.message);
    }
}
