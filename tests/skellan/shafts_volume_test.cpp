// The shafts worked out by hand from their dimensions: volumes, and where rays
// meet the end forms, the flats, the taps and each ordered alteration.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "round_build.h"

using namespace skellan_test;

namespace {

const double kTan31 = std::tan(31 * kPi / 180);

// Volume a chamfer of legs a (across) and b (along the axis) takes off a
// round edge of radius R.
double RingCut(double R, double a, double b) { return a * b / 2 * 2 * kPi * (R - a / 3); }

// Volume a round of radius r adds in the inner corner where a shoulder meets
// a cylinder of radius R.
double CornerFill(double R, double r) {
    const double area = r * r * (1 - kPi / 4);
    const double centroid = r * (10 - 3 * kPi) / (3 * (4 - kPi));
    return area * 2 * kPi * (R + centroid);
}

// Area of the part of a circle of radius R beyond a chord at distance d.
double Segment(double R, double d) { return R * R * std::acos(d / R) - d * std::sqrt(R * R - d * d); }

// Volume of the end tap of size m: thread m across 2 m deep, core 0.85 m
// across m/2 further, cone of 0.25 m.
double EndTap(double m) {
    const double r = m / 2, c = 0.425 * m;
    return kPi * (r * r * 2 * m + c * c * m / 2 + c * c * 0.25 * m / 3);
}

Built Shaft(int classType, const std::wstring& type, std::vector<std::wstring> dims,
            const std::wstring& order = L"SHAFT") {
    Pairs pairs;
    for (const std::wstring& d : dims) {
        const size_t eq = d.find(L'=');
        pairs.emplace_back(d.substr(0, eq), d.substr(eq + 1));
    }
    return BuildPart(classType, type, order, pairs);
}

// The pin shaft: 20 across, 60 long, pin 12 across and 20 long, ends
// chamfered 1; the flat and the taps as the words say.
const std::vector<std::wstring> kPinShaft = {L"ad_righttype=1", L"D=20", L"L=80", L"F=20",
                                             L"P=12", L"C=1"};

std::vector<std::wstring> With(std::vector<std::wstring> base, std::vector<std::wstring> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

#define EXPECT_SOLID(b)                                                   \
    do {                                                                  \
        ASSERT_NE((b).Body(), nullptr) << (b).rec.Message.utf8();         \
        std::string why__;                                                \
        EXPECT_TRUE(api_check_solid((b).Body(), &why__)) << why__;        \
        EXPECT_EQ((b).rec.Message.utf8(), "");                            \
    } while (0)

}  // namespace

TEST(SkellanShaftsByHand, PinShaftVolumeAndEdges) {
    InstallRoot root(false);
    const Built b = Shaft(5, L"FERLAQ", kPinShaft);
    EXPECT_SOLID(b);
    const double volume = kPi * (100 * 60 + 36 * 20) - RingCut(6, 1, 1) - RingCut(10, 1, 1) -
                          RingCut(10, 0.3, 0.3) + CornerFill(6, 0.3);
    EXPECT_NEAR(b.Volume(), volume, 1e-3);
    BODY* s = b.Body();
    const SPAvector back(-1, 0, 0);
    // Tip chamfer 1: at radius 5.5 the tip is 0.5 short of x = 80.
    EXPECT_NEAR(FirstHit(s, SPAposition(81, 5.5, 0), back), 1.5, 1e-6);
    // Shoulder chamfer 0.3: at radius 9.85 the shoulder is at x = 59.85.
    EXPECT_NEAR(FirstHit(s, SPAposition(79, 0, 9.85), back), 19.15, 1e-6);
    // Inner round 0.3: at radius 6.1 it stands 0.3 - √0.05 proud of the shoulder.
    EXPECT_NEAR(FirstHit(s, SPAposition(70, -6.1, 0), back), 10 - (0.3 - std::sqrt(0.05)), 1e-6);
}

TEST(SkellanShaftsByHand, EndFormsFlatAndTaps) {
    InstallRoot root(false);
    const SPAvector down(0, 0, -1), across(0, -1, 0), ahead(1, 0, 0), back(-1, 0, 0);
    {
        // Standard flat 17 above the underside, 20 long; end tap M8 at x = 0:
        // thread to 16, its core 6.8 across to the drill point at 22.
        const Built b = Shaft(5, L"FERLAQ", With(kPinShaft, {L"B=20", L"D1=17", L"M=8"}));
        EXPECT_SOLID(b);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(10, 0, 50), down), 43, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(30, 0, 50), down), 40, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(-1, 0, 0), ahead), 23, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(-1, 3.7, 0), ahead), 17, 1e-6);
    }
    {
        // Flatted end: flats 14 apart over the last 20.
        const Built b = Shaft(5, L"FERLAQ", {L"ad_righttype=2", L"D=20", L"L=80", L"F=20",
                                             L"W=14", L"C=1"});
        EXPECT_SOLID(b);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(70, 50, 0), across), 43, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(70, 0, 50), down), 40, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(50, 50, 0), across), 40, 1e-6);
    }
    {
        // Grooved pin: 11 across for 1 behind the shoulder, then 12.
        const Built b = Shaft(5, L"FERLAQ", {L"ad_righttype=3", L"D=20", L"L=80", L"F=20",
                                             L"P=12", L"C=1"});
        EXPECT_SOLID(b);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(60.5, 50, 0), across), 44.5, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(65, 50, 0), across), 44, 1e-6);
    }
    {
        // The ordered pin diameter of a -PMC part, and the tap Q6 in its end.
        const Built b = Shaft(5, L"TIWU-MWF-908186-GOSKIN", With(kPinShaft, {L"PMC=10", L"Q=6"}),
                              L"SHAFT-PMC10");
        EXPECT_SOLID(b);
        EXPECT_EQ(b.rec.P, 10);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(70, 50, 0), across), 45, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(81, 0, 0), back), 1 + 2.75 * 6, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(81, 2.8, 0), back), 1 + 12, 1e-6);
    }
}

