// Free curves (edges owned by no body) and wire bodies made from them.
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeCircle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include "op_support.hxx"

namespace {

// Builds free edges, which have no owning body, from lines, circular arcs, ellipses, two-line
// rounds and helices, and builds wire bodies from such edges or from point lists. Each public call
// runs inside run_op and checks its inputs with the need_ and to_ helpers. It then builds the
// curve with the library's edge makers and hands the edge to new_free_edge, which fails on a null
// edge and allocates the EDGE through kernel_new. Closed conics share conic_edge, which turns a
// start and end parameter into a counter-clockwise span.
const double kTwoPi = 2 * M_PI;

EDGE* new_free_edge(const TopoDS_Edge& e) {
    if (e.IsNull()) op_fail(KERR_GEOMETRY, "the curve could not be made");
    EDGE* ed = kernel_new<EDGE>();
    ed->edge = e;
    return ed;
}

// Edge on a closed conic between two parameters; a whole turn when the range
// covers 2π.
template <class Conic>
TopoDS_Edge conic_edge(const Conic& c, double start, double end) {
    need_finite(start, "start parameter");
    need_finite(end, "end parameter");
    double span = end - start;
    // Parameters closer than SPAresnor are refused, so a zero-length arc is never built.
    if (std::fabs(span) <= SPAresnor) op_fail(KERR_BAD_ARGUMENT, "start and end parameters are equal");
    // Example: start 0, end -π/2 gives span -π/2 + 2π = 3π/2, an arc from 0 to 3π/2.
    if (span < 0) {
        // Counter-clockwise from start to end.
        span = std::fmod(span, kTwoPi) + kTwoPi;
    }
    // A span within 1e-9 of a full turn, or beyond it, becomes exactly one turn from start; for
    // example, start 0 and end 7 give 0 to 2π.
    if (span >= kTwoPi - 1e-9) return BRepBuilderAPI_MakeEdge(c, start, start + kTwoPi);
    BRepBuilderAPI_MakeEdge mk(c, start, start + span);
    if (!mk.IsDone()) op_fail(KERR_GEOMETRY, "the arc could not be made");
    return mk.Edge();
}

}  // namespace

outcome api_curve_line(const SPAposition& p1, const SPAposition& p2, EDGE*& edge) {
    return run_op("api_curve_line", [&] {
        gp_Pnt a = to_pnt(p1, "start point"), b = to_pnt(p2, "end point");
        if (a.Distance(b) <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, "start and end point coincide");
        edge = new_free_edge(BRepBuilderAPI_MakeEdge(a, b));
    });
}

outcome api_curve_arc(const SPAposition& centre, double radius, double start_angle, double end_angle,
                      EDGE*& edge) {
    return run_op("api_curve_arc", [&] {
        gp_Pnt c = to_pnt(centre, "centre");
        need_positive(radius, "radius");
        // The circle lies in the plane parallel to XY through the centre, with angle 0 along +X.
        edge = new_free_edge(conic_edge(gp_Circ(gp_Ax2(c, gp::DZ(), gp::DX()), radius), start_angle, end_angle));
    });
}

outcome api_curve_arc_3pt(const SPAposition& p1, const SPAposition& p2, const SPAposition& p3, bool full,
                          EDGE*& edge) {
    return run_op("api_curve_arc_3pt", [&] {
        gp_Pnt a = to_pnt(p1), b = to_pnt(p2), c = to_pnt(p3);
        // Coincident pairs are refused first, so a failure of the circle makers below is reported
        // as collinear points.
        if (a.Distance(b) <= SPAresabs || b.Distance(c) <= SPAresabs || a.Distance(c) <= SPAresabs)
            op_fail(KERR_BAD_ARGUMENT, "two of the three points coincide");
        if (full) {
            GC_MakeCircle mk(a, b, c);
            if (!mk.IsDone()) op_fail(KERR_BAD_ARGUMENT, "the three points are collinear");
            gp_Circ circ = mk.Value()->Circ();
            // The circle is parametrised from the first point, so the full-turn edge starts and
            // ends at p1.
            const double u = ElCLib::Parameter(circ, a);
            edge = new_free_edge(BRepBuilderAPI_MakeEdge(circ, u, u + kTwoPi));
        } else {
            GC_MakeArcOfCircle mk(a, b, c);
            if (!mk.IsDone()) op_fail(KERR_BAD_ARGUMENT, "the three points are collinear");
            // The open arc runs from p1 through p2 to p3.
            edge = new_free_edge(BRepBuilderAPI_MakeEdge(mk.Value()));
        }
    });
}

