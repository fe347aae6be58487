// Text wrapped on a cylinder without Booleans. A point (x, y) of the profile
// plane goes to (x, y, -sqrt(rho^2 - y^2)) on the cylinder of radius rho about
// the frame's x axis: exactly where the straight sweep along z meets that
// cylinder. Each outline edge becomes a top edge on the outer surface, a
// bottom edge on the floor (B-splines through samples along the edge, their
// pcurves fitted at the same parameters) and a wall between them: the outline
// swept along z.
#include <algorithm>
#include <cmath>
#include <vector>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>

#include "kernel/pockets.hxx"
#include "op_support.hxx"
#include "prism_profile.hxx"

namespace {

// Samples per outline edge: 17 per eighth of a turn of its tangent kept every
// glyph valid, 9 did not.
constexpr int kSamplesPerEighth = 17;

int samples_for(const Handle(Geom_Curve)& c, double f, double l) {
    double turn = 0;
    gp_Pnt p;
    gp_Vec before, after;
    c->D1(f, p, before);
    for (int i = 1; i <= 16; ++i) {
        c->D1(f + (l - f) * i / 16, p, after);
        if (before.Magnitude() > 1e-12 && after.Magnitude() > 1e-12) turn += before.Angle(after);
        before = after;
    }
    const int eighths = std::max(1, static_cast<int>(std::ceil(turn / (M_PI / 4) - 1e-9)));
    return (kSamplesPerEighth - 1) * eighths + 1;
}
// Times the samples of an edge may be doubled before the text falls back.
constexpr int kMaxRefinements = 3;
constexpr double kTol = 1e-6;

double below(double rho, double y) { return -std::sqrt(rho * rho - y * y); }
gp_Pnt wrap(const gp_Pnt& c, double rho) { return gp_Pnt(c.X(), c.Y(), below(rho, c.Y())); }

double unwrap(double u, double ref) {
    while (u - ref > M_PI) u -= 2 * M_PI;
    while (ref - u > M_PI) u += 2 * M_PI;
    return u;
}

// The cubic Hermite spline through the points with the given derivatives at
// the given parameters, written directly as a C1 B-spline (double interior
// knots): on each span the poles are the ends and the ends moved a third of
// the span along their derivatives.
template <class Curve, class Poles, class Points, class Derivs>
opencascade::handle<Curve> hermite(const Points& p, const Derivs& d, const TColStd_Array1OfReal& t) {
    const int lo = p.Lower(), n = p.Length();
    Poles poles(1, 2 * n);
    TColStd_Array1OfReal knots(1, n);
    TColStd_Array1OfInteger mults(1, n);
    poles(1) = p(lo);
    for (int i = 0; i + 1 < n; ++i) {
        const double h = (t(t.Lower() + i + 1) - t(t.Lower() + i)) / 3;
        poles(2 + 2 * i) = p(lo + i).Translated(d(lo + i) * h);
        poles(3 + 2 * i) = p(lo + i + 1).Translated(d(lo + i + 1) * -h);
    }
    poles(2 * n) = p(lo + n - 1);
    for (int i = 1; i <= n; ++i) {
        knots(i) = t(t.Lower() + i - 1);
        mults(i) = (i == 1 || i == n) ? 4 : 2;
    }
    return new Curve(poles, knots, mults, 3);
}
Handle(Geom_BSplineCurve) fit3(const TColgp_Array1OfPnt& p, const TColgp_Array1OfVec& d,
                               const TColStd_Array1OfReal& t) {
    return hermite<Geom_BSplineCurve, TColgp_Array1OfPnt>(p, d, t);
}
Handle(Geom2d_BSplineCurve) fit2(const TColgp_Array1OfPnt2d& p, const TColgp_Array1OfVec2d& d,
                                 const TColStd_Array1OfReal& t) {
    return hermite<Geom2d_BSplineCurve, TColgp_Array1OfPnt2d>(p, d, t);
}

// Derivative along the outline of its image on the cylinder of radius rho, in the frame.
gp_Vec wrap_d(const gp_Pnt& c, const gp_Vec& dc, double rho) {
    return gp_Vec(dc.X(), dc.Y(), c.Y() * dc.Y() / std::sqrt(rho * rho - c.Y() * c.Y()));
}
// (u, v) rates on a cylinder of a motion d tangent to it at parameter (u, v).
gp_Vec2d uv_d(const gp_Cylinder& cyl, double u, double v, const gp_Vec& d) {
    gp_Pnt P;
    gp_Vec du, dv;
    ElSLib::CylinderD1(u, v, cyl.Position(), cyl.Radius(), P, du, dv);
    return gp_Vec2d(d.Dot(du) / du.SquareMagnitude(), d.Dot(dv) / dv.SquareMagnitude());
}

// The edge's curve and its pcurves on the cylinder and on the wall, halfway
// between the samples they were fitted through, lie within half the edge's
// tolerance of the outline's exact image on the cylinder of radius rho.
bool fits_hold(const Handle(Geom_Curve)& outline, const gp_Trsf& T, double rho, const TopoDS_Edge& e,
               const Handle(Geom_Surface)& cylinder, const TopLoc_Location& loc, const Handle(Geom_Surface)& wall,
               const TColStd_Array1OfReal& ts) {
    double f, l;
    const Handle(Geom_Curve) c3 = BRep_Tool::Curve(e, f, l);
    double pf, pl;
    const Handle(Geom2d_Curve) on_cyl = BRep_Tool::CurveOnSurface(e, cylinder, loc, pf, pl);
    const Handle(Geom2d_Curve) on_wall = BRep_Tool::CurveOnSurface(e, wall, TopLoc_Location(), pf, pl);
    if (c3.IsNull() || on_cyl.IsNull() || on_wall.IsNull()) return false;
    const gp_Trsf& place = loc.Transformation();
    const double limit = kTol / 2;
    for (int i = ts.Lower(); i < ts.Upper(); ++i) {
        const double t = (ts(i) + ts(i + 1)) / 2;
        const gp_Pnt exact = wrap(outline->Value(t), rho).Transformed(T);
        if (c3->Value(t).Distance(exact) > limit) return false;
        const gp_Pnt2d uv = on_cyl->Value(t), w = on_wall->Value(t);
        if (cylinder->Value(uv.X(), uv.Y()).Transformed(place).Distance(exact) > limit) return false;
        if (wall->Value(w.X(), w.Y()).Distance(exact) > limit) return false;
    }
    return true;
}

// A cylindrical surface the text's top lies on, as its face holds it.
struct top_surface {
    Handle(Geom_Surface) surface;
    TopLoc_Location loc;
    gp_Cylinder local;  // before loc
    double uref;        // u of the text's centre line, inside the face's range
};

// What one glyph becomes between radius R (on the top surface) and r.
struct wrapped_glyph {
    TopoDS_Face floor;               // forward on the floor cylinder, facing away from the axis
    std::vector<TopoDS_Face> walls;  // facing into the glyph
    // Outline on the top surface, each wire oriented as the floor's (the
    // boundary of a forward face there holding the glyph); outer first.
    std::vector<TopoDS_Wire> tops;
};

// The glyph faces (frame plane z = 0) wrapped between R and r, placed by T.
// False where a sample has no image (an outline reaching the floor's radius).
bool wrap_glyphs(const std::vector<TopoDS_Face>& glyphs, const gp_Trsf& T, const top_surface& top, double R,
                 double r, std::vector<wrapped_glyph>& out) {
    BRep_Builder bb;
    const gp_Trsf to_local = top.loc.Transformation().Inverted();
    gp_Cylinder floor_cyl = top.local;
    floor_cyl.SetRadius(r);
    Handle(Geom_Surface) floor_surface = new Geom_CylindricalSurface(floor_cyl);
    const gp_Dir zf = gp::DZ().Transformed(T);

    // Each outline vertex: its top and bottom vertex and the edge between them.
    TopTools_DataMapOfShapeShape vtop, vbot, vert;
    auto vertex_of = [&](const TopoDS_Vertex& v) {
        if (vtop.IsBound(v)) return;
        const gp_Pnt c = BRep_Tool::Pnt(v);
        const gp_Pnt pR = wrap(c, R).Transformed(T), pr = wrap(c, r).Transformed(T);
        TopoDS_Vertex a, b;
        bb.MakeVertex(a, pR, kTol);
        bb.MakeVertex(b, pr, kTol);
        TopoDS_Edge L;
        bb.MakeEdge(L, new Geom_Line(pr, gp_Dir(gp_Vec(pr, pR))), kTol);
        bb.Add(L, b.Oriented(TopAbs_FORWARD));
        bb.Add(L, a.Oriented(TopAbs_REVERSED));
        bb.Range(L, 0, pr.Distance(pR));
        vtop.Bind(v, a);
        vbot.Bind(v, b);
        vert.Bind(v, L);
    };

    for (const TopoDS_Face& g0 : glyphs) {
        const TopoDS_Face g = TopoDS::Face(g0.Oriented(TopAbs_FORWARD));
        Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(g));
        if (plane.IsNull()) return false;
        // Whether the glyph's surface faces away from the axis (-z), as the top
        // and floor do; its wires are read with the surface's orientation.
        const gp_Ax3& frame = plane->Position();
        const bool outward = frame.Direction().Z() * (frame.Direct() ? 1 : -1) < 0;
        const TopoDS_Wire outer = BRepTools::OuterWire(g);
        wrapped_glyph wg;
        bb.MakeFace(wg.floor, floor_surface, top.loc, kTol);
        std::vector<TopoDS_Wire> wires;
        wires.push_back(outer);
        for (TopoDS_Iterator wi(g); wi.More(); wi.Next())
            if (!wi.Value().IsSame(outer)) wires.push_back(TopoDS::Wire(wi.Value()));
        for (const TopoDS_Wire& w : wires) {
            TopoDS_Wire wt, wb;
            bb.MakeWire(wt);
            bb.MakeWire(wb);
            for (TopoDS_Iterator ei(w); ei.More(); ei.Next()) {
                const TopoDS_Edge e = TopoDS::Edge(ei.Value());
                const TopoDS_Edge ef = TopoDS::Edge(e.Oriented(TopAbs_FORWARD));
                const TopoDS_Vertex va = TopExp::FirstVertex(ef), vb = TopExp::LastVertex(ef);
                if (va.IsNull() || vb.IsNull()) return false;
                vertex_of(va);
                vertex_of(vb);
                double f, l;
                Handle(Geom_Curve) C = BRep_Tool::Curve(ef, f, l);
                if (C.IsNull()) return false;
                // Samples are doubled until the spline through them follows the
                // exact image between them.
                TopoDS_Edge et, eb;
                Handle(Geom_Surface) wall;
                for (int n = samples_for(C, f, l), tries = 0;; n = 2 * n - 1) {
                    TColgp_Array1OfPnt pR(1, n), pr(1, n);
                    TColgp_Array1OfPnt2d uvR(1, n), uvr(1, n), wR(1, n), wr(1, n);
                    TColgp_Array1OfVec dR(1, n), dr(1, n);
                    TColgp_Array1OfVec2d duvR(1, n), duvr(1, n), dwR(1, n), dwr(1, n);
                    TColStd_Array1OfReal ts(1, n);
                    double uprevR = top.uref, uprevr = top.uref;
                    for (int i = 1; i <= n; ++i) {
                        const double t = f + (l - f) * (i - 1) / (n - 1);
                        gp_Pnt c;
                        gp_Vec dc;
                        C->D1(t, c, dc);
                        if (r * r - c.Y() * c.Y() <= kTol * r) return false;
                        const gp_Pnt a = wrap(c, R).Transformed(T), b = wrap(c, r).Transformed(T);
                        const gp_Vec da = wrap_d(c, dc, R).Transformed(T), db = wrap_d(c, dc, r).Transformed(T);
                        ts(i) = t;
                        pR(i) = a;
                        pr(i) = b;
                        dR(i) = da;
                        dr(i) = db;
                        double u, v;
                        ElSLib::Parameters(top.local, a.Transformed(to_local), u, v);
                        uprevR = u = unwrap(u, uprevR);
                        uvR(i) = gp_Pnt2d(u, v);
                        duvR(i) = uv_d(top.local, u, v, da.Transformed(to_local));
                        ElSLib::Parameters(floor_cyl, b.Transformed(to_local), u, v);
                        uprevr = u = unwrap(u, uprevr);
                        uvr(i) = gp_Pnt2d(u, v);
                        duvr(i) = uv_d(floor_cyl, u, v, db.Transformed(to_local));
                        wR(i) = gp_Pnt2d(t, below(R, c.Y()));
                        wr(i) = gp_Pnt2d(t, below(r, c.Y()));
                        dwR(i) = gp_Vec2d(1, wrap_d(c, dc, R).Z());
                        dwr(i) = gp_Vec2d(1, wrap_d(c, dc, r).Z());
                    }
                    // The wall: the outline edge swept along z; v is the height along z.
                    Handle(Geom_Curve) placed = Handle(Geom_Curve)::DownCast(C->Transformed(T));
                    wall = new Geom_SurfaceOfLinearExtrusion(placed, zf);
                    bb.MakeEdge(et, fit3(pR, dR, ts), kTol);
                    bb.MakeEdge(eb, fit3(pr, dr, ts), kTol);
                    bb.Add(et, TopoDS::Vertex(vtop(va)).Oriented(TopAbs_FORWARD));
                    bb.Add(et, TopoDS::Vertex(vtop(vb)).Oriented(TopAbs_REVERSED));
                    bb.Add(eb, TopoDS::Vertex(vbot(va)).Oriented(TopAbs_FORWARD));
                    bb.Add(eb, TopoDS::Vertex(vbot(vb)).Oriented(TopAbs_REVERSED));
                    bb.UpdateEdge(et, fit2(uvR, duvR, ts), top.surface, top.loc,
                                  kTol);
                    bb.UpdateEdge(eb, fit2(uvr, duvr, ts), floor_surface,
                                  top.loc, kTol);
                    bb.UpdateEdge(et, fit2(wR, dwR, ts), wall,
                                  TopLoc_Location(), kTol);
                    bb.UpdateEdge(eb, fit2(wr, dwr, ts), wall,
                                  TopLoc_Location(), kTol);
                    bb.Range(et, f, l);
                    bb.Range(eb, f, l);
                    if (fits_hold(C, T, R, et, top.surface, top.loc, wall, ts) &&
                        fits_hold(C, T, r, eb, floor_surface, top.loc, wall, ts))
                        break;
                    if (++tries == kMaxRefinements) return false;
                }
                // The wall's sides: straight down from the floor's height at u = f and u = l.
                const TopoDS_Edge La = TopoDS::Edge(vert(va)), Lb = TopoDS::Edge(vert(vb));
                Handle(Geom2d_Line) side_a = new Geom2d_Line(gp_Pnt2d(f, below(r, C->Value(f).Y())), gp_Dir2d(0, -1));
                Handle(Geom2d_Line) side_b = new Geom2d_Line(gp_Pnt2d(l, below(r, C->Value(l).Y())), gp_Dir2d(0, -1));
                if (va.IsSame(vb)) {
                    // A closed outline edge: one side edge is the wall's seam,
                    // forward at u = f and reversed at u = l.
                    bb.UpdateEdge(La, side_a, side_b, wall, TopLoc_Location(), kTol);
                } else {
                    bb.UpdateEdge(La, side_a, wall, TopLoc_Location(), kTol);
                    bb.UpdateEdge(Lb, side_b, wall, TopLoc_Location(), kTol);
                }
                // Counter-clockwise in (u, v): top along u, down the far side, bottom back, up the near side.
                TopoDS_Wire ww;
                bb.MakeWire(ww);
                bb.Add(ww, et);
                bb.Add(ww, Lb.Oriented(TopAbs_REVERSED));
                bb.Add(ww, eb.Oriented(TopAbs_REVERSED));
                bb.Add(ww, La);
                ww.Closed(true);
                TopoDS_Face W;
                bb.MakeFace(W, wall, TopLoc_Location(), kTol);
                bb.Add(W, ww);
                // The surface's normal is the outline's tangent across z: it
                // points out of the glyph where the edge runs counter-clockwise
                // about the glyph's normal; walls face into the glyph.
                const bool ccw_about_z = (e.Orientation() == TopAbs_FORWARD) == !outward;
                W.Orientation(ccw_about_z ? TopAbs_REVERSED : TopAbs_FORWARD);
                wg.walls.push_back(W);
                bb.Add(wt, et.Oriented(e.Orientation()));
                bb.Add(wb, eb.Oriented(e.Orientation()));
            }
            wt.Closed(true);
            wb.Closed(true);
            wg.tops.push_back(outward ? wt : TopoDS::Wire(wt.Reversed()));
            bb.Add(wg.floor, outward ? wb : wb.Reversed());
        }
        out.push_back(wg);
    }
    return true;
}