TEST(SkellanShaftsByHand, PlainAndThreeStageShafts) {
    InstallRoot root(false);
    struct Case {
        const wchar_t* type;
        bool nearTap, farTap;
    };
    // Plain shaft 16 across and 80 long, ends chamfered 1, taps M6 by variant.
    for (const Case& c : {Case{L"FERLUV", true, true}, Case{L"TIWU-MWF-908186-GOSKEM", true, false},
                          Case{L"TIWU-MWF-908186-GOSKAR", false, false}}) {
        SCOPED_TRACE(CString(c.type).utf8());
        const Built b = Shaft(6, c.type, {L"ad_righttype=1", L"D=16", L"L=80", L"C=1", L"M=6"});
        EXPECT_SOLID(b);
        const int taps = (c.nearTap ? 1 : 0) + (c.farTap ? 1 : 0);
        EXPECT_NEAR(b.Volume(), kPi * 64 * 80 - 2 * RingCut(8, 1, 1) - taps * EndTap(6), 1e-3);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(-1, 0, 0), SPAvector(1, 0, 0)),
                    c.nearTap ? 17.5 : 1, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(81, 0, 0), SPAvector(-1, 0, 0)),
                    c.farTap ? 17.5 : 1, 1e-6);
    }
    // Three stages: 16 across for 20, 20 across for 55, 12 across for 25;
    // shoulders chamfered and rounded 0.3, ends chamfered 1, tap M8 at x = 0.
    const Built b = Shaft(6, L"FERLUV", {L"ad_righttype=2", L"D=20", L"L=100", L"V=16", L"Y=20",
                                         L"P=12", L"F=25", L"C=1", L"M=8"});
    EXPECT_SOLID(b);
    const double volume = kPi * (64 * 20 + 100 * 55 + 36 * 25) - RingCut(6, 1, 1) -
                          RingCut(8, 1, 1) - 2 * RingCut(10, 0.3, 0.3) + CornerFill(6, 0.3) +
                          CornerFill(8, 0.3) - EndTap(8);
    EXPECT_NEAR(b.Volume(), volume, 1e-3);
    const SPAvector across(0, -1, 0);
    EXPECT_NEAR(FirstHit(b.Body(), SPAposition(10, 50, 0), across), 42, 1e-6);
    EXPECT_NEAR(FirstHit(b.Body(), SPAposition(50, 50, 0), across), 40, 1e-6);
    EXPECT_NEAR(FirstHit(b.Body(), SPAposition(90, 50, 0), across), 44, 1e-6);
}

