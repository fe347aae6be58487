// Outline of lines and arcs, covered and turned about an axis.
#include "RevolvedOutline.h"

#include <cmath>

#include "EntityRef.h"

// Closing corners that repeat the first are trimmed as well, because the last piece already runs
// back to corners[0]. An outline whose corners all coincide collapses to a single corner and is
// rejected at the second size check, while two distinct corners are accepted.
outcome RevolveOutline(const std::vector<OutlineCorner>& outline, const SPAposition& root,
                       const SPAvector& axis, BODY*& body) {
    body = nullptr;
    if (outline.size() < 3) return outcome(KERR_BAD_ARGUMENT, "an outline needs three corners");
    // A corner that repeats the one before it adds no piece.
    std::vector<OutlineCorner> corners;
    for (const OutlineCorner& c : outline)
        if (corners.empty() || (c.at - corners.back().at).len() > SPAresabs) corners.push_back(c);
    while (corners.size() > 1 && (corners.back().at - corners.front().at).len() <= SPAresabs)
        corners.pop_back();
    if (corners.size() < 2) return outcome(KERR_BAD_ARGUMENT, "an outline needs three corners");
    BODY* made = nullptr;
    API_BEGIN
        std::vector<EDGE*> edges;
        const size_t n = corners.size();
        for (size_t i = 0; i < n; ++i) {
            const SPAposition& from = corners[i].at;
            // The modulo wraps the last piece round to corner 0, so n corners give n pieces and a
            // closed wire.
            const OutlineCorner& to = corners[(i + 1) % n];
            EDGE* edge = nullptr;
            // The closing piece is always straight.
            if (to.arc && i + 1 < n) {
                // Both ends must lie on one circle about the centre, within SPAresabs, or the
                // whole block fails with a bad-argument outcome.
                if (std::fabs((from - to.centre).len() - (to.at - to.centre).len()) > SPAresabs)
                    check_outcome(outcome(KERR_BAD_ARGUMENT, "an arc's ends lie at different distances from its centre"));
                check_outcome(api_curve_arc_center_edge(to.centre, from, to.at, nullptr, edge));
            }
            else
                check_outcome(api_curve_line(from, to.at, edge));
            edges.push_back(edge);
        }
        BODY* wire = nullptr;
        check_outcome(api_make_ewire(static_cast<int>(edges.size()), edges.data(), wire));
        ENTITY_LIST faces;
        check_outcome(api_cover_wires(wire, faces));
        // The wire, already covered by faces, is swept about the axis through root.
        const sweep_options full_turn;
        check_outcome(api_sweep_with_options(AsEntity(wire), root, axis, &full_turn, made));
        check_outcome(api_del_entity(AsEntity(wire)));
    API_END
    if (result.ok()) body = made;
    return result;
}