outcome api_curve_arc_center_edge(const SPAposition& centre, const SPAposition& start, const SPAposition& end,
                                  const SPAunit_vector* normal, EDGE*& edge) {
    return run_op("api_curve_arc_center_edge", [&] {
        gp_Pnt c = to_pnt(centre, "centre"), s = to_pnt(start, "start"), e = to_pnt(end, "end");
        gp_Vec vs(c, s), ve(c, e);
        // The radius is the centre-to-start distance; the end point gives only a direction.
        const double r = vs.Magnitude();
        if (r <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, "start point lies on the centre");
        gp_Dir n;
        if (normal) {
            n = to_dir(*normal, "normal");
        } else {
            gp_Vec cr = vs.Crossed(ve);
            // Without a normal, n is start × end, so the arc takes the shorter way round (under
            // π); when the two vectors are parallel within SPAresabs·r, Z is used. Example: centre
            // at the origin, start (1,0,0) and end (0,1,0) give n = Z and a quarter arc.
            n = cr.Magnitude() > SPAresabs * r ? gp_Dir(cr) : gp::DZ();
        }
        // The start vector is projected into the plane square to n and becomes the circle's X
        // direction, so parameter 0 lies at the start.
        gp_Vec vs_in = vs - gp_Vec(n) * vs.Dot(gp_Vec(n));
        if (vs_in.Magnitude() <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, "start point lies on the normal");
        gp_Circ circ(gp_Ax2(c, n, gp_Dir(vs_in)), r);
        gp_Vec ve_in = ve - gp_Vec(n) * ve.Dot(gp_Vec(n));
        // The end is projected the same way, and its angle in the circle's frame is the end
        // parameter.
        double a = ve_in.Magnitude() <= SPAresabs ? 0 : ElCLib::Parameter(circ, c.Translated(ve_in));
        // An end on the normal, or at the start direction, gives a full circle.
        if (a <= 1e-12) a = kTwoPi;
        edge = new_free_edge(BRepBuilderAPI_MakeEdge(circ, 0, a));
    });
}

outcome api_curve_ellipse(const SPAposition& centre, const SPAposition& major_point, double ratio, double start,
                          double end, EDGE*& edge, const SPAunit_vector* normal) {
    return run_op("api_curve_ellipse", [&] {
        gp_Pnt c = to_pnt(centre, "centre"), m = to_pnt(major_point, "major axis point");
        gp_Vec major(c, m);
        const double a = major.Magnitude();
        if (a <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, "major axis has zero length");
        need_positive(ratio, "radius ratio");
        // The ratio must lie in (0, 1]; the minor radius is a·ratio.
        if (ratio > 1 + 1e-12) op_fail(KERR_BAD_ARGUMENT, "radius ratio above 1");
        gp_Dir u(major);
        gp_Dir n;
        if (normal) {
            n = to_dir(*normal, "normal");
            // A given normal must be square to the major axis within 1e-9.
            if (std::fabs(gp_Vec(n).Dot(gp_Vec(u))) > 1e-9)
                op_fail(KERR_BAD_ARGUMENT, "normal is not square to the major axis");
        } else if (std::fabs(u.Z()) <= 1e-12) {
            n = gp::DZ();
        } else {
            // The plane through the major axis and the global axis least aligned with it.
            const gp_Dir axes[3] = {gp::DX(), gp::DY(), gp::DZ()};
            // Ties keep the earlier axis. A major axis along Z scores 0, 0 and 1, so X stays best
            // and n = Z × X = Y.
            int best = 0;
            for (int i = 1; i < 3; ++i)
                if (std::fabs(u.Dot(axes[i])) < std::fabs(u.Dot(axes[best])) - 1e-12) best = i;
            n = gp_Dir(gp_Vec(u).Crossed(gp_Vec(axes[best])));
        }
        gp_Ax2 ax(c, n, u);
        // A ratio within 1e-12 of 1 builds a circle of radius a instead of an ellipse.
        if (std::fabs(ratio - 1) <= 1e-12) {
            edge = new_free_edge(conic_edge(gp_Circ(ax, a), start, end));
        } else {
            edge = new_free_edge(conic_edge(gp_Elips(ax, a, a * ratio), start, end));
        }
    });
}

