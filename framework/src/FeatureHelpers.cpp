// Checked helpers: rounds, chamfers, rotation about an axis, circular pattern
// cuts and tapers. Every kernel result is tested; the first failure rolls the
// helper back and is returned. A round, chamfer, pattern cut or taper the
// kernel cannot make is also named in the message, so that no ordered feature
// goes missing without a word; a rotation only returns its failure (the
// builds that turn something report it themselves where it matters).
#include <cmath>

#include "API_Support.h"
#include "EntityRef.h"

outcome CAPI_Support::api_kvz_round_edge(EDGE* edge, double radius) {
    if (!edge || !(radius > 0)) return outcome();
    API_BEGIN
        ENTITY_LIST edges;
        edges.add(AsEntity(edge));
        check_outcome(api_set_const_rounds(edges, radius));
        check_outcome(api_fix_blends(edges));
    API_END
    AppendError(result, "api_kvz_round_edge");
    return result;
}

outcome CAPI_Support::api_kvz_chamfer_edge(EDGE* edge, double d1, double d2, FACE* d1_face) {
    if (!edge || !(d1 > 0)) return outcome();
    API_BEGIN
        ENTITY_LIST edges;
        edges.add(AsEntity(edge));
        check_outcome(api_chamfer_edges(edges, d1, d2 > 0 ? d2 : -1, d1_face));
    API_END
    AppendError(result, "api_kvz_chamfer_edge");
    return result;
}

outcome CAPI_Support::api_kvz_rotate_orig_axis(ENTITY* ent, const SPAposition& o,
                                               const SPAvector& a, double angle) {
    // A zero axis has no rotation; refuse it rather than transform by garbage.
    if (!(a.len() > SPAresnor) || !std::isfinite(angle))
        return outcome(KERR_BAD_ARGUMENT, "rotation axis of zero length or angle not finite");
    const SPAvector to_origin = SPAposition(0, 0, 0) - o;
    API_BEGIN
        check_outcome(api_transform_entity(ent, translate_transf(to_origin)));
        check_outcome(api_transform_entity(ent, rotate_transf(angle, a)));
        check_outcome(api_transform_entity(ent, translate_transf(-to_origin)));
    API_END
    return result;
}

outcome CAPI_Support::api_kvz_rotate_orig_axis(ENTITY* ent, const double o[3], const double a[3],
                                               double angle) {
    return api_kvz_rotate_orig_axis(ent, SPAposition(o[0], o[1], o[2]),
                                    SPAvector(a[0], a[1], a[2]), angle);
}

outcome CAPI_Support::api_kvz_pattern_subtract(BODY* tool, BODY* blank, const SPAposition& c,
                                               const SPAvector& n, int k) {
    if (!tool) return outcome();
    pattern* pat = nullptr;
    API_BEGIN
        check_outcome(api_pattern_create_elliptical(pat, c, n, k, true, 0, 2 * M_PI));
        check_outcome(api_pattern_apply_to_entity(AsEntity(tool), pat));
        check_outcome(api_subtract(tool, blank));
    API_END
    if (pat) api_pattern_destroy(pat);
    AppendError(result, "api_kvz_pattern_subtract");
    return result;
}

outcome CAPI_Support::api_kvz_taper_faces(FACE* face, const SPAposition& point,
                                          const SPAunit_vector& dir, double angle) {
    if (!face) return outcome();
    API_BEGIN
        FACE* faces[1] = {face};
        check_outcome(api_taper_faces(1, faces, point, dir, angle));
    API_END
    AppendError(result, "api_kvz_taper_faces");
    return result;
}
