// Taper (draft) of faces about a neutral plane.
#include <cmath>

#include <BRepAdaptor_Surface.hxx>
#include <BRepOffsetAPI_DraftAngle.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include "op_support.hxx"

namespace {

// Evaluates the face's surface normal at the middle of the edge's pcurve range. It is false when
// the edge has no pcurve on that face or the normal is undefined there; face orientation is
// ignored.
bool normal_on_edge(const TopoDS_Edge& e, const TopoDS_Face& f, gp_Dir& n) {
    Standard_Real a, b;
    Handle(Geom2d_Curve) pc = BRep_Tool::CurveOnSurface(e, f, a, b);
    if (pc.IsNull()) return false;
    gp_Pnt2d uv = pc->Value((a + b) / 2);
    Handle(Geom_Surface) s = BRep_Tool::Surface(f);
    GeomLProp_SLProps props(s, uv.X(), uv.Y(), 1, 1e-9);
    if (!props.IsNormalDefined()) return false;
    n = props.Normal();
    return true;
}

// True when the face meets a neighbour tangentially (a round or other smooth
// blend), which the draft cannot follow.
bool next_to_tangent_face(const TopoDS_Face& face, const TopTools_IndexedDataMapOfShapeListOfShape& edge_faces) {
    for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More(); ex.Next()) {
        const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
        // A seam joins the face to itself, and a degenerate edge has no length, so neither can
        // show a neighbour.
        if (BRep_Tool::Degenerated(e) || BRep_Tool::IsClosed(e, face)) continue;
        const TopTools_ListOfShape* faces = edge_faces.Seek(e);
        if (!faces) continue;
        for (const TopoDS_Shape& other : *faces) {
            if (other.IsSame(face)) continue;
            gp_Dir n1, n2;
            if (!normal_on_edge(e, face, n1) || !normal_on_edge(e, TopoDS::Face(other), n2)) continue;
            // IsParallel accepts opposite directions as well, so both convex and concave tangent
            // joins count, within 1e-3 rad.
            if (n1.IsParallel(n2, 1e-3)) return true;
        }
    }
    return false;
}

}  // namespace

// All faces must be live and belong to one live body, and angles within 1e-6 rad of 90° are
// rejected. Tangent neighbours are checked before the draft starts, so a refusal leaves the body
// untouched. The draft direction is the neutral plane's normal, and the result replaces the body's
// shape through a history of the draft.
outcome api_taper_faces(int nfaces, FACE* faces[], const SPAposition& point, const SPAunit_vector& normal,
                        double angle) {
    return run_op("api_taper_faces", [&] {
        if (nfaces <= 0 || !faces) op_fail(KERR_BAD_ARGUMENT, "no faces given");
        gp_Pnt p = to_pnt(point, "neutral plane point");
        gp_Dir n = to_dir(normal, "neutral plane normal");
        need_finite(angle, "angle");
        if (std::fabs(angle) >= M_PI / 2 - 1e-6) op_fail(KERR_BAD_ARGUMENT, "taper angle must lie below 90 degrees");
        BODY* body = nullptr;
        for (int i = 0; i < nfaces; ++i) {
            FACE* f = need_kind<FACE>(faces[i], entity_kind::face, "face");
            if (!f->body || !f->body->alive) op_fail(KERR_WRONG_TYPE, "face belongs to no body");
            if (body && f->body != body) op_fail(KERR_BAD_ARGUMENT, "faces of different bodies");
            body = f->body;
        }
        TopTools_IndexedDataMapOfShapeListOfShape edge_faces;
        // The map covers the whole body, so neighbours outside the chosen faces are found too.
        TopExp::MapShapesAndAncestors(body->shape, TopAbs_EDGE, TopAbs_FACE, edge_faces);
        for (int i = 0; i < nfaces; ++i)
            if (next_to_tangent_face(faces[i]->face, edge_faces))
                op_fail(KERR_TAPER, "a face to taper meets a tangent blend");
        BRepOffsetAPI_DraftAngle draft(body->shape);
        gp_Pln neutral(p, n);
        for (int i = 0; i < nfaces; ++i) {
            draft.Add(faces[i]->face, n, angle, neutral);
            // Every face is checked as it is added, so the first one that cannot be drafted stops
            // the operation.
            if (!draft.AddDone()) op_fail(KERR_TAPER, "the face cannot be tapered about this plane");
        }
        draft.Build();
        if (!draft.IsDone() || draft.Shape().IsNull()) op_fail(KERR_TAPER, "the taper could not be made");
        TopTools_ListOfShape args;
        args.Append(body->shape);
        // The history maps the old faces to their drafted images for body_replace_shape.
        Handle(BRepTools_History) hist = new BRepTools_History(args, draft);
        body_replace_shape(body, draft.Shape(), hist, false);
    });
}