outcome api_curve_fillet(EDGE* e1, EDGE* e2, double radius, EDGE*& fillet) {
    return run_op("api_curve_fillet", [&] {
        need_kind<EDGE>(e1, entity_kind::edge, "first edge");
        need_kind<EDGE>(e2, entity_kind::edge, "second edge");
        need_positive(radius, "radius");
        // Only straight edges are accepted; the round is built from their end points, not from
        // their curves.
        BRepAdaptor_Curve c1(e1->edge), c2(e2->edge);
        if (c1.GetType() != GeomAbs_Line || c2.GetType() != GeomAbs_Line)
            op_fail(KERR_WRONG_TYPE, "both edges must be straight lines");
        const double f1 = c1.FirstParameter(), l1 = c1.LastParameter();
        const double f2 = c2.FirstParameter(), l2 = c2.LastParameter();
        gp_Pnt a0 = c1.Value(f1), a1 = c1.Value(l1), b0 = c2.Value(f2), b1 = c2.Value(l2);
        // The shared corner and the far end of each line.
        gp_Pnt corner, fa, fb;
        const double tol = 1e-6;
        // Ends are matched within 1e-6 in a fixed order, and the first pair that meets sets the
        // corner.
        if (a0.Distance(b0) <= tol) { corner = a0; fa = a1; fb = b1; }
        else if (a0.Distance(b1) <= tol) { corner = a0; fa = a1; fb = b0; }
        else if (a1.Distance(b0) <= tol) { corner = a1; fa = a0; fb = b1; }
        else if (a1.Distance(b1) <= tol) { corner = a1; fa = a0; fb = b0; }
        else op_fail(KERR_BAD_ARGUMENT, "the lines do not meet at a point");
        gp_Vec da(corner, fa), db(corner, fb);
        const double la = da.Magnitude(), lb = db.Magnitude();
        da /= la;
        db /= lb;
        const double theta = da.Angle(db);
        if (theta <= 1e-9 || theta >= M_PI - 1e-9) op_fail(KERR_BAD_ARGUMENT, "the lines are parallel");
        // t is the distance from the corner to each tangent point. For a right angle and radius 1,
        // t = 1, and the centre lies √2 from the corner along the bisector.
        const double t = radius / std::tan(theta / 2);
        // Both tangent points must lie within their lines, with the same 1e-6 allowance.
        if (t > la + tol || t > lb + tol) op_fail(KERR_BAD_ARGUMENT, "radius too large for the lines");
        gp_Pnt ta = corner.Translated(da * t), tb = corner.Translated(db * t);
        gp_Vec bis = da + db;
        bis.Normalize();
        gp_Pnt centre = corner.Translated(bis * (radius / std::sin(theta / 2)));
        // The middle point is the arc point nearest the corner, √2 − 1 from it in the right-angle
        // example; with the two tangent points it fixes the arc.
        gp_Pnt mid = centre.Translated(gp_Vec(centre, corner).Normalized() * radius);
        GC_MakeArcOfCircle mk(ta, mid, tb);
        if (!mk.IsDone()) op_fail(KERR_GEOMETRY, "the round could not be made");
        fillet = new_free_edge(BRepBuilderAPI_MakeEdge(mk.Value()));
    });
}