TEST(SkellanShaftsByHand, OrderedFlats) {
    InstallRoot root(false);
    const SPAvector down(0, 0, -1), up(0, 0, 1), across(0, -1, 0);
    const std::vector<std::wstring> flatted = With(kPinShaft, {L"B=20", L"D1=17"});
    {
        // SC: the standard flat filled, a flat 16 above the underside for 25,
        // the rim of x = 0 chamfered 1.
        const Built b = Shaft(5, L"FERLAQ", With(flatted, {L"SC-B=25", L"H=16"}));
        EXPECT_SOLID(b);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(12.5, 0, 50), down), 44, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(30, 0, 50), down), 40, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(-1, -9.5, 0), SPAvector(1, 0, 0)), 1.5, 1e-6);
    }
    {
        // SCW: two flats 14 apart for 20.
        const Built b = Shaft(5, L"FERLAQ", With(flatted, {L"SCW-B=20", L"K=14"}));
        EXPECT_SOLID(b);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(10, 0, 50), down), 43, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(10, 0, -50), up), 43, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(10, 50, 0), across), 40, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(25, 0, 50), down), 40, 1e-6);
    }
    {
        // BHX: the standard flat filled again; the shaft is whole as if none was cut.
        const Built plain = Shaft(5, L"FERLAQ", kPinShaft);
        const Built b = Shaft(5, L"FERLAQ", With(flatted, {L"BHX=1"}));
        EXPECT_SOLID(b);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(10, 0, 50), down), 40, 1e-6);
        EXPECT_NEAR(b.Volume(), plain.Volume(), 1e-3);
    }
}

// "SC" ordered by its own key has no length: only the stub over the standard
// flat is restored (here there is none) and the rim of x = 0 chamfered, as on
// the plain shaft. Ordered without its height H the flat takes the whole
// section over SC-B: the shaft then starts at x = 25, its new end unchamfered.
TEST(SkellanShaftsByHand, FlatWithoutLengthOrHeight) {
    InstallRoot root(false);
    const Built plain = Shaft(5, L"FERLAQ", kPinShaft);
    ASSERT_NE(plain.Body(), nullptr) << plain.rec.Message.utf8();
    {
        const Built b = Shaft(5, L"FERLAQ", With(kPinShaft, {L"SC=1"}));
        EXPECT_SOLID(b);
        EXPECT_NEAR(b.Volume(), plain.Volume(), 1e-3);
    }
    {
        const Built b = Shaft(5, L"FERLAQ", With(kPinShaft, {L"SC-B=25"}));
        EXPECT_SOLID(b);
        const double endChamfer = 0.5 * 2 * kPi * (10 - 1.0 / 3);
        EXPECT_NEAR(b.Volume(), plain.Volume() - (kPi * 100 * 25 - endChamfer), 1e-3);
        EXPECT_NEAR(plugin_build::BoxOf(b.Body()).lo.x(), 25, 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(0, -9.9, 0), SPAvector(1, 0, 0)), 25, 1e-6);
    }
}

TEST(SkellanShaftsByHand, TappedFlatBySize) {
    InstallRoot root(false);
    struct Case {
        const wchar_t* D;
        double d, tap, length, height;
    };
    for (const Case& c : {Case{L"D=10", 10, 6, 17, 9.5}, Case{L"D=12", 12, 8, 17, 11}}) {
        SCOPED_TRACE(c.d);
        const Built b = Shaft(5, L"FERLAQ", {L"ad_righttype=1", c.D, L"L=60", L"F=15", L"P=6",
                                             L"C=0.3", L"SCM=1"});
        EXPECT_SOLID(b);
        // The flat, height above the underside over the length.
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(c.length / 2, 0, 50), SPAvector(0, 0, -1)),
                    50 - (c.height - c.d / 2), 1e-6);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(c.length + 1, 0, 50), SPAvector(0, 0, -1)),
                    50 - c.d / 2, 1e-6);
        // The tap, thread 1.5 s deep with a 90-degree bottom, core 0.85 s
        // across 3 further with a 118-degree point.
        const double s = c.tap, t = 1.5 * s, core = 0.425 * s;
        const double bottom = std::max(t + s / 2, t + 3 + core * kTan31);
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(-1, 0, 0), SPAvector(1, 0, 0)), 1 + bottom, 1e-6);
        const double r = (core + s / 2) / 2;
        EXPECT_NEAR(FirstHit(b.Body(), SPAposition(-1, 0, -r), SPAvector(1, 0, 0)),
                    1 + t + (s / 2 - r), 1e-6);
    }
}

