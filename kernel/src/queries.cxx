// Queries: faces, edges, boxes, intersections, measures, checks.
#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepGProp_Face.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include "op_support.hxx"

namespace {

// Edges a user sees: no degenerate edges, no seams of periodic faces.
bool is_real_edge(const TopoDS_Edge& e, const TopTools_IndexedDataMapOfShapeListOfShape* edge_faces) {
    // Degenerate edges are dropped before any face lookup, so they never count as real, whatever
    // map is passed.
    if (BRep_Tool::Degenerated(e)) return false;
    // With a null map only the degenerate test applies, so seams pass as real edges.
    if (edge_faces) {
        // Seek gives null for an edge that no face of the map uses, such as an edge of a free
        // wire; that edge counts as real.
        const TopTools_ListOfShape* faces = edge_faces->Seek(e);
        if (faces)
            for (const TopoDS_Shape& f : *faces)
                if (BRep_Tool::IsClosed(e, TopoDS::Face(f))) return false;
    }
    return true;
}

// Appends to out every handle that handles_for yields for these shapes of body b.
void add_handles(BODY* b, const std::vector<TopoDS_Shape>& shapes, ENTITY_LIST& out) {
    std::vector<ENTITY*> hs;
    handles_for(b, shapes, hs);
    for (ENTITY* h : hs) out.add(h);
}

// AddOptimal with both flags false builds the box from the exact geometry, ignoring triangulation
// and not enlarging it by shape tolerances, so the box is as tight as the geometry allows.
Bnd_Box tight_box(const TopoDS_Shape& s) {
    Bnd_Box box;
    BRepBndLib::AddOptimal(s, box, false, false);
    return box;
}

}  // namespace

// A face yields itself; an edge yields the body's faces that meet it; any other entity yields the
// faces it contains, each once.
outcome api_get_faces(ENTITY* ent, ENTITY_LIST& faces) {
    return run_op("api_get_faces", [&] {
        TopoDS_Shape s = entity_shape(ent);
        BODY* b = owner_body(ent);
        // The face case returns before the owner-body check, so the face is added as given without
        // a handle lookup.
        if (ent->kind == entity_kind::face) {
            faces.add(ent);
            return;
        }
        // Every later path turns shapes into handles of the owning body, so an entity without one
        // fails here.
        if (!b) op_fail(KERR_WRONG_TYPE, "a free curve has no faces");
        std::vector<TopoDS_Shape> shapes;
        // An edge contains no faces, so its faces come from the whole body's edge-to-face map; a
        // seam edge can list the same face twice, which the IsSame test below keeps out of shapes.
        if (ent->kind == entity_kind::edge) {
            TopTools_IndexedDataMapOfShapeListOfShape edge_faces;
            TopExp::MapShapesAndAncestors(b->shape, TopAbs_EDGE, TopAbs_FACE, edge_faces);
            if (const TopTools_ListOfShape* fl = edge_faces.Seek(s))
                for (const TopoDS_Shape& f : *fl)
                    if (std::none_of(shapes.begin(), shapes.end(), [&](const TopoDS_Shape& o) { return o.IsSame(f); }))
                        shapes.push_back(f);
        } else {
            // The indexed map holds each face once in exploration order; a null shape gives an
            // empty result rather than an error.
            TopTools_IndexedMapOfShape m;
            if (!s.IsNull()) TopExp::MapShapes(s, TopAbs_FACE, m);
            for (int i = 1; i <= m.Extent(); ++i) shapes.push_back(m(i));
        }
        add_handles(b, shapes, faces);
    });
}

outcome api_get_edges(ENTITY* ent, ENTITY_LIST& edges) {
    return run_op("api_get_edges", [&] {
        TopoDS_Shape s = entity_shape(ent);
        BODY* b = owner_body(ent);
        if (ent->kind == entity_kind::edge) {
            edges.add(ent);
            return;
        }
        // Seam detection needs the faces of the whole body, not just those inside s, so the
        // edge-to-face map is built on b->shape.
        TopTools_IndexedDataMapOfShapeListOfShape edge_faces;
        if (!b->shape.IsNull()) TopExp::MapShapesAndAncestors(b->shape, TopAbs_EDGE, TopAbs_FACE, edge_faces);
        TopTools_IndexedMapOfShape m;
        if (!s.IsNull()) TopExp::MapShapes(s, TopAbs_EDGE, m);
        std::vector<TopoDS_Shape> shapes;
        // Degenerate edges and seams of periodic faces are filtered out, so a cylinder face
        // returns its two circles but not its seam.
        for (int i = 1; i <= m.Extent(); ++i)
            if (is_real_edge(TopoDS::Edge(m(i)), &edge_faces)) shapes.push_back(m(i));
        add_handles(b, shapes, edges);
    });
}