outcome api_edge_helix(const SPAposition& axis_start, const SPAposition& axis_end, const SPAvector& start_dir,
                       double radius, double pitch, bool right_handed, EDGE*& edge) {
    return run_op("api_edge_helix", [&] {
        gp_Pnt a = to_pnt(axis_start, "axis start"), b = to_pnt(axis_end, "axis end");
        gp_Vec axis(a, b);
        const double h = axis.Magnitude();
        if (h <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, "helix axis has zero length");
        need_positive(radius, "radius");
        need_positive(pitch, "pitch");
        gp_Dir z(axis);
        gp_Vec sd = to_vec(start_dir, "start direction");
        // Only the part of the start direction square to the axis is kept; it becomes the X
        // direction of the frame at the axis start.
        sd -= gp_Vec(z) * sd.Dot(gp_Vec(z));
        if (sd.Magnitude() <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, "start direction is along the axis");
        gp_Ax3 frame(a, z, gp_Dir(sd));
        Handle(Geom_CylindricalSurface) cyl = new Geom_CylindricalSurface(frame, radius);
        // On the cylinder's (angle, height) plane a helix is a straight line.
        gp_Dir2d d2(right_handed ? kTwoPi : -kTwoPi, pitch);
        // Each step of 2π in angle rises by one pitch; a negative angle step makes the helix
        // left-handed.
        Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(0, 0), d2);
        const double turns = h / pitch;
        need_at_most(turns, kMaxHelixTurns, "number of helix turns");
        // The 2D line is parametrised by length along its unit direction, so the given number of
        // turns, each of length √(4π² + pitch²), reaches height h. Example: h = 10 and pitch = 2
        // give 5 turns, ending at angle 10π.
        const double len = std::sqrt(kTwoPi * kTwoPi + pitch * pitch) * turns;
        BRepBuilderAPI_MakeEdge mk(line, cyl, 0, len);
        if (!mk.IsDone()) op_fail(KERR_GEOMETRY, "the helix could not be made");
        TopoDS_Edge e = mk.Edge();
        // The approximation uses at least 30 segments, or 8 per turn when that is more: 5 turns
        // give max(30, 40) = 40.
        const int segments = std::max(30, static_cast<int>(std::ceil(turns * 8)));
        // The 3D curve is fitted from the curve on the cylinder to 1e-7, with C2 continuity and
        // degree up to 14.
        if (!BRepLib::BuildCurves3d(e, 1e-7, GeomAbs_C2, 14, segments))
            op_fail(KERR_GEOMETRY, "the helix could not be approximated");
        edge = new_free_edge(e);
    });
}

outcome api_make_ewire(int n, EDGE* edges[], BODY*& wire) {
    return run_op("api_make_ewire", [&] {
        if (n <= 0 || !edges) op_fail(KERR_BAD_ARGUMENT, "no edges given");
        BRepBuilderAPI_MakeWire mk;
        for (int i = 0; i < n; ++i) {
            EDGE* e = need_kind<EDGE>(edges[i], entity_kind::edge, "edge");
            // Edges are added in the given order, and each must join the wire built so far.
            mk.Add(e->edge);
            if (!mk.IsDone()) op_fail(KERR_GEOMETRY, "the edges do not join end to start");
        }
        TopoDS_Wire w = mk.Wire();
        // Free edges used in the wire are killed as consumed, while edges owned by a body stay.
        // Entries already dead, such as an edge listed twice, are skipped.
        for (int i = 0; i < n; ++i)
            if (!edges[i]->alive) continue;
            else if (!static_cast<EDGE*>(edges[i])->body) journal_kill(edges[i]);
        wire = make_body(w);
    });
}

outcome api_make_wire(int n, const SPAposition points[], BODY*& wire) {
    return run_op("api_make_wire", [&] {
        if (n < 2 || !points) op_fail(KERR_BAD_ARGUMENT, "a wire needs at least two points");
        BRepBuilderAPI_MakePolygon poly;
        // When there are more than two points and the last equals the first, the polygon is
        // closed: that last point is dropped and Close adds the closing side. Example: four points
        // with p3 = p0 give a closed triangle.
        const bool closed = n > 2 && to_pnt(points[0]).Distance(to_pnt(points[n - 1])) <= SPAresabs;
        const int m = closed ? n - 1 : n;
        for (int i = 0; i < m; ++i) {
            gp_Pnt p = to_pnt(points[i]);
            // Coincident successive points are refused; with n = 2 this also rejects equal end
            // points.
            if (i > 0 && p.Distance(to_pnt(points[i - 1])) <= SPAresabs)
                op_fail(KERR_BAD_ARGUMENT, "two successive points coincide");
            poly.Add(p);
        }
        if (closed) poly.Close();
        if (!poly.IsDone()) op_fail(KERR_GEOMETRY, "the wire could not be made");
        wire = make_body(poly.Wire());
    });
}
