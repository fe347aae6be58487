// Ray picks: every face and edge along a ray, in ray order.
#include <algorithm>
#include <cmath>
#include <limits>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>

#include "op_support.hxx"

namespace {

struct ray_hit {
    // Distance along the ray from its point, since the ray direction is unit.
    double t;
    bool is_face;
    int order;  // discovery order, for stable ties
    TopoDS_Shape shape;
};

// Load and Perform both use tol, and the range starts at -tol so a face through or just behind the
// ray point is still hit.
void face_hits(const TopoDS_Shape& s, const gp_Lin& ray, double tol, std::vector<ray_hit>& hits) {
    IntCurvesFace_ShapeIntersector inter;
    inter.Load(s, tol);
    inter.Perform(ray, -tol, std::numeric_limits<double>::max());
    if (!inter.IsDone()) return;
    std::vector<ray_hit> found;
    for (int i = 1; i <= inter.NbPnt(); ++i) {
        // IN or ON keeps crossings inside the face or on its boundary and drops those that fall in
        // the untrimmed surface outside the face.
        if (inter.State(i) != TopAbs_IN && inter.State(i) != TopAbs_ON) continue;
        const TopoDS_Face& f = inter.Face(i);
        const double t = inter.WParameter(i);
        // One hit per crossing: a face met twice at the same place (along a seam) counts once.
        bool dup = std::any_of(found.begin(), found.end(), [&](const ray_hit& h) {
            return h.shape.IsSame(f) && std::fabs(h.t - t) <= tol;
        });
        // The order field is a placeholder; api_ray_fire numbers all hits after faces and edges
        // are gathered.
        if (!dup) found.push_back({t, true, 0, f});
    }
    hits.insert(hits.end(), found.begin(), found.end());
}

// context supplies the faces that decide which edges are seams; it is the whole body when there is
// one.
void edge_hits(const TopoDS_Shape& s, const TopoDS_Shape& context, const gp_Lin& ray, double radius,
               std::vector<ray_hit>& hits) {
    TopTools_IndexedDataMapOfShapeListOfShape edge_faces;
    TopExp::MapShapesAndAncestors(context, TopAbs_EDGE, TopAbs_FACE, edge_faces);
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(s, TopAbs_EDGE, edges);
    if (edges.IsEmpty()) return;
    Bnd_Box all;
    BRepBndLib::Add(s, all);
    // The ray as a segment long enough to pass the whole shape.
    double x0, y0, z0, x1, y1, z1;
    all.Get(x0, y0, z0, x1, y1, z1);
    const gp_Pnt o = ray.Location();
    // reach is the farthest box corner from the ray point plus 1, so the segment passes the whole
    // shape. With the point at the origin and box [0,2]^3 the far corner (2,2,2) is about 3.46
    // away, so reach is about 4.46.
    double reach = 0;
    for (double x : {x0, x1})
        for (double y : {y0, y1})
            for (double z : {z0, z1}) reach = std::max(reach, o.Distance(gp_Pnt(x, y, z)));
    reach += 1.0;
    // The segment starts one radius behind the point, so edges just behind it are still within
    // reach.
    const gp_Pnt start = o.Translated(gp_Vec(ray.Direction()) * -radius);
    const gp_Pnt end = o.Translated(gp_Vec(ray.Direction()) * reach);
    TopoDS_Edge ray_edge = BRepBuilderAPI_MakeEdge(start, end);
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge& e = TopoDS::Edge(edges(i));
        if (BRep_Tool::Degenerated(e)) continue;
        bool seam = false;
        if (const TopTools_ListOfShape* fl = edge_faces.Seek(e))
            for (const TopoDS_Shape& f : *fl)
                if (BRep_Tool::IsClosed(e, TopoDS::Face(f))) seam = true;
        if (seam) continue;
        Bnd_Box box;
        BRepBndLib::Add(e, box);
        // A cheap test on the radius-enlarged box against the infinite line skips most edges
        // before the distance computation.
        box.Enlarge(radius);
        if (box.IsOut(ray)) continue;
        BRepExtrema_DistShapeShape dist(ray_edge, e);
        if (!dist.IsDone() || dist.Value() > radius) continue;
        double best = std::numeric_limits<double>::max();
        // Each hit's t is the projection onto the ray direction of the closest point on the ray
        // segment; the smallest one over all solutions is kept.
        for (int k = 1; k <= dist.NbSolution(); ++k) {
            gp_Vec d(o, dist.PointOnShape1(k));
            best = std::min(best, d.Dot(gp_Vec(ray.Direction())));
        }
        // Edges whose closest approach lies more than a radius behind the ray point are dropped.
        if (best < -radius) continue;
        hits.push_back({best, false, 0, e});
    }
}

}  // namespace

