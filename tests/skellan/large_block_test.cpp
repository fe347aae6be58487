// The large slide block worked out by hand: its volume with nothing ordered,
// and where rays meet the inclined end, the pin bore, the ordered bores and
// the underside grooves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "round_build.h"

using namespace skellan_test;

namespace {

const SPAvector kUp(0, 0, 1), kDown(0, 0, -1), kAlongX(1, 0, 0), kAlongY(0, 1, 0);
const double kTan10 = std::tan(10 * kPi / 180);

// L 200, W 60, base 20 high, rail 30 wide up to 60; the inclined end from
// x = F - 100 above z = 35; the pin bore 20 across at x = E - 100.
Built Block(const wchar_t* type, std::vector<const wchar_t*> extra) {
    std::vector<const wchar_t*> dims = {L"L=200", L"W=60", L"A=30", L"tt=20", L"T=60", L"H=35",
                                        L"E=150", L"F=120", L"K=10", L"G=0",  L"dd=20"};
    Pairs pairs;
    for (const wchar_t* d : dims) pairs.push_back(Dims({d}).front());
    for (const wchar_t* d : extra) {
        const auto kv = Dims({d}).front();
        bool replaced = false;
        for (auto& p : pairs)
            if (p.first == kv.first) p.second = kv.second, replaced = true;
        if (!replaced) pairs.push_back(kv);
    }
    return BuildPart(8, type, L"FOWKE60-200", pairs);
}

#define EXPECT_ONE_SOLID(b)                                                   \
    do {                                                                      \
        ASSERT_NE((b).model, nullptr) << (b).rec.Message.utf8();              \
        ASSERT_EQ((b).leaves.size(), size_t(1));                              \
        EXPECT_TRUE(plugin_build::IsValidSolid((b).Body()));                  \
        EXPECT_EQ((b).rec.Message.utf8(), "");                                \
    } while (0)

// The section a tilted relief groove takes out of the rail's root corner (the
// block unit's grooves): the 0.8 by 1 rectangle about the corner turned by
// the tilt, less its part in the open corner.
double GrooveSection(double tilt) {
    using Pt = std::pair<double, double>;
    const double c = std::cos(tilt), s = std::sin(tilt);
    std::vector<Pt> rect;
    for (const Pt& p : {Pt{-0.5, -0.5}, Pt{0.3, -0.5}, Pt{0.3, 0.5}, Pt{-0.5, 0.5}})
        rect.push_back({p.first * c + p.second * s, -p.first * s + p.second * c});
    // Keep the part with y <= 0 and z >= 0 (the open corner), then its area.
    auto clip = [](const std::vector<Pt>& pts, auto keep) {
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
    };
    const auto open = clip(clip(rect, [](const Pt& p) { return -p.first; }),
                           [](const Pt& p) { return p.second; });
    double twice = 0;
    for (size_t i = 0; i < open.size(); ++i) {
        const Pt a = open[i], b = open[(i + 1) % open.size()];
        twice += a.first * b.second - b.first * a.second;
    }
    return 0.8 - std::fabs(twice) / 2;
}

}  // namespace

TEST(SkellanLargeBlockByHand, NothingOrderedVolume) {
    InstallRoot root(false);
    const Built b = Block(L"FOWKE", {});
    EXPECT_ONE_SOLID(b);
    // Plate, less the two root grooves (30 degrees: the rail is above 50),
    // the rail above 35 beyond x = 20 less the wedge the inclined face keeps,
    // and the pin bore through base and rail up to 35.
    const double plate = 200 * 60 * 20 + 200 * 30 * 40;
    const double grooves = 2 * 200 * GrooveSection(kPi / 6);
    const double end = 30 * (80 * 25 - 0.5 * 25 * 25 * kTan10);
    const double bore = kPi * 100 * 35;
    EXPECT_NEAR(b.Volume(), plate - grooves - end - bore, 1e-2);
    const plugin_build::Box box = plugin_build::BoxOf(b.Body());
    EXPECT_NEAR(box.lo.x(), -100, 1e-6);
    EXPECT_NEAR(box.hi.y(), 30, 1e-6);
    EXPECT_NEAR(box.hi.z(), 60, 1e-6);
}

