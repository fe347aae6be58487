// Display colour of bodies, faces and free edges.
#include <algorithm>

#include "op_support.hxx"

namespace {
// Sets and reads display colours. A face belonging to a body keeps its colour in the body's
// face_colours list, matched by IsSame; any other entity carries its own has_colour flag and
// value. Setting journals the changed entity first. Reading falls back from a face's entry, or an
// edge's own colour, to the owning body's colour.
double channel(double v, const char* what) {
    need_finite(v, what);
    // Each channel is checked for finiteness, then clamped to [0, 1]: 1.7 becomes 1 and -0.2
    // becomes 0.
    return std::min(1.0, std::max(0.0, v));
}
}  // namespace

outcome api_rh_set_entity_rgb(ENTITY* ent, const rgb_color& c) {
    return run_op("api_rh_set_entity_rgb", [&] {
        if (!ent || !ent->alive) op_fail(KERR_NULL_ENTITY, "entity is null or dead");
        const rgb_color v(channel(c.red, "red"), channel(c.green, "green"), channel(c.blue, "blue"));
        if (ent->kind == entity_kind::face && static_cast<FACE*>(ent)->body) {
            auto* f = static_cast<FACE*>(ent);
            journal_touch(f->body);
            for (face_colour& fc : f->body->face_colours)
                if (fc.face.IsSame(f->face)) {
                    fc.colour = v;
                    return;
                }
            f->body->face_colours.push_back({f->face, v});
            return;
        }
        journal_touch(ent);
        ent->has_colour = true;
        ent->colour = v;
    });
}

bool api_rh_get_entity_rgb(const ENTITY* ent, rgb_color& c) {
    if (!ent) return false;
    if (ent->kind == entity_kind::face) {
        const auto* f = static_cast<const FACE*>(ent);
        if (f->body) {
            for (const face_colour& fc : f->body->face_colours)
                if (fc.face.IsSame(f->face)) {
                    c = fc.colour;
                    return true;
                }
            return api_rh_get_entity_rgb(f->body, c);
        }
    }
    if (ent->has_colour) {
        c = ent->colour;
        return true;
    }
    if (ent->kind == entity_kind::edge && static_cast<const EDGE*>(ent)->body)
        return api_rh_get_entity_rgb(static_cast<const EDGE*>(ent)->body, c);
    return false;
}
