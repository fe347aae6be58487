// Copies, combining bodies, merging same-domain faces, deleting.
#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include "op_support.hxx"
#include "transform_impl.hxx"

namespace {

// Copies bodies, faces and free edges, merges one body into another, merges same-domain faces,
// applies a transform and deletes entities, each public call wrapped in run_op. A body copy
// duplicates the geometry with BRepBuilderAPI_Copy and carries face colours across through its
// Modified map. A copied face becomes a new one-face sheet body. Combining flattens both shapes
// into one compound, passes the moved body as a donor and then kills it.
BODY* copy_of_body(BODY* b) {
    BODY* c = make_body(TopoDS_Shape());
    c->has_colour = b->has_colour;
    c->colour = b->colour;
    // A body with a null shape copies to an empty body that keeps only the body colour.
    if (b->shape.IsNull()) return c;
    BRepBuilderAPI_Copy cp(b->shape, true, false);
    c->shape = cp.Shape();
    for (const face_colour& fc : b->face_colours) {
        // Modified maps each original face to its copy; a colour whose face has no copy there is
        // dropped.
        const TopTools_ListOfShape& m = cp.Modified(fc.face);
        if (!m.IsEmpty()) c->face_colours.push_back({TopoDS::Face(m.First()), fc.colour});
    }
    return c;
}

ENTITY* copy_any(ENTITY* ent) {
    if (!ent || !ent->alive) op_fail(KERR_NULL_ENTITY, "entity is null or dead");
    switch (ent->kind) {
    case entity_kind::body:
        return copy_of_body(static_cast<BODY*>(ent));
    case entity_kind::face: {
        auto* f = static_cast<FACE*>(ent);
        BRepBuilderAPI_Copy cp(f->face, true, false);
        TopoDS_Face nf = TopoDS::Face(cp.Shape());
        BODY* sheet = make_body(nf);
        rgb_color c;
        // Only the face's own entry in its body's list is carried to the sheet; a colour inherited
        // from the body is not.
        if (api_rh_get_entity_rgb(f, c) && f->body) {
            for (const face_colour& fc : f->body->face_colours)
                if (fc.face.IsSame(f->face)) sheet->face_colours.push_back({nf, fc.colour});
        }
        return face_handle(sheet, nf);
    }
    case entity_kind::edge: {
        auto* e = static_cast<EDGE*>(ent);
        BRepBuilderAPI_Copy cp(e->edge, true, false);
        // The copied edge is free: it gets no body, only the original edge's own colour.
        EDGE* ne = kernel_new<EDGE>();
        ne->edge = TopoDS::Edge(cp.Shape());
        ne->has_colour = e->has_colour;
        ne->colour = e->colour;
        return ne;
    }
    default:
        op_fail(KERR_WRONG_TYPE, "entity cannot be copied");
    }
}

void add_parts(BRep_Builder& bb, TopoDS_Compound& c, const TopoDS_Shape& s) {
    // Nested compounds are unpacked recursively, so the combined compound holds the leaf shapes
    // directly; empty shapes add nothing.
    if (shape_is_empty(s)) return;
    if (s.ShapeType() == TopAbs_COMPOUND) {
        for (TopoDS_Iterator it(s); it.More(); it.Next()) add_parts(bb, c, it.Value());
    } else {
        bb.Add(c, s);
    }
}

}  // namespace

outcome api_copy_body(BODY* body, BODY*& copy) {
    return run_op("api_copy_body", [&] {
        need_body(body);
        copy = copy_of_body(body);
    });
}

outcome api_copy_entity(ENTITY* ent, ENTITY*& copy) {
    return run_op("api_copy_entity", [&] { copy = copy_any(ent); });
}

outcome api_copy_entity_contents(ENTITY* ent, ENTITY*& copy) {
    return run_op("api_copy_entity_contents", [&] { copy = copy_any(ent); });
}

outcome api_combine_body(BODY* from, BODY* to) {
    return run_op("api_combine_body", [&] {
        BODY* f = need_body(from, "body to move");
        BODY* t = need_body(to, "receiving body");
        if (f == t) op_fail(KERR_BAD_ARGUMENT, "a body cannot be combined with itself");
        TopoDS_Compound c;
        BRep_Builder bb;
        bb.MakeCompound(c);
        // The receiving body's parts come first, then the moved body's.
        add_parts(bb, c, t->shape);
        add_parts(bb, c, f->shape);
        // Passing from as a donor moves its handed-out faces, edges and face colours to the
        // receiving body; no unification is asked for.
        body_replace_shape(t, c, nullptr, false, {f});
        journal_kill(f);
    });
}

outcome api_simplify_entity(ENTITY* ent) {
    return run_op("api_simplify_entity", [&] {
        BODY* b = need_body(ent);
        if (shape_is_empty(b->shape)) return;
        // Replacing the shape with itself with unify on merges same-domain faces and edges; an
        // empty body is left alone.
        body_replace_shape(b, b->shape, nullptr, true);
    });
}

outcome api_change_body_trans(BODY* body, const SPAtransf* t) {
    return run_op("api_change_body_trans", [&] {
        BODY* b = need_body(body);
        // A null transform leaves the body unchanged and still succeeds.
        if (t) transform_body(b, *t);
    });
}

outcome api_del_entity(ENTITY* ent) {
    return run_op("api_del_entity", [&] {
        if (!ent || !ent->alive) op_fail(KERR_NULL_ENTITY, "entity is null or dead");
        journal_kill(ent);
    });
}
