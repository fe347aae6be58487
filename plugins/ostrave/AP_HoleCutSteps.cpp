// The two hole cuts several angular-pin series share: a tapped hole with its
// drill point and a hexagon socket. Both tools are built along +z from the
// origin, turned so that +z points along the given axis, moved to the given
// point and subtracted.
#include <cmath>
#include <vector>

#include "AP_Model.h"
#include "EntityRef.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

// The rotation taking +z onto v (identity for a zero v).
SPAtransf TurnZOnto(const SPAvector& v) {
    if (v.len() <= SPAresabs) return SPAtransf();
    const SPAunit_vector u(v);
    const SPAvector z(0, 0, 1);
    const SPAvector axis = z * u;
    const double s = axis.len();
    const double c = z % u;
    if (s < 1e-12) return c > 0 ? SPAtransf() : rotate_transf(kPi, SPAvector(1, 0, 0));
    return rotate_transf(std::atan2(s, c), axis);
}

void PlaceAndCut(BODY* tool, const SPAposition& p, const SPAvector& v, BODY* target) {
    if (!tool) return;
    api_transform_entity(AsEntity(tool), TurnZOnto(v) * translate_transf(p - SPAposition(0, 0, 0)));
    if (target) api_subtract(tool, target);
}

}  // namespace

void CAP_Model::CutTapHole(BODY* target, const SPAposition& p, const SPAvector& v, double M,
                           double L1, double L2) {
    const double r = M / 2;         // thread
    const double rd = 0.85 * M / 2;  // tap drill
    const double f = L2 - std::tan(31.0 * kPi / 180.0) * rd;  // start of the 118-degree point
    BODY* tool = nullptr;
    api_kvz_solid_cylinder(tool, SPAposition(0, 0, 0), SPAposition(0, 0, L1), r);
    std::vector<BODY*> pieces(3, nullptr);
    api_kvz_solid_cone(pieces[0], SPAposition(0, 0, L1), SPAposition(0, 0, L1 + 0.075 * M), r, rd);
    api_kvz_solid_cylinder(pieces[1], SPAposition(0, 0, 0), SPAposition(0, 0, f), rd);
    api_kvz_solid_cone(pieces[2], SPAposition(0, 0, f), SPAposition(0, 0, L2), rd, 0);
    if (tool) api_unite_many(pieces, tool);
    PlaceAndCut(tool, p, v, target);
}

void CAP_Model::CutHexHole(BODY* target, const SPAposition& p, const SPAvector& v, double s,
                           double h) {
    // Flats at x = +-s/2, corners at y = +-R.
    const double R = s / (2 * std::cos(30.0 * kPi / 180.0));
    const SPAposition corners[7] = {
        SPAposition(0, R, 0),           SPAposition(s / 2, R / 2, 0),
        SPAposition(s / 2, -R / 2, 0),  SPAposition(0, -R, 0),
        SPAposition(-s / 2, -R / 2, 0), SPAposition(-s / 2, R / 2, 0),
        SPAposition(0, R, 0),
    };
    BODY* profile = nullptr;
    if (!api_make_wire(7, corners, profile).ok() || !profile) return;
    ENTITY_LIST faces;
    BODY* prism = nullptr;
    if (api_cover_wires(profile, faces).ok()) {
        sweep_options opts;
        api_sweep_with_options(AsEntity(profile), SPAvector(0, 0, h > 0 ? h : s), &opts, prism);
    }
    api_del_entity(AsEntity(profile));
    PlaceAndCut(prism, p, v, target);
}