TopoDS_Shell shell_of(const std::vector<TopoDS_Shape>& faces) {
    BRep_Builder bb;
    TopoDS_Shell shell;
    bb.MakeShell(shell);
    for (const TopoDS_Shape& f : faces) bb.Add(shell, f);
    shell.Closed(true);
    return shell;
}

TopoDS_Solid solid_of(const TopoDS_Shell& shell) {
    BRep_Builder bb;
    TopoDS_Solid solid;
    bb.MakeSolid(solid);
    bb.Add(solid, shell);
    return solid;
}

// Box of the profile faces in their frame.
struct profile_box {
    double x0, x1, ymax;
};
profile_box box_of(const TopoDS_Shape& faces) {
    Bnd_Box box;
    BRepBndLib::Add(faces, box, false);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    return {x0, x1, std::max(std::fabs(y0), std::fabs(y1))};
}

std::vector<TopoDS_Face> faces_of(const TopoDS_Shape& s) {
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next()) faces.push_back(TopoDS::Face(ex.Current()));
    return faces;
}

// u of a world point on the top surface, near ref.
double u_on(const top_surface& top, const gp_Pnt& p, double ref, double* v = nullptr) {
    double u, vv;
    ElSLib::Parameters(top.local, p.Transformed(top.loc.Transformation().Inverted()), u, vv);
    if (v) *v = vv;
    return unwrap(u, ref);
}