TEST(SkellanShaftsByHand, WrenchFlatsBySize) {
    InstallRoot root(false);
    struct Case {
        std::vector<std::wstring> dims;
        double D, w, e;
        std::vector<double> starts;  // where each pair of flats begins
    };
    const std::vector<std::wstring> d25 = {L"ad_righttype=1", L"D=25", L"L=100", L"F=25", L"P=16", L"C=1"};
    const std::vector<std::wstring> d30 = {L"ad_righttype=1", L"D=30", L"L=100", L"F=25", L"P=16", L"C=1"};
    const std::vector<std::wstring> d16 = {L"ad_righttype=1", L"D=16", L"L=60", L"F=15", L"P=10", L"C=0.5"};
    const Case cases[] = {
        {With(d25, {L"SSC=5"}), 25, 22, 10, {60}},
        {With(d30, {L"SSC=5"}), 30, 27, 15, {55}},
        {With(d16, {L"SSC=3"}), 16, 13, 10, {32}},
        {With(kPinShaft, {L"WSC=5", L"X=5"}), 20, 17, 10, {45, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.D);
        std::vector<std::wstring> bare;
        for (const std::wstring& d : c.dims)
            if (d.rfind(L"SSC", 0) && d.rfind(L"WSC", 0) && d.rfind(L"X=", 0)) bare.push_back(d);
        const Built plain = Shaft(5, L"FERLAQ", bare);
        const Built b = Shaft(5, L"FERLAQ", c.dims);
        EXPECT_SOLID(b);
        const double removed = c.starts.size() * 2 * Segment(c.D / 2, c.w / 2) * c.e;
        EXPECT_NEAR(b.Volume(), plain.Volume() - removed, 1e-3);
        for (double x0 : c.starts) {
            EXPECT_NEAR(FirstHit(b.Body(), SPAposition(x0 + c.e / 2, 50, 0), SPAvector(0, -1, 0)),
                        50 - c.w / 2, 1e-6);
            EXPECT_NEAR(FirstHit(b.Body(), SPAposition(x0 - 0.5, 50, 0), SPAvector(0, -1, 0)),
                        50 - c.D / 2, 1e-6);
        }
    }
}

TEST(SkellanShaftsByHand, ImpossibleShaftsSayWhyAndReturnNoModel) {
    InstallRoot root(false);
    struct Case {
        int classType;
        std::vector<std::wstring> dims;
        std::string message;
        std::wstring order = L"SHAFT";
    };
    const Case cases[] = {
        {5, kPinShaft, "The part number orders a changed pin diameter (-PMC) but PMC is not given;",
         L"SHAFT-PMC"},
        {5, {L"ad_righttype=4", L"D=20", L"L=80", L"F=20", L"P=12"},
         "The end form ad_righttype=4 is not 1 (pin), 2 (flatted end) or 3 (pin with groove): no shaft;"},
        {6, {L"ad_righttype=3", L"D=20", L"L=80"},
         "The shaft form ad_righttype=3 is not 1 (plain) or 2 (three stages): no shaft;"},
        {5, {L"ad_righttype=1", L"D=20", L"L=80", L"F=20", L"P=20"},
         "The end pin needs a diameter P above 0 and below D;"},
        {5, With(kPinShaft, {L"SC-B=80"}),
         "The flat SC with no height H would take the whole shaft over SC-B;"},
        {5, With(kPinShaft, {L"WSC=5"}),
         "The second pair of wrench flats WSC needs its position X within the shaft;"},
        {6, {L"ad_righttype=2", L"D=20", L"L=40", L"V=16", L"Y=20", L"P=12", L"F=25"},
         "The three-stage shaft needs end diameters V and P below D and stage lengths Y and F that "
         "leave room for the middle stage;"},
        {5, With(kPinShaft, {L"H=1e999", L"SC-B=25"}), "A dimension of the shaft is not a finite number;"},
        // The end chamfer runs out exactly on the tapped flat: no valid solid.
        {5, {L"ad_righttype=1", L"D=10", L"L=60", L"F=15", L"P=6", L"C=0.5", L"SCM=1"},
         "The shaft could not be made as a valid solid from these dimensions;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Built b = Shaft(c.classType, L"FERLAQ", c.dims, c.order);
        EXPECT_EQ(b.model, nullptr);
        EXPECT_EQ(b.rec.Message.utf8(), c.message);
    }
}

TEST(SkellanShaftsByHand, NoRoomForThePartNumberLeavesTheShaftUnmarked) {
    // With T beyond F the marking would span the whole length and more: the
    // shaft is handed out whole and unmarked.
    double plain = 0;
    {
        InstallRoot root(false);
        plain = Shaft(5, L"FERLAQ", With(kPinShaft, {L"T=30"})).Volume();
    }
    InstallRoot root(true);
    const Built b = Shaft(5, L"FERLAQ", With(kPinShaft, {L"T=30"}));
    EXPECT_SOLID(b);
    EXPECT_NEAR(b.Volume(), plain, 1e-6);
    EXPECT_EQ(b.rec.F, 80);
}
