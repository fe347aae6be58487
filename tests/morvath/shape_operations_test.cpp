// The three shape operations the gate-bushing builds share, checked as
// geometry: valid closed solids, volumes and boxes worked out by hand from the
// dimensions (solids of revolution by integrating their radius profile).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "PPGB_Model.h"
#include "ShapeSteps.h"
#include "../framework/cstring_print.h"
#include "../framework/geometry_test_support.h"

namespace {

using shape_steps::kPi;
double Rad(double deg) { return deg * kPi / 180.0; }

double Frustum(double length, double r1, double r2) {
    return kPi * length / 3 * (r1 * r1 + r1 * r2 + r2 * r2);
}
double Cylinder(double length, double r) { return kPi * r * r * length; }

// π∫r(x)² dx over [x0, x1] by Simpson's rule; the profiles here have at most
// a few kinks, so a fine grid keeps the error far below the tolerances used.
double Revolution(const std::function<double(double)>& radius, double x0, double x1) {
    const int n = 200000;
    const double h = (x1 - x0) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double r = radius(x0 + i * h);
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        sum += w * r * r;
    }
    return kPi * sum * h / 3;
}

double SphereRadiusAt(double centre, double R, double x) {
    const double u = x - centre;
    return std::fabs(u) < R ? std::sqrt(R * R - u * u) : 0;
}

void ExpectSolid(BODY* b, double volume, double relTol = 1e-6) {
    ASSERT_NE(b, nullptr);
    std::string why;
    EXPECT_TRUE(api_check_solid(b, &why)) << why;
    EXPECT_NEAR(Volume(b), volume, relTol * volume);
}

}  // namespace