bool wrap_prism(BODY* prism, const gp_Pnt& A, const gp_Pnt& B, double outer, double inner) {
    const prism_profile& prof = *geometry_of(prism).profile;
    const double axis_length = A.Distance(B);
    if (axis_length <= kTol || inner <= kTol || outer <= inner + kTol) return false;
    const gp_Dir X(gp_Vec(A, B));
    const gp_Vec along = prof.along.Transformed(prof.place);
    if (along.Magnitude() <= kTol || std::fabs(along.Dot(gp_Vec(X))) > 1e-9 * along.Magnitude()) return false;
    // The frame: x along the axis, z along the sweep, the prism on the -z side.
    gp_Dir Z(along);
    gp_Trsf to_frame;
    to_frame.SetTransformation(gp_Ax3(A, Z, X));
    gp_Pnt base = gp::Origin();
    for (TopExp_Explorer ex(prof.faces, TopAbs_VERTEX); ex.More(); ex.Next()) {
        base = BRep_Tool::Pnt(TopoDS::Vertex(ex.Current())).Transformed(prof.place);
        break;
    }
    double z0 = base.Transformed(to_frame).Z(), z1 = z0 + along.Magnitude();
    if (z0 + z1 > 0) {
        Z.Reverse();
        to_frame.SetTransformation(gp_Ax3(A, Z, X));
        z0 = -z1;
        z1 = z0 + along.Magnitude();
    }
    const double zb = base.Transformed(to_frame).Z();
    gp_Trsf onto_plane;
    onto_plane.SetTranslation(gp_Vec(0, 0, -zb));
    BRepBuilderAPI_Transform in_frame(prof.faces, onto_plane * to_frame * prof.place, true);
    if (!in_frame.IsDone()) return false;
    const TopoDS_Shape glyph_faces = in_frame.Shape();
    const std::vector<TopoDS_Face> glyphs = faces_of(glyph_faces);
    if (glyphs.empty() || !pocket_faces_apart(glyphs)) return false;
    // Every outline within the shell's floor radius and its ends; the sweep
    // reaching through the -z half of the shell and short of the +z half.
    const profile_box pb = box_of(glyph_faces);
    if (pb.ymax >= inner - kTol || pb.x0 <= kTol || pb.x1 >= axis_length - kTol) return false;
    const double floor_end = std::sqrt(inner * inner - pb.ymax * pb.ymax);
    if (z0 > -outer - kTol || z1 < -floor_end + kTol || z1 > floor_end - kTol) return false;

    const gp_Trsf T = to_frame.Inverted();
    top_surface top;
    top.local = gp_Cylinder(gp_Ax3(A, X, gp::DZ().Transformed(T)), outer);
    top.surface = new Geom_CylindricalSurface(top.local);
    top.uref = M_PI;  // the text's centre line faces -z, half a turn from the seam
    std::vector<wrapped_glyph> wrapped;
    if (!wrap_glyphs(glyphs, T, top, outer, inner, wrapped)) return false;

    // One solid per glyph: its top, its walls and floor turned to face out.
    BRep_Builder bb;
    std::vector<TopoDS_Shape> solids;
    for (const wrapped_glyph& wg : wrapped) {
        TopoDS_Face cap;
        bb.MakeFace(cap, top.surface, TopLoc_Location(), kTol);
        for (const TopoDS_Wire& w : wg.tops) bb.Add(cap, w);
        std::vector<TopoDS_Shape> faces{cap, wg.floor.Reversed()};
        for (const TopoDS_Face& w : wg.walls) faces.push_back(w.Reversed());
        solids.push_back(solid_of(shell_of(faces)));
    }
    TopoDS_Compound pieces;
    bb.MakeCompound(pieces);
    for (const TopoDS_Shape& s : solids) bb.Add(pieces, s);
    body_replace_shape(prism, pieces, nullptr, false);
    auto profile = std::make_shared<prism_profile>();
    profile->faces = glyph_faces;
    profile->place = T;
    profile->wrapped = true;
    profile->outer = outer;
    profile->inner = inner;
    geometry_of(prism).profile = profile;
    return true;
}

}  // namespace