// Appends the position of every distinct vertex in exploration order; points is not cleared, so
// earlier entries stay in front.
outcome api_get_vertices(ENTITY* ent, std::vector<SPAposition>& points) {
    return run_op("api_get_vertices", [&] {
        TopoDS_Shape s = entity_shape(ent);
        TopTools_IndexedMapOfShape m;
        if (!s.IsNull()) TopExp::MapShapes(s, TopAbs_VERTEX, m);
        for (int i = 1; i <= m.Extent(); ++i) points.push_back(to_pos(BRep_Tool::Pnt(TopoDS::Vertex(m(i)))));
    });
}

outcome api_get_entity_box(ENTITY* ent, SPAposition& low, SPAposition& high) {
    return run_op("api_get_entity_box", [&] {
        TopoDS_Shape s = entity_shape(ent);
        // An empty entity is rejected as a bad argument before boxing; a non-empty shape with no
        // geometry for a box fails as a geometry error instead.
        if (shape_is_empty(s)) op_fail(KERR_BAD_ARGUMENT, "the entity is empty and has no box");
        Bnd_Box box = tight_box(s);
        if (box.IsVoid()) op_fail(KERR_GEOMETRY, "the entity has no box");
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        low = SPAposition(x0, y0, z0);
        high = SPAposition(x1, y1, z1);
    });
}

// Empty entities are skipped rather than failing; the call fails only when no entity in the list
// contributes a box.
outcome api_get_entity_box(const ENTITY_LIST& ents, SPAposition& low, SPAposition& high) {
    return run_op("api_get_entity_box", [&] {
        Bnd_Box all;
        ents.init();
        for (ENTITY* e = ents.next(); e; e = ents.next()) {
            TopoDS_Shape s = entity_shape(e);
            if (shape_is_empty(s)) continue;
            all.Add(tight_box(s));
        }
        if (all.IsVoid()) op_fail(KERR_BAD_ARGUMENT, "the list holds nothing with a box");
        double x0, y0, z0, x1, y1, z1;
        all.Get(x0, y0, z0, x1, y1, z1);
        low = SPAposition(x0, y0, z0);
        high = SPAposition(x1, y1, z1);
    });
}

outcome api_inter_ed_ed(EDGE* e1, EDGE* e2, std::vector<SPAposition>& points) {
    return run_op("api_inter_ed_ed", [&] {
        need_kind<EDGE>(e1, entity_kind::edge, "first edge");
        need_kind<EDGE>(e2, entity_kind::edge, "second edge");
        BRepExtrema_DistShapeShape dist(e1->edge, e2->edge);
        if (!dist.IsDone()) op_fail(KERR_GEOMETRY, "the edges could not be intersected");
        std::vector<SPAposition> found;
        if (dist.Value() <= 1e-6) {
            for (int i = 1; i <= dist.NbSolution(); ++i) {
                gp_Pnt p = dist.PointOnShape1(i);
                bool dup = false;
                for (const SPAposition& q : found)
                    if (p.Distance(gp_Pnt(q.x(), q.y(), q.z())) <= 1e-6) dup = true;
                if (!dup) found.push_back(to_pos(p));
            }
        }
        // Found points are appended after whatever points already held.
        points.insert(points.end(), found.begin(), found.end());
    });
}

// True for a live body whose shape holds at least one solid anywhere; the solid's validity is not
// checked here.
bool is_solid_body(const ENTITY* ent) {
    if (!ent || !ent->alive || ent->kind != entity_kind::body) return false;
    const BODY* b = static_cast<const BODY*>(ent);
    if (b->shape.IsNull()) return false;
    TopExp_Explorer ex(b->shape, TopAbs_SOLID);
    return ex.More();
}

outcome api_edge_length(EDGE* e, double& length) {
    return run_op("api_edge_length", [&] {
        need_kind<EDGE>(e, entity_kind::edge, "edge");
        GProp_GProps p;
        // The linear mass of an edge is its curve length.
        BRepGProp::LinearProperties(e->edge, p);
        length = p.Mass();
    });
}

outcome api_edge_midpoint(EDGE* e, SPAposition& mid) {
    return run_op("api_edge_midpoint", [&] {
        need_kind<EDGE>(e, entity_kind::edge, "edge");
        // A degenerate edge has no 3D curve to adapt, so it is rejected first.
        if (BRep_Tool::Degenerated(e->edge)) op_fail(KERR_GEOMETRY, "degenerate edge");
        BRepAdaptor_Curve c(e->edge);
        const double len = GCPnts_AbscissaPoint::Length(c);
        GCPnts_AbscissaPoint ap(c, len / 2, c.FirstParameter());
        // The point at half the arc length is preferred; if that computation fails, the parameter
        // midpoint is used, which differs from it on curves not parametrised by arc length.
        const double u = ap.IsDone() ? ap.Parameter() : (c.FirstParameter() + c.LastParameter()) / 2;
        mid = to_pos(c.Value(u));
    });
}