TEST(MorvathFrontShape, EachTypeAgainstItsHandVolume) {
    struct Case {
        const char* what;
        int type;
        const wchar_t* series;
        double B, C, D, V, S, R, P;
        double volume;
        double xEnd, radius;  // box: x from 0 to xEnd, y and z within ±radius
    };
    const double t4 = [] {  // cap R 5 for a gate of 2, 1 long: centre d = √24 behind the tip
        const double d = std::sqrt(24.0), xc = 11 - d;
        return Revolution([&](double x) { return SphereRadiusAt(xc, 5, x); }, 10, 11);
    }();
    const double t4Swollen = [] {  // cap R 3 for a gate of 2, 4 long: centre ahead of x = B
        const double d = std::sqrt(8.0), xc = 14 - d;
        return Revolution([&](double x) { return SphereRadiusAt(xc, 3, x); }, 10, 14);
    }();
    const double t5Tall = [] {  // dome 6 high on a radius of 4: kept within the diameter
        const double rho = (16.0 / 6 + 6) / 2, xc = 16 - rho;
        return Revolution([&](double x) { return std::min(4.0, SphereRadiusAt(xc, rho, x)); }, 10, 16);
    }();
    const double body = Cylinder(10, 4);
    const Case cases[] = {
        {"1, short-gate series: 30-degree tip", 1, L"BHGS", 10, 2, 8, 6, 0, 0, 0,
         body + Frustum(2, 3, 3 - 2 * std::tan(Rad(15))), 12, 4},
        {"1, other series: 60-degree tip", 1, L"BHGQ", 10, 2, 8, 6, 0, 0, 0,
         body + Frustum(2, 3, 3 - 2 * std::tan(Rad(30))), 12, 4},
        {"1 with C = 0: the plain cylinder", 1, L"BHGS", 10, 0, 8, 6, 0, 0, 0, body, 10, 4},
        {"2: the cylinder alone", 2, L"BHGS", 10, 2, 8, 6, 0, 0, 0, body, 10, 4},
        {"3: cone of half-angle S", 3, L"BHGQ", 10, 2, 8, 0, 10, 0, 0,
         body + Frustum(2, 4, 4 - 2 * std::tan(Rad(10))), 12, 4},
        {"3 with C = 0 ends flat", 3, L"BHGQ", 10, 0, 8, 0, 10, 0, 0, body, 10, 4},
        {"4: spherical cap", 4, L"BHGQ", 10, 1, 8, 0, 0, 5, 2, body + t4, 11, 4},
        {"4, cap centre ahead of the front", 4, L"BHGQ", 10, 4, 8, 0, 0, 3, 2, body + t4Swollen, 14, 4},
        {"5: dome of height C", 5, L"BHGQ", 10, 2, 8, 0, 0, 0, 0,
         body + kPi * 2 * 2 * (3 * 5 - 2) / 3, 12, 4},
        {"5, dome taller than the radius", 5, L"BHGQ", 10, 6, 8, 0, 0, 0, 0, body + t5Tall, 16, 4},
        {"5 with C = 0 ends flat", 5, L"BHGQ", 10, 0, 8, 0, 0, 0, 0, body, 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kernel_scope scope;
        CPPGB_Model model;
        ModelParam& p = model.m_ModelParam;
        p.ad_front_type = c.type;
        p.Type = c.series;
        p.B = c.B, p.C = c.C, p.D = c.D, p.V = c.V, p.S = c.S, p.R = c.R, p.P = c.P;
        BODY* front = nullptr;
        EXPECT_TRUE(model.MakeFrontShape(front).ok());
        ExpectSolid(front, c.volume);
        if (front) ExpectBox(front, {0, -c.radius, -c.radius}, {c.xEnd, c.radius, c.radius}, 1e-5);
        EXPECT_TRUE(model.m_strMessage.IsEmpty()) << model.m_strMessage.utf8();
    }
}

TEST(MorvathFrontShape, UnknownTypeOrImpossibleCapIsReported) {
    for (int type : {0, 6, -1}) {
        kernel_scope scope;
        CPPGB_Model model;
        model.m_ModelParam.ad_front_type = type;
        model.m_ModelParam.B = 10;
        model.m_ModelParam.D = 8;
        BODY* front = reinterpret_cast<BODY*>(0x5a5a);
        model.MakeFrontShape(front);
        EXPECT_EQ(front, nullptr) << type;
        EXPECT_EQ(model.m_strMessage, CString(L"Front shape error!;")) << type;
    }
    // A cap radius below the gate radius: the front stays the cylinder and says so.
    kernel_scope scope;
    CPPGB_Model model;
    ModelParam& p = model.m_ModelParam;
    p.ad_front_type = 4;
    p.B = 10, p.C = 1, p.D = 8, p.R = 0.5, p.P = 2;
    BODY* front = nullptr;
    model.MakeFrontShape(front);
    ExpectSolid(front, Cylinder(10, 4));
    EXPECT_EQ(model.m_strMessage, CString(L"Front shape error!;"));
}

TEST(MorvathInternalShape, GateConeAngleBySeries) {
    struct Case {
        const wchar_t* type;
        double k;
    };
    const Case cases[] = {
        {L"BHES", 30}, {L"BHWS", 30}, {L"BHESZ", 30}, {L"BHEG", 30}, {L"BHEUY", 30},
        {L"BHWC", 30}, {L"BHE", 30},  {L"BHGS", 20},  {L"BHJS", 20}, {L"BHGSZ", 20},
        {L"BHJSZ", 20}, {L"BHGQ", 40}, {L"BHGS2A", 40}, {L"BH", 40},  {L"bhes", 40},
        {L"", 40},
    };
    for (const Case& c : cases) {
        kernel_scope scope;
        CPPGB_Model model;
        ModelParam& p = model.m_ModelParam;
        p.Type = c.type;
        p.K = 40;
        p.ad_inner_type = 2;
        p.L = 30, p.G = 1, p.P = 1, p.A = 2;
        BODY* path = nullptr;
        model.MakeInternalShape(path);
        EXPECT_EQ(p.K, c.k) << CString(c.type).utf8();
    }
}

TEST(MorvathInternalShape, EachTypeAgainstItsHandVolume) {
    const double L = 30, G = 1, P = 1, A = 2, SR = 1;
    const double a = std::tan(Rad(A / 2));
    struct Case {
        const char* what;
        int type;
        const wchar_t* series;
        double K;  // the angle the series ends up with
        double volume;
        double radius;  // the bore at x = 0
    };
    // Type 1: bore cone to the ball centre, the ball, the gate cone from the
    // ball centre, the land; their union is the largest radius at each x.
    auto type1 = [&](double k, bool widening) {
        const double xc = L - G - SR, r0 = a * xc + SR;
        const double rGate = (widening ? k * (SR + G - 0.1) : 0) + P / 2;
        return Revolution(
            [&](double x) {
                double r = x <= xc ? r0 + (SR - r0) * x / xc : 0;
                r = std::max(r, SphereRadiusAt(xc, SR, x));
                if (x >= xc && x <= L - 0.1) r = std::max(r, rGate + (P / 2 - rGate) * (x - xc) / (L - 0.1 - xc));
                if (x >= L - 0.1) r = std::max(r, P / 2);
                return r;
            },
            0, L);
    };
    const double k20 = std::tan(Rad(10)), k30 = std::tan(Rad(15));
    const double w20 = P + 2 * k20 * (G - 0.1);
    const Case cases[] = {
        {"1, K 20", 1, L"BHGS", 20, type1(k20, true), a * (L - G - SR) + SR},
        {"1, K 30", 1, L"BHES", 30, type1(k30, true), a * (L - G - SR) + SR},
        {"1, straight gate", 1, L"BHGZQO", 20, type1(0, false), a * (L - G - SR) + SR},
        {"2, K 20", 2, L"BHGS", 20,
         Frustum(L - G, a * (L - G) + w20 / 2, w20 / 2) + Frustum(G - 0.1, w20 / 2, P / 2) +
             Cylinder(0.1, P / 2),
         a * (L - G) + w20 / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kernel_scope scope;
        CPPGB_Model model;
        ModelParam& p = model.m_ModelParam;
        p.ad_inner_type = c.type;
        p.Type = c.series;
        p.K = 20;  // the host's value for the series that keep it
        p.L = L, p.G = G, p.P = P, p.A = A, p.SR = SR;
        BODY* path = nullptr;
        EXPECT_TRUE(model.MakeInternalShape(path).ok());
        EXPECT_EQ(p.K, c.K);
        ExpectSolid(path, c.volume, 1e-5);
        if (path) ExpectBox(path, {0, -c.radius, -c.radius}, {L, c.radius, c.radius}, 1e-5);
        EXPECT_TRUE(model.m_strMessage.IsEmpty()) << model.m_strMessage.utf8();
    }
}

TEST(MorvathInternalShape, UnknownTypeIsReported) {
    for (int type : {0, 3}) {
        kernel_scope scope;
        CPPGB_Model model;
        model.m_ModelParam.ad_inner_type = type;
        model.m_ModelParam.L = 30;
        BODY* path = reinterpret_cast<BODY*>(0x5a5a);
        model.MakeInternalShape(path);
        EXPECT_EQ(path, nullptr);
        EXPECT_EQ(model.m_strMessage, CString(L"Internal shape error!;"));
    }
}

namespace {

// A headed bushing blank: head of radius 5 from 0 to the step, front of
// radius D/2 on to 30.
BODY* Blank(double step, double D) {
    BODY* head = nullptr;
    BODY* front = nullptr;
    EXPECT_TRUE(api_solid_cylinder_cone({0, 0, 0}, {step, 0, 0}, 5, 5, 5, nullptr, head).ok());
    EXPECT_TRUE(api_solid_cylinder_cone({step, 0, 0}, {30, 0, 0}, D / 2, D / 2, D / 2, nullptr, front).ok());
    EXPECT_TRUE(api_unite(front, head).ok());
    return head;
}
double BlankVolume(double step, double D) { return Cylinder(step, 5) + Cylinder(30 - step, D / 2); }

// The ring a chamfer c takes off a square outer edge of radius R.
double ChamferRing(double R, double c) { return 2 * kPi * (R - c / 3) * c * c / 2; }
// The part of a circle of radius R beyond a chord at distance h from its centre.
double Segment(double R, double h) { return R * R * std::acos(h / R) - h * std::sqrt(R * R - h * h); }

}  // namespace

TEST(MorvathAlteration, EachCodeRemovesWhatItShould) {
    struct Case {
        const char* what;
        const wchar_t* code;
        int classType;
        const wchar_t* series;
        double step, D, D2, CVC, BIR, BHR;
        double removed;
    };
    // Half-round notch of radius 2 across the tip end of the front (radius 3).
    const double notch = [] {
        const int n = 200000;
        const double h = 4.0 / n;
        double s = 0;
        for (int i = 0; i <= n; ++i) {
            const double y = -2 + i * h;
            const double f = std::sqrt(std::max(0.0, 4 - y * y)) * 2 * std::sqrt(9 - y * y);
            s += (i == 0 || i == n) ? f : (i % 2 ? 4 * f : 2 * f);
        }
        return s * h / 3;
    }();
    // L 30, B 8, C 2: the head ends at 20, or at 22 for a front that starts at L - B.
    const Case cases[] = {
        {"CC on D 6: 0.5", L"CC", 1, L"BHGQ", 20, 6, 0, 0, 0, 0, ChamferRing(5, 0.5)},
        {"CC on D 5: 0.5", L"CC", 1, L"BHGQ", 20, 5, 0, 0, 0, 0, ChamferRing(5, 0.5)},
        {"CC on D 4.0001: 0.5", L"CC", 1, L"BHGQ", 20, 4.0001, 0, 0, 0, 0, ChamferRing(5, 0.5)},
        {"CC on D 4: 0.3", L"CC", 1, L"BHGQ", 20, 4, 0, 0, 0, 0, ChamferRing(5, 0.3)},
        {"CC on D 2.6: 0.3", L"CC", 1, L"BHGQ", 20, 2.6, 0, 0, 0, 0, ChamferRing(5, 0.3)},
        {"CC on D 2.5: 0.2", L"CC", 1, L"BHGQ", 20, 2.5, 0, 0, 0, 0, ChamferRing(5, 0.2)},
        {"CC, front at L - B", L"CC", 1, L"BHGQ2A", 22, 6, 0, 0, 0, 0, ChamferRing(5, 0.5)},
        {"CC, straight-gate series", L"CC", 2, L"BHGZQO", 22, 6, 10, 0, 0, 0, ChamferRing(5, 0.5)},
        {"CC looks at 20 when the front starts at 22", L"CC", 1, L"BHGQ", 22, 6, 0, 0, 0, 0, 0},
        {"CC, class 2: the middle stage D2", L"CC", 2, L"BHGSZ", 20, 6, 10, 0, 0, 0, ChamferRing(5, 0.5)},
        {"CVC 1", L"CVC", 3, L"BHGQ", 20, 6, 0, 1, 0, 0, ChamferRing(5, 1)},
        {"CVC, front at L - B", L"CVC", 1, L"X2A", 22, 6, 0, 0.4, 0, 0, ChamferRing(5, 0.4)},
        {"CVC, straight-gate series: at L - B - C", L"CVC", 2, L"BHGZQO",
         20, 6, 10, 0.4, 0, 0, ChamferRing(5, 0.4)},
        // The flats reach 0.001 past the stage diameter, so that where the
        // head is shorter than the flat they cut into the stage behind it
        // instead of touching it along a line.
        {"KC: flat at y = -D/2", L"KC", 1, L"BHGQ", 20, 6, 0, 0, 0, 0, 7 * Segment(5, 2.999)},
        {"KC, class 2: at y = -D2/2", L"KC", 2, L"BHGSZ", 20, 6, 8, 0, 0, 0, 7 * Segment(5, 3.999)},
        {"WKC: flats at y = -q and +q", L"WKC", 2, L"BHGSZ", 20, 6, 8, 0, 0, 0, 2 * 7 * Segment(5, 3.999)},
        {"BIR: notch along z", L"BIR", 1, L"BHGQ", 20, 6, 0, 0, 2, 0, notch},
        {"BHR: notch along y", L"BHR", 1, L"BHGQ", 20, 6, 0, 0, 0, 2, notch},
        {"BIR of 0 cuts nothing", L"BIR", 1, L"BHGQ", 20, 6, 0, 0, 0, 0, 0},
        {"VC machines nothing", L"VC", 1, L"BHGQ", 20, 6, 0, 0, 0, 0, 0},
        {"PKV machines nothing", L"PKV", 1, L"BHGQ", 20, 6, 0, 0, 0, 0, 0},
        {"case matters", L"kc", 1, L"BHGQ", 20, 6, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kernel_scope scope;
        CPPGB_Model model;
        ModelParam& p = model.m_ModelParam;
        p.ClassType = c.classType;
        p.Type = c.series;
        p.L = 30, p.B = 8, p.C = 2, p.H = 10, p.D = c.D, p.D2 = c.D2;
        p.CVC = c.CVC, p.BIR = c.BIR, p.BHR = c.BHR;
        model.m_strAlteration = c.code;
        BODY* body = Blank(c.step, c.D);
        BODY* const before = body;
        EXPECT_TRUE(model.CutAlteration(body).ok());
        EXPECT_EQ(body, before);
        ExpectSolid(body, BlankVolume(c.step, c.D) - c.removed, 1e-5);
        // Nothing of the part's outline moves: flats and chamfers stay inside it.
        ExpectBox(body, {0, -5, -5}, {30, 5, 5}, 1e-5);
        EXPECT_TRUE(model.m_strMessage.IsEmpty()) << model.m_strMessage.utf8();
    }
}

// A head shorter than the flats: the flats run on over the front, whose
// diameter they lie on, and leave a valid solid.
TEST(MorvathAlteration, FlatsOnAShortHeadRunOnIntoTheFront) {
    struct Case {
        const wchar_t* code;
        int flats;
        double yHigh;
    };
    for (const Case& c : {Case{L"KC", 1, 5}, Case{L"WKC", 2, 3}}) {
        SCOPED_TRACE(CString(c.code).utf8());
        kernel_scope scope;
        CPPGB_Model model;
        ModelParam& p = model.m_ModelParam;
        p.ClassType = 1;
        p.Type = L"BHGQ";
        p.L = 30, p.B = 8, p.C = 2, p.H = 10, p.D = 6;
        model.m_strAlteration = c.code;
        BODY* body = Blank(5, 6);  // head 0 to 5, front of D 6 on to 30
        EXPECT_TRUE(model.CutAlteration(body).ok());
        ExpectSolid(body, BlankVolume(5, 6) - c.flats * (5 * Segment(5, 2.999) + 2 * Segment(3, 2.999)), 1e-6);
        ExpectBox(body, {0, -3, -5}, {30, c.yHigh, 5}, 1e-5);
    }
}
