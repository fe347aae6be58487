// Placement: rigid motions, scales and general affine maps, applied to the
// geometry of an entity in place.
#include <cmath>

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepTools_History.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include "op_support.hxx"
#include "prism_profile.hxx"
#include "transform_impl.hxx"

namespace {

// Every matrix entry and translation component goes through need_size, then the determinant of the
// 3×3 part is tested; for example, a scale of 0 along one axis gives det 0 and is rejected.
void check_transf(const SPAtransf& t) {
    const auto& m = t.matrix();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) need_size(m[i][j], "transform");
    need_size(t.translation().x(), "transform");
    need_size(t.translation().y(), "transform");
    need_size(t.translation().z(), "transform");
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::fabs(det) <= 1e-15) op_fail(KERR_BAD_ARGUMENT, "the transform is singular");
}

// The matrix is copied row by row with the translation as the fourth column; this is used only for
// transforms found to be similarities.
gp_Trsf to_trsf(const SPAtransf& t) {
    const auto& m = t.matrix();
    const SPAvector& v = t.translation();
    gp_Trsf g;
    g.SetValues(m[0][0], m[0][1], m[0][2], v.x(), m[1][0], m[1][1], m[1][2], v.y(), m[2][0], m[2][1], m[2][2],
                v.z());
    return g;
}

}  // namespace

// check_transf runs even for a null shape, which then returns an empty, non-rigid result. A
// similarity with scale within 1e-12 of 1 only gets a new location, with no history, so its
// subshapes keep their identity. Other similarities, such as a uniform scale of 2, are rebuilt by
// BRepBuilderAPI_Transform, and any other map by BRepBuilderAPI_GTransform, each with a history
// for the caller.
transformed_shape transform_shape(const TopoDS_Shape& s, const SPAtransf& t) {
    check_transf(t);
    transformed_shape out;
    double scale = 1;
    if (s.IsNull()) return out;
    if (t.is_similarity(&scale) && std::fabs(scale - 1) <= 1e-12) {
        // A rigid motion only moves the shape: every face and edge keeps its
        // identity under the new location.
        out.rigid = TopLoc_Location(to_trsf(t));
        out.shape = s.Moved(out.rigid);
        out.is_rigid = true;
        return out;
    }
    TopTools_ListOfShape args;
    args.Append(s);
    if (t.is_similarity(&scale)) {
        BRepBuilderAPI_Transform mk(s, to_trsf(t), true);
        if (!mk.IsDone()) op_fail(KERR_GEOMETRY, "the shape could not be scaled");
        out.shape = mk.Shape();
        out.history = new BRepTools_History(args, mk);
    } else {
        const auto& m = t.matrix();
        const SPAvector& v = t.translation();
        gp_GTrsf g;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) g.SetValue(i + 1, j + 1, m[i][j]);
        g.SetTranslationPart(gp_XYZ(v.x(), v.y(), v.z()));
        BRepBuilderAPI_GTransform mk(s, g, true);
        if (!mk.IsDone()) op_fail(KERR_GEOMETRY, "the shape could not be transformed");
        out.shape = mk.Shape();
        out.history = new BRepTools_History(args, mk);
    }
    return out;
}

// On the rigid path, the journal entry, shape, checked copy, live face and edge handles, face
// colours and profile all move by the same location, so existing handles stay valid. On the other
// path the shape is replaced through the history.
void transform_body(BODY* b, const SPAtransf& t) {
    transformed_shape ts = transform_shape(b->shape, t);
    // A null body shape leaves the body untouched and unjournalled.
    if (b->shape.IsNull()) return;
    if (ts.is_rigid) {
        journal_touch(b);
        const TopLoc_Location& loc = ts.rigid;
        TopoDS_Shape& checked = geometry_of(b).checked;
        // The checked copy follows only when it still equals the old shape, so this test must come
        // before b->shape is overwritten.
        if (!checked.IsNull() && checked.IsEqual(b->shape)) checked = ts.shape;
        b->shape = ts.shape;
        for (ENTITY* sub : b->subs) {
            if (!sub->alive) continue;
            if (sub->kind == entity_kind::face) {
                auto* f = static_cast<FACE*>(sub);
                f->face = TopoDS::Face(f->face.Moved(loc));
            } else {
                auto* e = static_cast<EDGE*>(sub);
                e->edge = TopoDS::Edge(e->edge.Moved(loc));
            }
        }
        for (face_colour& fc : b->face_colours) fc.face = TopoDS::Face(fc.face.Moved(loc));
        move_profile(b, loc.Transformation());
        return;
    }
    body_replace_shape(b, ts.shape, ts.history, false);
}

outcome api_transform_entity(ENTITY* ent, const SPAtransf& t) {
    return run_op("api_transform_entity", [&] {
        if (!ent || !ent->alive) op_fail(KERR_NULL_ENTITY, "entity is null or dead");
        // The transform is checked before dispatch, so a bad transform is reported ahead of a
        // wrong entity kind.
        check_transf(t);
        switch (ent->kind) {
        case entity_kind::body:
            transform_body(static_cast<BODY*>(ent), t);
            break;
        case entity_kind::face: {
            // A face that is the only face of its body moves the whole body.
            BODY* b = static_cast<FACE*>(ent)->body;
            // A face is moved with its sheet; faces of solids are not moved alone.
            if (!b || api_face_count(b) != 1)
                op_fail(KERR_WRONG_TYPE, "only a free face can be transformed on its own");
            transform_body(b, t);
            break;
        }
        case entity_kind::edge: {
            auto* e = static_cast<EDGE*>(ent);
            // Only an edge with no body is moved, by replacing its own shape.
            if (e->body) op_fail(KERR_WRONG_TYPE, "an edge of a body cannot be transformed on its own");
            transformed_shape ts = transform_shape(e->edge, t);
            journal_touch(e);
            e->edge = TopoDS::Edge(ts.shape);
            break;
        }
        default:
            op_fail(KERR_WRONG_TYPE, "entity cannot be transformed");
        }
    });
}