// The rail keeps more length at z = H than at its top: probes on both sides
// of x = 20 tell a face leaning the wrong way.
TEST(SkellanLargeBlockByHand, InclinedEndLeansByK) {
    InstallRoot root(false);
    struct Case {
        const wchar_t* type;
        std::vector<const wchar_t*> dims;
        bool inclined;
    };
    const Case cases[] = {
        {L"FOWKE", {}, true},                    // F < E: whatever the Type
        {L"FOWKEZ", {L"F=120", L"E=100"}, true},  // F >= E, ending in "Z"
        {L"FOWKE", {L"F=120", L"E=100"}, false}, // F >= E, any other ending
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.inclined ? "inclined" : "straight") << " E "
                                        << c.dims.size());
        const Built b = Block(c.type, c.dims);
        EXPECT_ONE_SOLID(b);
        BODY* s = b.Body();
        const double face22 = 60 - 2 / kTan10;  // height of the face at x = 22
        EXPECT_NEAR(FirstHit(s, SPAposition(18, 0, 100), kDown), 40, 1e-6);
        EXPECT_NEAR(FirstHit(s, SPAposition(22, 0, 100), kDown), c.inclined ? 100 - face22 : 40,
                    1e-6);
        EXPECT_NEAR(FirstHit(s, SPAposition(26, 0, 100), kDown), c.inclined ? 65 : 40, 1e-6);
    }
}

// A Type ending in "Y" (F >= E) cuts the whole block beyond a face through
// (x_f, T) K off the vertical, reaching 100 - x_f down that face.
TEST(SkellanLargeBlockByHand, YEndCutsTheBlockKOffTheVertical) {
    InstallRoot root(false);
    const Built b = Block(L"FOWKEY", {L"F=170", L"E=150"});
    EXPECT_ONE_SOLID(b);
    BODY* s = b.Body();
    // x_f = 70: at z = 50 the face lies at 70 + 10 tan 10, in the rail
    // beside the pin bore.
    EXPECT_NEAR(FirstHit(s, SPAposition(0, 12, 50), kAlongX), 70 + 10 * kTan10, 1e-6);
    // 30 down the face the cut ends in a face square to it, rising by 10
    // degrees towards +x.
    const double c10 = std::cos(10 * kPi / 180), s10 = std::sin(10 * kPi / 180);
    const double bottom = 60 - 30 * c10 + (99 - (70 + 30 * s10)) * kTan10;
    EXPECT_NEAR(FirstHit(s, SPAposition(99, 0, 100), kDown), 100 - bottom, 1e-6);
}

// The pin bore turns by G about z = T, or about z = H for a Type ending in "X".
TEST(SkellanLargeBlockByHand, PinBorePivot) {
    InstallRoot root(false);
    const double half = 10 / std::cos(10 * kPi / 180);  // the bore's half width along x
    struct Case {
        const wchar_t* type;
        double pivot;
    };
    for (const Case& c : {Case{L"FOWKEX", 35}, Case{L"FOWKEW", 60}}) {
        SCOPED_TRACE(c.pivot);
        const Built b = Block(c.type, {L"F=160", L"G=10"});
        EXPECT_ONE_SOLID(b);
        // At z = 35 the axis lies (pivot - 35) tan 10 on +x of x = 50.
        const double axis = 50 + (c.pivot - 35) * kTan10;
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(0, 0, 35), kAlongX), axis - half, 1e-6);
    }
}

