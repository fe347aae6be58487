// What a gate bushing needs before its front and flow path are modelled.
#include <cmath>

#include "PPGB_Model.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

double Tan(double deg) { return std::tan(deg * kPi / 180.0); }

}  // namespace

// Unknown front types only append the same message MakeFrontShape gives and return false; every
// other failure goes through NotBuilt. A C of 0 or below skips the tip checks, since the front
// then ends flat.
bool CPPGB_Model::FrontCanBeMade() {
    const ModelParam& p = m_ModelParam;
    if (p.ad_front_type < 1 || p.ad_front_type > 5) {
        m_strMessage += L"Front shape error!";
        m_strMessage += L";";
        return false;
    }
    if (p.D <= 0) return NotBuilt(L"the front diameter D must be above 0");
    if (p.B <= 0) return NotBuilt(L"the front length B must be above 0");
    if (p.C <= 0) return true;  // the front ends flat
    switch (p.ad_front_type) {
    case 1: {
        // Example: V = 2, C = 1, alpha 60 gives 1 - tan 30° ≈ 0.42, which passes; with C = 2 it
        // gives 1 - 1.15 < 0, which is refused.
        const double alpha = IsShortGateSeries(p.Type) ? 30 : 60;
        if (p.V <= 0) return NotBuilt(L"the tip cone needs its start diameter V");
        if (p.V / 2 - p.C * Tan(alpha / 2) <= 0)
            return NotBuilt(L"the tip cone closes before the tip length C");
        break;
    }
    case 3:
        // A negative S widens the tip instead.
        if (p.D / 2 - p.C * Tan(p.S) <= 0)
            return NotBuilt(L"the tip cone of half-angle S closes before the tip length C");
        break;
    case 4: {
        // This is the same test MakeFrontShape uses. With R = 2, P = 2 and C = 1: d2 = 3, e ≈
        // 0.73, and R² - e² ≈ 3.46 > 0, so it passes.
        const double d2 = p.R * p.R - p.P * p.P / 4;
        const double e = std::sqrt(d2 > 0 ? d2 : 0) - p.C;
        if (d2 <= 0 || p.R * p.R - e * e <= 0) {
            // The cap does not exist: the front would be the cylinder alone,
            // without the tip ordered.
            m_strMessage += L"Front shape error!;";
            return NotBuilt(L"the tip radius R is too small for the gate P and the tip length C");
        }
        break;
    }
    default:
        break;
    }
    return true;
}

bool CPPGB_Model::FlowPathCanBeMade() {
    const ModelParam& p = m_ModelParam;
    if (p.ad_inner_type != 1 && p.ad_inner_type != 2) {
        m_strMessage += L"Internal shape error!";
        m_strMessage += L";";
        return false;
    }
    if (p.L <= 0) return NotBuilt(L"the length L must be above 0");
    if (p.P <= 0) return NotBuilt(L"the gate diameter P must be above 0");
    // G must reach over the 0.1 gate land that MakeInternalShape keeps before L.
    if (p.G < 0.1) return NotBuilt(L"the gate length G must be at least 0.1");
    if (p.ad_inner_type == 1) {
        if (p.SR < 0) return NotBuilt(L"the bore end radius SR must not be negative");
        // The ball centre of type 1 sits at L - G - SR and must lie beyond the head face.
        if (p.L - p.G - p.SR <= 0) return NotBuilt(L"the gate and the bore end SR leave no bore in L");
    } else if (p.L - p.G <= 0) {
        return NotBuilt(L"the gate length G leaves no bore in L");
    }
    return true;
}