bool api_wrap_prism_directly(BODY* prism, const SPAposition& a, const SPAposition& b, double outer,
                             double inner) {
    if (!api_direct_pockets() || !prism || !prism->alive) return false;
    if (!geometry_of(prism).profile || geometry_of(prism).profile->wrapped) return false;
    try {
        return wrap_prism(prism, gp_Pnt(a.x(), a.y(), a.z()), gp_Pnt(b.x(), b.y(), b.z()), outer, inner);
    } catch (const Standard_Failure&) {
        return false;
    }
}

bool subtract_wrapped_directly(BODY* tool, BODY* blank) {
    const prism_profile& prof = *geometry_of(tool).profile;
    const TopoDS_Shape shell_in = only_shell(blank->shape);
    if (shell_in.IsNull()) return false;

    const gp_Trsf& T = prof.place;
    const double r = prof.inner;
    const std::vector<TopoDS_Face> glyphs = faces_of(prof.faces);
    const profile_box pb = box_of(prof.faces);
    const gp_Lin axis = gp_Lin(gp_Ax1(gp::Origin(), gp::DX()).Transformed(T));
    const gp_Pnt centre_line((pb.x0 + pb.x1) / 2, 0, 0);

    // The marking face: a forward face on a cylinder about the text's axis,
    // between the text's floor and outer radius, under the text's centre.
    TopoDS_Face M;
    top_surface top;
    double R = 0;
    for (TopExp_Explorer ex(shell_in, TopAbs_FACE); ex.More() && M.IsNull(); ex.Next()) {
        const TopoDS_Face& f = TopoDS::Face(ex.Current());
        if (f.Orientation() != TopAbs_FORWARD) continue;
        TopLoc_Location loc;
        Handle(Geom_CylindricalSurface) c = Handle(Geom_CylindricalSurface)::DownCast(BRep_Tool::Surface(f, loc));
        if (c.IsNull() || !c->Position().Direct()) continue;
        const gp_Cylinder world = c->Cylinder().Transformed(loc.Transformation());
        if (!world.Axis().IsParallel(axis.Position(), 1e-9) || axis.Distance(world.Location()) > 1e-7) continue;
        const double rho = world.Radius();
        if (rho <= r + kTol || rho >= prof.outer - kTol) continue;
        top.surface = c;
        top.loc = loc;
        top.local = c->Cylinder();
        double v;
        const double u = u_on(top, wrap(centre_line, rho).Transformed(T), 0, &v);
        double um, uM, vm, vM;
        BRepTools::UVBounds(f, um, uM, vm, vM);
        double uref = u;
        while (uref < um - 1e-9) uref += 2 * M_PI;
        while (uref > uM + 1e-9) uref -= 2 * M_PI;
        // The text's angular reach about its centre line must stay off the seam.
        const double reach = std::asin(std::min(1.0, pb.ymax / rho));
        if (uref - reach < um - 1e-9 || uref + reach > uM + 1e-9) continue;
        if (BRepClass_FaceClassifier(f, gp_Pnt2d(uref, v), 1e-7).State() != TopAbs_IN) continue;
        top.uref = uref;
        M = f;
        R = rho;
    }
    if (M.IsNull()) return false;

    // Nothing else of the part near the pockets.
    const double floor_end = std::sqrt(r * r - pb.ymax * pb.ymax);
    Bnd_Box pocket_box;
    pocket_box.Update(pb.x0, -pb.ymax, -R, pb.x1, pb.ymax, -floor_end);
    pocket_box.Enlarge(kPocketTouch);
    const TopLoc_Location to_frame(T.Inverted());
    for (TopExp_Explorer ex(shell_in, TopAbs_FACE); ex.More(); ex.Next()) {
        if (ex.Current().IsSame(M)) continue;
        Bnd_Box fb;
        BRepBndLib::Add(ex.Current().Moved(to_frame), fb, false);
        if (!fb.IsOut(pocket_box)) return false;
    }

    std::vector<wrapped_glyph> wrapped;
    if (!wrap_glyphs(glyphs, T, top, R, r, wrapped)) return false;

    // The marking face with the glyphs' outer outlines as holes, their inner
    // outlines as islands on the same surface.
    BRep_Builder bb;
    const TopoDS_Face Mf = TopoDS::Face(M.Oriented(TopAbs_FORWARD));
    TopoDS_Face Mn = TopoDS::Face(Mf.EmptyCopied());
    for (TopoDS_Iterator it(Mf); it.More(); it.Next()) bb.Add(Mn, it.Value());
    std::vector<TopoDS_Shape> islands, pocket_faces;
    for (const wrapped_glyph& wg : wrapped) {
        for (size_t i = 0; i < wg.tops.size(); ++i) {
            // Every top corner inside the marking face.
            for (TopExp_Explorer v(wg.tops[i], TopAbs_VERTEX); v.More(); v.Next()) {
                double vv;
                const double u = u_on(top, BRep_Tool::Pnt(TopoDS::Vertex(v.Current())), top.uref, &vv);
                if (BRepClass_FaceClassifier(M, gp_Pnt2d(u, vv), 1e-7).State() != TopAbs_IN) return false;
            }
            if (i == 0) {
                bb.Add(Mn, wg.tops[i].Reversed());
            } else {
                TopoDS_Face island = TopoDS::Face(Mf.EmptyCopied());
                bb.Add(island, wg.tops[i].Reversed());
                islands.push_back(island);
            }
        }
        pocket_faces.insert(pocket_faces.end(), wg.walls.begin(), wg.walls.end());
        pocket_faces.push_back(wg.floor);
    }
    std::vector<TopoDS_Shape> faces, new_faces{Mn};
    for (TopExp_Explorer ex(shell_in, TopAbs_FACE); ex.More(); ex.Next())
        if (!ex.Current().IsSame(M)) faces.push_back(ex.Current());
    new_faces.insert(new_faces.end(), islands.begin(), islands.end());
    new_faces.insert(new_faces.end(), pocket_faces.begin(), pocket_faces.end());
    faces.insert(faces.end(), new_faces.begin(), new_faces.end());
    const TopoDS_Solid solid = solid_of(shell_of(faces));
    if (!pockets_sound(solid, new_faces)) return false;

    // The marking face became the new one and the islands; walls and floors are new.
    Handle(BRepTools_History) history = new BRepTools_History();
    for (size_t i = 0; i < 1 + islands.size(); ++i) history->AddModified(M, new_faces[i]);
    for (size_t i = 1 + islands.size(); i < new_faces.size(); ++i) history->AddGenerated(M, new_faces[i]);
    keep_check_through_pockets(blank, solid, history, tool);
    return true;
}