outcome api_face_area(FACE* f, double& area) {
    return run_op("api_face_area", [&] {
        need_kind<FACE>(f, entity_kind::face, "face");
        GProp_GProps p;
        // The surface mass of a face is its area.
        BRepGProp::SurfaceProperties(f->face, p);
        area = p.Mass();
    });
}

outcome api_face_normal(FACE* f, SPAvector& normal) {
    return run_op("api_face_normal", [&] {
        need_kind<FACE>(f, entity_kind::face, "face");
        // The one-argument Surface applies the face's location, so the normal is in global
        // coordinates; any surface that is not stored as a Geom_Plane yields a default-constructed
        // vector rather than an error.
        Handle(Geom_Plane) pl = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(f->face));
        if (pl.IsNull()) {
            normal = SPAvector();
            return;
        }
        gp_Dir n = pl->Axis().Direction();
        // A reversed face's normal points opposite to its plane's axis.
        if (f->face.Orientation() == TopAbs_REVERSED) n.Reverse();
        normal = SPAvector(n.X(), n.Y(), n.Z());
    });
}

bool api_check_solid(BODY* body, std::string* why) {
    auto fail = [&](const char* text) {
        if (why) *why = text;
        return false;
    };
    try {
        if (!body || !body->alive) return fail("null or dead body");
        if (shape_is_empty(body->shape)) return fail("empty body");
        // A shape that passed before is remembered in the body's geometry; if the body still holds
        // that same shape (IsEqual: same TShape, location and orientation), the checks below are
        // skipped.
        TopoDS_Shape& checked = geometry_of(body).checked;
        if (!checked.IsNull() && checked.IsEqual(body->shape)) return true;
        int solids = 0;
        for (TopExp_Explorer ex(body->shape, TopAbs_SOLID); ex.More(); ex.Next()) ++solids;
        if (solids == 0) return fail("the body holds no solid");
        // Exploring faces while avoiding solids finds only faces that lie outside every solid,
        // such as a loose sheet beside the solid.
        if (TopExp_Explorer(body->shape, TopAbs_FACE, TopAbs_SOLID).More())
            return fail("the body holds faces outside its solids");
        BRepCheck_Analyzer check(body->shape);
        if (!check.IsValid()) return fail("the shape checker finds faults");
        // Every edge of every solid bounds two faces (or is a seam).
        for (TopExp_Explorer ex(body->shape, TopAbs_SOLID); ex.More(); ex.Next()) {
            TopTools_IndexedDataMapOfShapeListOfShape edge_faces;
            TopExp::MapShapesAndAncestors(ex.Current(), TopAbs_EDGE, TopAbs_FACE, edge_faces);
            for (int i = 1; i <= edge_faces.Extent(); ++i) {
                const TopoDS_Edge& e = TopoDS::Edge(edge_faces.FindKey(i));
                if (BRep_Tool::Degenerated(e)) continue;
                const TopTools_ListOfShape& fl = edge_faces(i);
                // An edge used by a single face is still closed when it is a seam of that face.
                if (fl.Extent() == 1 && BRep_Tool::IsClosed(e, TopoDS::Face(fl.First()))) continue;
                if (fl.Extent() < 2) return fail("a shell is open (free edge)");
            }
            GProp_GProps p;
            BRepGProp::VolumeProperties(ex.Current(), p);
            // The negated comparison also rejects a NaN volume, and it rejects a negative volume,
            // which an inside-out solid gives.
            if (!(p.Mass() > SPAresabs)) return fail("a solid has no positive volume");
        }
        // Only a shape that passes every check is cached.
        checked = body->shape;
        return true;
    } catch (const Standard_Failure&) {
        return fail("kernel failure while checking");
    }
}

outcome api_mass_props(BODY* body, double& volume, double& area) {
    return run_op("api_mass_props", [&] {
        BODY* b = need_body(body);
        // Zeroed first, so an empty body reports zero volume and area rather than failing.
        volume = 0;
        area = 0;
        if (shape_is_empty(b->shape)) return;
        GProp_GProps v, s;
        BRepGProp::VolumeProperties(b->shape, v);
        BRepGProp::SurfaceProperties(b->shape, s);
        volume = v.Mass();
        area = s.Mass();
    });
}

int api_face_count(BODY* body) {
    // Null, dead or shapeless bodies give 0 with no error; otherwise the count is of distinct
    // faces.
    if (!body || !body->alive || body->shape.IsNull()) return 0;
    TopTools_IndexedMapOfShape m;
    TopExp::MapShapes(body->shape, TopAbs_FACE, m);
    return m.Extent();
}
