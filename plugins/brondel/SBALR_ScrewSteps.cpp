// The screws delivered with a bushing, the hexagon socket they are driven by,
// and the second-edge pick the flange rounds use.
#include <cmath>

#include "SBALR_Model.h"
#include "SBALR_ProfileSteps.h"
#include "ShapeSteps.h"

using namespace sbalr;
using shape_steps::kPi;
using shape_steps::Rad;

namespace {

// Picks the edge met from the point along dir and chamfers it with equal setbacks d on both faces.
void ChamferAt(CSBALR_Model& m, BODY* body, const SPAposition& from, const SPAvector& dir,
               double d) {
    EDGE* e = nullptr;
    m.api_kvz_pick_edge(body, from, dir, e);
    m.api_kvz_chamfer_edge(e, d, d);
}

}  // namespace

void CSBALR_Model::CutHexSocket(BODY* body, const SPAposition& pos, const SPAvector& dir,
                                double s, double depth) {
    if (!body || s <= 0 || depth == 0) return;
    // R is the corner radius for width s across flats; for s = 4, R = 4 / (2 · 0.866) ≈ 2.31.
    const double R = s / (2 * std::cos(Rad(30)));  // corners at y = ±R, flats at x = ±s/2
    API_BEGIN
        BODY* hexagon = PlanarSheet({{0, R, 0}, {s / 2, R / 2, 0}, {s / 2, -R / 2, 0},
                                     {0, -R, 0}, {-s / 2, -R / 2, 0}, {-s / 2, R / 2, 0}});
        if (!hexagon) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        // The hexagon is swept from z = 0 to z = depth; a negative depth builds the prism below
        // the plane instead.
        BODY* prism = SweepSheet(hexagon, SPAvector(0, 0, depth));
        api_del_entity(AsEntity(hexagon));
        if (!prism) check_outcome(outcome(KERR_SWEEP, find_err_mess(KERR_SWEEP)));
        // The transforms apply left to right, so the prism is first turned about the origin so
        // that +z points along dir, then moved to pos.
        check_outcome(api_transform_entity(
            AsEntity(prism), TurnZOnto(dir) * translate_transf(pos - SPAposition(0, 0, 0))));
        // The subtraction consumes the prism as the tool, so no separate delete follows.
        check_outcome(api_subtract(prism, body));
    API_END
    AppendError(result, "CutHexSocket");
}

// The head runs from z = 0 to k with radius dk/2, and the shank continues from k to k + len with
// radius d/2.
BODY* CSBALR_Model::MakeCapScrew(double d, double len, double dk, double k, double s) {
    BODY* screw = nullptr;
    API_BEGIN
        check_outcome(api_kvz_solid_cylinder(screw, SPAposition(0, 0, 0), SPAposition(0, 0, k),
                                             dk / 2));
        BODY* shank = nullptr;
        check_outcome(api_kvz_solid_cylinder(shank, SPAposition(0, 0, k),
                                             SPAposition(0, 0, k + len), d / 2));
        check_outcome(api_unite(shank, screw));
    API_END
    AppendError(result, "MakeCapScrew");
    if (!result.ok()) return nullptr;
    // The socket enters the head face at z = 0 and goes half the head height deep; for k = 6 it is
    // 3 deep.
    CutHexSocket(screw, SPAposition(0, 0, 0), SPAvector(0, 0, 1), s, k / 2);
    // The ray from the shank's end along +x meets that end's rim edge, which gets a 0.5 chamfer.
    ChamferAt(*this, screw, SPAposition(0, 0, k + len), SPAvector(1, 0, 0), 0.5);
    const double o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    // Runs last, after the socket and chamfer, so both picks above use the unturned z-axis frame.
    api_kvz_rotate_orig_axis(AsEntity(screw), o, z, kPi / 2);
    return screw;
}

// The head is Ø7 × 5 and the Ø5 shank is 17 long from the same face, overlapping the head. Both
// end rims get 0.5 chamfers, and the 4 across-flats socket is cut 3 deep into the z = 0 face.
BODY* CSBALR_Model::MakeLowHeadScrew() {
    BODY* screw = nullptr;
    API_BEGIN
        check_outcome(api_kvz_solid_cylinder(screw, SPAposition(0, 0, 0), SPAposition(0, 0, 5), 3.5));
        BODY* shank = nullptr;
        check_outcome(api_kvz_solid_cylinder(shank, SPAposition(0, 0, 0), SPAposition(0, 0, 17), 2.5));
        check_outcome(api_unite(shank, screw));
    API_END
    AppendError(result, "MakeLowHeadScrew");
    if (!result.ok()) return nullptr;
    ChamferAt(*this, screw, SPAposition(0, 0, 0), SPAvector(1, 0, 0), 0.5);
    ChamferAt(*this, screw, SPAposition(0, 0, 17), SPAvector(1, 0, 0), 0.5);
    CutHexSocket(screw, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 4, 3);
    return screw;
}

// Fires a ray that picks edges only, with a 100 · SPAresabs pick radius, and returns the second
// edge in the hit list. The result is null for a null body, a zero direction, a failed fire or
// fewer than two edges.
EDGE* CSBALR_Model::PickEdgeSecond(BODY* body, const SPAposition& start, const SPAvector& dir) {
    if (!body || dir.len_sq() <= SPAresabs) return nullptr;
    ENTITY_LIST hits;
    if (!api_ray_fire(AsEntity(body), start, SPAunit_vector(dir), 100 * SPAresabs, 0, hits,
                      nullptr, ray_filter::edges)
             .ok())
        return nullptr;
    // Only edges count toward the tally, whatever else the hit list holds.
    int seen = 0;
    for (ENTITY* e = hits.first(); e; e = hits.next())
        if (EDGE* edge = AsEdge(e))
            if (++seen == 2) return edge;
    return nullptr;
}
