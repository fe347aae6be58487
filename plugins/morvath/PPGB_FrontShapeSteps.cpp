// The front (tip) solid of a gate bushing, by ad_front_type.
#include <cmath>

#include "PPGB_Model.h"
#include "ShapeSteps.h"

using shape_steps::kPi;
using shape_steps::Rad;

outcome CPPGB_Model::MakeBall(const SPAposition& centre, double radius, BODY*& ball) {
    BODY* made = nullptr;
    API_BEGIN
        check_outcome(api_solid_sphere(SPAposition(0, 0, 0), radius, made));
        check_outcome(api_transform_entity(made, rotate_transf(kPi / 2, SPAvector(0, 1, 0))));
        check_outcome(api_transform_entity(made, translate_transf(centre - SPAposition(0, 0, 0))));
    API_END
    ball = result.ok() ? made : nullptr;
    return result;
}

outcome CPPGB_Model::MakeFrontShape(BODY*& body) {
    const ModelParam& p = m_ModelParam;
    const int type = p.ad_front_type;
    if (type < 1 || type > 5) {
        m_strMessage += L"Front shape error!";
        m_strMessage += L";";
        body = nullptr;
        return outcome();
    }
    const double r = p.D / 2;
    const SPAposition origin(0, 0, 0), front(p.B, 0, 0), tip(p.B + p.C, 0, 0);
    BODY* shape = nullptr;
    bool capUndefined = false;
    API_BEGIN
        // Every type starts from the front cylinder, B long.
        check_outcome(api_kvz_solid_cylinder(shape, origin, front, r));
        BODY* point = nullptr;
        // The tip pieces need a tip length; without one the front ends flat.
        if (type == 1 && p.C != 0) {
            const double alpha = IsShortGateSeries(p.Type) ? 30 : 60;
            check_outcome(api_kvz_solid_cone(point, front, tip, p.V / 2,
                                             p.V / 2 - p.C * std::tan(Rad(alpha / 2))));
        } else if (type == 3 && p.C > 0) {
            // S is the half-angle itself.
            check_outcome(api_kvz_solid_cone(point, front, tip, r, r - p.C * std::tan(Rad(p.S))));
        } else if (type == 4 && p.C > 0) {
            // Spherical cap of radius R: P/2 at the tip end, on the sphere
            // whose centre lies d behind the tip. A d below C puts the centre
            // ahead of x = B: the cap then swells to R before narrowing to P/2.
            const double d2 = p.R * p.R - p.P * p.P / 4;
            const double e = std::sqrt(d2 > 0 ? d2 : 0) - p.C;
            if (d2 <= 0 || p.R * p.R - e * e <= 0) {
                capUndefined = true;
            } else {
                const double d = std::sqrt(d2);
                BODY* slab = nullptr;
                check_outcome(MakeBall(SPAposition(p.B + p.C - d, 0, 0), p.R, point));
                check_outcome(api_solid_block(SPAposition(p.B, -p.R - 1, -p.R - 1),
                                              SPAposition(p.B + p.C, p.R + 1, p.R + 1), slab));
                check_outcome(api_intersect(slab, point));
            }
        } else if (type == 5 && p.C > 0) {
            // Dome of height C on the sphere through the tip point and the rim at x = B.
            // The ball's pole is the tip; a dome taller than the radius is
            // kept within the front's diameter.
            const double rho = (r * r / p.C + p.C) / 2;
            BODY* beyond = nullptr;
            check_outcome(MakeBall(SPAposition(p.B + p.C - rho, 0, 0), rho, point));
            check_outcome(api_solid_block(SPAposition(p.B, -rho - 1, -rho - 1),
                                          SPAposition(p.B + p.C + 1, rho + 1, rho + 1), beyond));
            check_outcome(api_intersect(beyond, point));
            if (p.C > r) {
                BODY* within = nullptr;
                check_outcome(api_kvz_solid_cylinder(within, front, SPAposition(p.B + p.C + 1, 0, 0), r));
                check_outcome(api_intersect(within, point));
            }
        }
        if (point) check_outcome(api_unite(point, shape));
    API_END
    if (capUndefined) {
        // R too small for the gate or the tip length: the front stays a cylinder.
        m_strMessage += L"Front shape error!";
        m_strMessage += L";";
    }
    body = result.ok() ? shape : nullptr;
    return result;
}
