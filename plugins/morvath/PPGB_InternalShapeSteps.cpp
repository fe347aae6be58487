// The flow path of a gate bushing, by ad_inner_type: a bore tapering toward
// the gate, the gate cone and the gate land at x = L.
#include <cmath>
#include <vector>

#include "PPGB_Model.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

double HalfAngleTan(double includedDeg) { return std::tan(includedDeg / 2 * kPi / 180.0); }
// The gate land: the last 0.1 before x = L keeps the gate diameter.
constexpr double kLand = 0.1;

}  // namespace

outcome CPPGB_Model::MakeInternalShape(BODY*& body) {
    ModelParam& p = m_ModelParam;
    // The series fixes the gate-cone angle; the rest of the build sees it too.
    p.K = GateConeAngle(p.Type, p.K);
    const int type = p.ad_inner_type;
    if (type != 1 && type != 2) {
        m_strMessage += L"Internal shape error!";
        m_strMessage += L";";
        body = nullptr;
        return outcome();
    }
    const double a = HalfAngleTan(p.A), k = HalfAngleTan(p.K);
    const double gate = p.P / 2;
    const SPAposition landStart(p.L - kLand, 0, 0), end(p.L, 0, 0);
    BODY* path = nullptr;
    API_BEGIN
        std::vector<BODY*> pieces(3, nullptr);
        if (type == 1) {
            // Bore ending in a ball of radius SR whose centre is G + SR before L.
            const double xc = p.L - p.G - p.SR;
            const SPAposition centre(xc, 0, 0);
            check_outcome(api_kvz_solid_cone(path, SPAposition(0, 0, 0), centre, a * xc + p.SR, p.SR));
            if (p.SR > 0) check_outcome(MakeBall(centre, p.SR, pieces[0]));
            const double widening = IsStraightGateSeries(p.Type) ? 0 : k * (p.SR + p.G - kLand);
            check_outcome(api_kvz_solid_cone(pieces[1], centre, landStart, widening + gate, gate));
        } else {
            // Bore running straight into the gate cone at L - G.
            const double w = p.P + 2 * k * (p.G - kLand);
            const SPAposition gateStart(p.L - p.G, 0, 0);
            check_outcome(api_kvz_solid_cone(path, SPAposition(0, 0, 0), gateStart,
                                             a * (p.L - p.G) + w / 2, w / 2));
            check_outcome(api_kvz_solid_cone(pieces[1], gateStart, landStart, w / 2, gate));
        }
        check_outcome(api_kvz_solid_cylinder(pieces[2], landStart, end, gate));
        check_outcome(api_unite_many(pieces, path));
    API_END
    body = result.ok() ? path : nullptr;
    return result;
}