outcome api_ray_fire(ENTITY* target, const SPAposition& p, const SPAunit_vector& v, double ray_radius,
                     int hits_wanted, ENTITY_LIST& hits, std::vector<double>* params, ray_filter filter) {
    return run_op("api_ray_fire", [&] {
        gp_Pnt o = to_pnt(p, "ray point");
        gp_Dir d = to_dir(v, "ray direction");
        need_finite(ray_radius, "ray radius");
        if (ray_radius < 0) op_fail(KERR_BAD_ARGUMENT, "ray radius is negative");
        // A zero radius is raised to SPAresabs so that exact grazing still counts within the
        // modelling tolerance.
        const double radius = std::max(ray_radius, SPAresabs);
        TopoDS_Shape s = entity_shape(target, "target");
        BODY* b = owner_body(target);
        if (shape_is_empty(s)) op_fail(KERR_BAD_ARGUMENT, "target is empty");
        if (!b) {
            // A free curve: only edge hits, reported on the curve itself.
            b = nullptr;
        }
        gp_Lin ray(o, d);
        std::vector<ray_hit> found;
        // Face hits are skipped for an edges-only filter, and for an edge target, which has no
        // faces.
        if (filter != ray_filter::edges && target->kind != entity_kind::edge) face_hits(s, ray, radius, found);
        if (filter != ray_filter::faces) edge_hits(s, b ? b->shape : s, ray, radius, found);
        // Discovery order is recorded before sorting so that ties can be broken back into it.
        for (size_t i = 0; i < found.size(); ++i) found[i].order = static_cast<int>(i);
        std::stable_sort(found.begin(), found.end(), [](const ray_hit& a, const ray_hit& c) { return a.t < c.t; });
        // Within a tie (same distance within the ray radius), faces come before
        // edges, each in discovery order.
        for (size_t i = 0; i < found.size();) {
            // Ties form chains whose neighbours lie within radius, so one group can span more than
            // radius overall: with radius 0.0006, t values 1.0, 1.0005 and 1.001 form one group.
            size_t j = i + 1;
            while (j < found.size() && found[j].t - found[j - 1].t <= radius) ++j;
            std::stable_sort(found.begin() + i, found.begin() + j, [](const ray_hit& a, const ray_hit& c) {
                // Within a group, faces come ahead of edges, and each keeps its discovery order.
                if (a.is_face != c.is_face) return a.is_face;
                return a.order < c.order;
            });
            i = j;
        }
        std::vector<ENTITY*> ents;
        if (b) {
            std::vector<TopoDS_Shape> shapes;
            for (const ray_hit& h : found) shapes.push_back(h.shape);
            handles_for(b, shapes, ents);
        } else {
            // A free curve has no handles, so every hit is reported as the target itself.
            for (size_t i = 0; i < found.size(); ++i) ents.push_back(target);
        }
        int added = 0;
        for (size_t i = 0; i < ents.size(); ++i) {
            // hits_wanted of zero or less means no limit.
            if (hits_wanted > 0 && added >= hits_wanted) break;
            // An entity already in hits, from this ray or an earlier call, is skipped and gets no
            // parameter, so params grows only with the entries added.
            if (hits.lookup(ents[i]) >= 0) continue;
            hits.add(ents[i]);
            // Hits slightly behind the ray point, within tolerance, report parameter 0.
            if (params) params->push_back(std::max(found[i].t, 0.0));
            ++added;
        }
    });
}
