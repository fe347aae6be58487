/*
 * Shared kernel steps for building solids. A point list is cleaned into a closed polygon and
 * covered into a planar sheet. That sheet is either turned a full revolution about z or swept
 * along a vector into a prism. A helper also builds the rotation that points +z along a given
 * direction. Every builder returns null when the kernel refuses a step.
 */
#include "SBALR_ProfileSteps.h"

#include "ShapeSteps.h"

namespace sbalr {

BODY* PlanarSheet(const std::vector<SPAposition>& points) {
    std::vector<SPAposition> ring;
    for (const auto& p : points)
        if (ring.empty() || (p - ring.back()).len() > SPAresabs) ring.push_back(p);
    while (ring.size() > 1 && (ring.front() - ring.back()).len() <= SPAresabs) ring.pop_back();
    if (ring.size() < 3) return nullptr;
    // Repeating the first point closes the polyline, which the cover needs.
    ring.push_back(ring.front());
    BODY* wire = nullptr;
    if (!api_make_wire(static_cast<int>(ring.size()), ring.data(), wire).ok() || !wire)
        return nullptr;
    ENTITY_LIST faces;
    // On success the wire body now carries the covering face and is returned as the sheet; on
    // failure the bare wire is deleted so nothing leaks.
    if (!api_cover_wires(wire, faces).ok() || faces.count() == 0) {
        api_del_entity(AsEntity(wire));
        return nullptr;
    }
    return wire;
}

BODY* RevolveAboutZ(const std::vector<std::pair<double, double>>& yz, outcome* failure) {
    std::vector<SPAposition> points;
    for (const auto& p : yz) points.emplace_back(0, p.first, p.second);
    BODY* sheet = PlanarSheet(points);
    if (!sheet) {
        if (failure) *failure = outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY));
        return nullptr;
    }
    sweep_options opts;
    BODY* solid = nullptr;
    const outcome o = api_sweep_with_options(AsEntity(sheet), SPAposition(0, 0, 0),
                                             SPAvector(0, 0, 1), &opts, solid);
    // The sheet is deleted whether or not the sweep succeeded, while failure receives the sweep's
    // own outcome.
    api_del_entity(AsEntity(sheet));
    if (failure) *failure = o;
    return o.ok() ? solid : nullptr;
}

BODY* SweepSheet(BODY* sheet, const SPAvector& v) {
    if (!sheet) return nullptr;
    sweep_options opts;
    BODY* solid = nullptr;
    // Unlike RevolveAboutZ, the sheet is left in place and stays the caller's to delete.
    if (!api_sweep_with_options(AsEntity(sheet), v, &opts, solid).ok()) return nullptr;
    return solid;
}

SPAtransf TurnZOnto(const SPAvector& v) {
    if (v.len() <= SPAresabs) return SPAtransf();
    const SPAunit_vector u(v);
    const SPAvector z(0, 0, 1);
    // For unit vectors, |z × u| is the sine and z · u the cosine of the angle between them. For v
    // = (1, 0, 0) the axis is (0, 1, 0), s = 1 and c = 0, giving a quarter turn about y that takes
    // +z onto +x.
    const SPAvector axis = z * u;
    const double s = axis.len();
    const double c = z % u;
    // A parallel v leaves no cross-product axis: +z needs no turn, and -z takes a half turn about
    // x.
    if (s < 1e-12) return c > 0 ? SPAtransf() : rotate_transf(shape_steps::kPi, SPAvector(1, 0, 0));
    return rotate_transf(std::atan2(s, c), axis);
}

}  // namespace sbalr
