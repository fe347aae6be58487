// The shank and bore of a sprue bushing: tapered shank, sprue, nozzle seat,
// relief groove, tip collar and key bar.
#include <algorithm>
#include <cmath>

#include "RevolvedOutline.h"
#include "SBALR_Model.h"
#include "SBALR_ProfileSteps.h"
#include "ShapeSteps.h"

using namespace sbalr;
using shape_steps::kPi;
using shape_steps::Rad;

void CSBALR_Model::MakeTaperShank(double V, double D, double L, double G, double h_f,
                                  BODY* body) {
    if (!body) return;
    const double top = h_f + L;
    // Where the taper starts. A taper longer than the shank keeps the tip and
    // the angle and starts at the flange, narrower than D; a shank without an
    // angle, or with a tip wider than D, stays straight.
    double tipR = D / 2, baseR = D / 2, zTaper = top;
    const double taper = G > 0 ? (D - V) / (2 * std::tan(Rad(G))) : 0;
    if (taper > 0) {
        tipR = V / 2;
        if (taper <= L) {
            zTaper = top - taper;
        } else {
            zTaper = h_f;
            baseR = V / 2 + L * std::tan(Rad(G));
        }
    }
    outcome failure;
    API_BEGIN
        BODY* shank = RevolveAboutZ(
            {{0, top}, {tipR, top}, {baseR, zTaper}, {baseR, h_f}, {0, h_f}}, &failure);
        if (shank) check_outcome(api_unite(shank, body));
    API_END
    AppendError(failure.ok() ? result : failure, "shitman");
}

void CSBALR_Model::CutSprueHole(double h_f, double SR, double seat, double L, double P, double U,
                                double A, BODY* body) {
    if (!body || P <= 0) return;
    const double top = h_f + L + U + 1;
    // The hole starts where the seat sphere meets its wall; a sphere narrower
    // than the hole leaves it starting at the nozzle face.
    double z0 = 0;
    if (SR > P / 2) z0 = std::sqrt(SR * SR - P * P / 4) - SR + seat;
    const double rTop = P / 2 + std::tan(Rad(A / 2)) * (top - z0);
    API_BEGIN
        BODY* cone = nullptr;
        check_outcome(api_kvz_solid_cone(cone, SPAposition(0, 0, z0), SPAposition(0, 0, top),
                                         P / 2, rTop));
        check_outcome(api_subtract(cone, body));
    API_END
    AppendError(result, "CutSprueHole");
}

void CSBALR_Model::CutNozzleSeat(double SR, double seat, BODY* body) {
    if (!body || SR <= 0) return;
    API_BEGIN
        BODY* ball = nullptr;
        check_outcome(api_solid_sphere(SPAposition(0, 0, seat - SR), SR, ball));
        check_outcome(api_subtract(ball, body));
    API_END
    AppendError(result, "CutNozzleSeat");
}

void CSBALR_Model::CutReliefGroove(double z0, double D, BODY* body) {
    if (!body) return;
    // The groove's section in the half plane x = 0, y >= 0, cut as one turned
    // body: its bottom at r = D/2 - 0.3 meets the flange underside in a 0.5
    // round and the far wall in a 0.3 round. The 0.5 round runs out on the
    // flange 0.2 beyond the shank, so a ring reaching that far stands on the
    // flange first for the groove to leave it. The 0.3 round is as high as its wall,
    // so it runs out on the shank's rim and the wall is all round: drawn into
    // the section it exists, where a blend of the finished edge cannot be made.
    const double r = D / 2 - 0.3, R = D / 2;
    auto at = [](double y, double z) { return SPAposition(0, y, z); };
    const std::vector<OutlineCorner> section = {
        LineTo(at(R + 1, z0)),
        LineTo(at(r + 0.5, z0)),
        ArcTo(at(r, z0 + 0.5), at(r + 0.5, z0 + 0.5)),
        LineTo(at(r, z0 + 1.7)),
        ArcTo(at(R, z0 + 2), at(R, z0 + 1.7)),
        LineTo(at(R + 1, z0 + 2)),
    };
    API_BEGIN
        // The ring only spans the groove, clear of the sprue on the axis.
        BODY* foot = nullptr;
        check_outcome(RevolveOutline({LineTo(at(r, z0)), LineTo(at(r + 0.5, z0)),
                                      LineTo(at(r + 0.5, z0 + 0.5)), LineTo(at(r, z0 + 0.5))},
                                     SPAposition(0, 0, 0), SPAvector(0, 0, 1), foot));
        check_outcome(api_unite(foot, body));
        BODY* ring = nullptr;
        check_outcome(RevolveOutline(section, SPAposition(0, 0, 0), SPAvector(0, 0, 1), ring));
        check_outcome(api_subtract(ring, body));
    API_END
    AppendError(result, "CutReliefGroove");
}

void CSBALR_Model::AddTipFlare(double h_f, double L, double U, double S2, double T2,
                               BODY* body) {
    if (!body || U <= 0) return;
    const double z_t = h_f + L;
    outcome failure;
    API_BEGIN
        BODY* collar =
            RevolveAboutZ({{0, z_t + U}, {T2 / 2, z_t + U}, {S2 / 2, z_t}, {0, z_t}}, &failure);
        if (collar) check_outcome(api_unite(collar, body));
    API_END
    AppendError(failure, "api_sweep_with_options!");
    AppendError(result, "AddTipFlare");
    if (!result.ok() || !failure.ok()) return;
    api_kvz_round_edge(PickEdgeSecond(body, SPAposition(0, 0, z_t), SPAvector(0, 1, 0)), 0.5);
    EDGE* end = nullptr;
    api_kvz_pick_edge(body, SPAposition(0, 0, z_t + U), SPAvector(0, 1, 0), end);
    api_kvz_round_edge(end, 0.5);
}

void CSBALR_Model::AddKeyBar(double a, double b, double c, BODY* body) {
    if (!body || a <= 0 || b <= 0) return;
    API_BEGIN
        // Section in the plane x = 0, 0 <= y <= a/2, 0 <= z <= b; the bar runs
        // 5 either side of the axis.
        BODY* section = PlanarSheet({{-5, 0, 0}, {-5, a / 2, 0}, {-5, a / 2, b}, {-5, 0, b}});
        if (!section) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        BODY* bar = SweepSheet(section, SPAvector(10, 0, 0));
        api_del_entity(AsEntity(section));
        if (!bar) check_outcome(outcome(KERR_SWEEP, find_err_mess(KERR_SWEEP)));
        // Along y (section in y = 0, 0 <= x <= a/2), along x, or along the
        // diagonal (1, -1, 0) when the flange has four bolt holes.
        double turn = 0;
        if (c > 0)
            turn = -kPi / 2;
        else if (m_ModelParam.BC > 0)
            turn = -kPi / 4;
        if (turn != 0)
            check_outcome(api_transform_entity(AsEntity(bar), rotate_transf(turn, SPAvector(0, 0, 1))));
        check_outcome(api_unite(bar, body));
    API_END
    AppendError(result, "AddKeyBar");
}
