// Radius profiles of the flow path and of the front solid, worked out from
// the dimensions the way MakeInternalShape and MakeFrontShape build them, so a
// build can tell before modelling whether the flow path stays in the part.
#include <algorithm>
#include <cmath>

#include "PPGB_Model.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

double Tan(double deg) { return std::tan(deg * kPi / 180.0); }
constexpr double kLand = 0.1;

// Linear from r0 at x0 to r1 at x1, for x inside; 0 outside.
double Along(double x, double x0, double x1, double r0, double r1) {
    if (x < x0 || x > x1) return 0;
    if (x1 - x0 <= 0) return std::max(r0, r1);
    return r0 + (r1 - r0) * (x - x0) / (x1 - x0);
}

double OnSphere(double x, double centre, double R) {
    const double u = x - centre;
    return R > 0 && std::fabs(u) < R ? std::sqrt(R * R - u * u) : 0;
}

}  // namespace

double CPPGB_Model::FlowRadiusAt(double x) const {
    const ModelParam& p = m_ModelParam;
    if (x < 0 || x > p.L) return 0;
    const double a = Tan(p.A / 2), k = Tan(GateConeAngle(p.Type, p.K) / 2), gate = p.P / 2;
    double r = x >= p.L - kLand ? gate : 0;
    if (p.ad_inner_type == 1) {
        const double xc = p.L - p.G - p.SR;
        const double widening = IsStraightGateSeries(p.Type) ? 0 : k * (p.SR + p.G - kLand);
        r = std::max(r, Along(x, 0, xc, a * xc + p.SR, p.SR));
        r = std::max(r, OnSphere(x, xc, p.SR));
        r = std::max(r, Along(x, xc, p.L - kLand, widening + gate, gate));
    } else if (p.ad_inner_type == 2) {
        const double w = p.P + 2 * k * (p.G - kLand);
        r = std::max(r, Along(x, 0, p.L - p.G, a * (p.L - p.G) + w / 2, w / 2));
        r = std::max(r, Along(x, p.L - p.G, p.L - kLand, w / 2, gate));
    }
    return r;
}

double CPPGB_Model::FrontRadiusAt(double u) const {
    const ModelParam& p = m_ModelParam;
    const double r = p.D / 2, tipEnd = p.B + p.C;
    if (u < 0) return 0;
    if (u <= p.B) return p.ad_front_type >= 1 && p.ad_front_type <= 5 ? r : 0;
    if (p.C <= 0 || u > tipEnd) return 0;
    switch (p.ad_front_type) {
    case 1: {
        const double alpha = IsShortGateSeries(p.Type) ? 30 : 60;
        return p.V / 2 - (u - p.B) * Tan(alpha / 2);
    }
    case 3:
        return r - (u - p.B) * Tan(p.S);
    case 4: {
        const double d2 = p.R * p.R - p.P * p.P / 4;
        return d2 > 0 ? OnSphere(u, tipEnd - std::sqrt(d2), p.R) : 0;
    }
    case 5: {
        const double rho = (r * r / p.C + p.C) / 2;
        return std::min(r, OnSphere(u, tipEnd - rho, rho));
    }
    default:
        return 0;
    }
}

bool CPPGB_Model::FlowPathFits(const std::function<double(double)>& outer) {
    const ModelParam& p = m_ModelParam;
    // Up to the gate land: a tip may end on the gate diameter itself.
    const double xEnd = p.L - kLand / 2;
    const int steps = 800;
    for (int i = 0; i <= steps; ++i) {
        const double x = xEnd * i / steps;
        if (outer(x) - FlowRadiusAt(x) <= 1e-3) {
            CString why;
            why.Format(L"the flow path comes through the wall at x = %.2f", x);
            return NotBuilt(why);
        }
    }
    return true;
}