TEST(SkellanLargeBlockByHand, OrderedBores) {
    InstallRoot root(false);
    // BP 12 at (-70, 0): thread 12 across and 30 deep with a 90-degree
    // bottom, the core 10.2 across through the block.
    {
        const Built b = Block(L"FOWKE", {L"BP=12", L"XA=30", L"XB=15"});
        EXPECT_ONE_SOLID(b);
        BODY* s = b.Body();
        EXPECT_NEAR(FirstHit(s, SPAposition(-64.5, 0, -5), kUp), 5 + 30.5, 1e-6);
        EXPECT_EQ(FirstHit(s, SPAposition(-70, 0, -5), kUp), std::numeric_limits<double>::infinity());
        EXPECT_NEAR(FirstHit(s, SPAposition(-70, 0, 45), kAlongY), 5.1, 1e-6);
        EXPECT_NEAR(FirstHit(s, SPAposition(-70, 0, 10), kAlongY), 6, 1e-6);
    }
    // SC: bores along x at y = +-7, z = 10, counterbored from x = 50.
    struct Case {
        const wchar_t* sc;
        double bore, head;
    };
    for (const Case& c : {Case{L"SC=5", 5.5, 9.5}, Case{L"SC=6", 6.5, 11}}) {
        SCOPED_TRACE(c.bore);
        const Built b = Block(L"FOWKE", {c.sc, L"XA=8", L"XB=22", L"YA=10", L"YB=10", L"N=150"});
        EXPECT_ONE_SOLID(b);
        for (double y : {7.0, -7.0}) {
            EXPECT_NEAR(FirstHit(b.Body(), SPAposition(0, y, 10), kAlongY), c.bore / 2, 1e-6);
            EXPECT_NEAR(FirstHit(b.Body(), SPAposition(80, y, 10), kAlongY), c.head / 2, 1e-6);
        }
    }
    // ZC: blind bores Q across, ZC deep from x = -100 at height J.
    {
        const Built b = Block(L"FOWKE", {L"ZC=40", L"J=45", L"Q=8", L"XA=8", L"XB=22"});
        EXPECT_ONE_SOLID(b);
        for (double y : {7.0, -7.0})
            EXPECT_NEAR(FirstHit(b.Body(), SPAposition(-150, y, 45), kAlongX), 90, 1e-6);
    }
}

// W 60, dd 20: the zig-zag is 13.5 wide at 45 degrees, strokes 13.5 long in x
// from x = -95, ending at x = 40; the second one 42.5 further along -y.
TEST(SkellanLargeBlockByHand, UndersideZigZag) {
    InstallRoot root(false);
    const Built b = Block(L"FOWKE", {L"AM=1"});
    EXPECT_ONE_SOLID(b);
    BODY* s = b.Body();
    for (double shift : {0.0, -42.5}) {
        SCOPED_TRACE(shift);
        EXPECT_NEAR(FirstHit(s, SPAposition(-94, 27 + shift, -1), kUp), 2.25, 1e-6);  // first stroke
        EXPECT_NEAR(FirstHit(s, SPAposition(39, 27 + shift, -1), kUp), 2.25, 1e-6);   // last stroke
        EXPECT_NEAR(FirstHit(s, SPAposition(41, 28 + shift, -1), kUp), 1, 1e-6);      // beyond it
    }
    EXPECT_NEAR(FirstHit(s, SPAposition(0, 0, -1), kUp), 1, 1e-6);
}

TEST(SkellanLargeBlockByHand, ImpossibleBlocksSayWhy) {
    InstallRoot root(false);
    struct Case {
        std::vector<const wchar_t*> dims;
        std::string message;
    };
    const Case cases[] = {
        {{L"W=30", L"AM=1"}, "The underside grooves need (W - dd)/2 above 6.5;"},
        {{L"dd=0"}, "The pin bore needs a diameter dd above 0;"},
        {{L"T=21"}, "The rail needs a width A and a height above the base;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Built b = Block(L"FOWKE", c.dims);
        EXPECT_EQ(b.model, nullptr);
        EXPECT_EQ(b.rec.Message.utf8(), c.message);
    }
}
