// Sheets: covering wires, free plane faces, extruding planar faces.
#include <cmath>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools_History.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include "op_support.hxx"
#include "prism_profile.hxx"

namespace {

// A single shape is returned as it is, with no compound around it; an empty vector gives an empty
// compound.
TopoDS_Shape compound_of(const std::vector<TopoDS_Shape>& shapes) {
    if (shapes.size() == 1) return shapes[0];
    TopoDS_Compound c;
    BRep_Builder bb;
    bb.MakeCompound(c);
    for (const TopoDS_Shape& s : shapes) bb.Add(c, s);
    return c;
}

// The plane normal of a planar face, pointing with the face's orientation.
bool face_plane_normal(const TopoDS_Face& f, gp_Dir& n) {
    Handle(Geom_Plane) pl = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(f));
    if (pl.IsNull()) {
        // A face whose surface is not stored as a plane can still be planar: FindSurface with
        // OnlyPlane true fits a plane through its edges within SPAresabs, and fails for curved
        // faces.
        BRepLib_FindSurface fs(f, SPAresabs, true);
        if (!fs.Found()) return false;
        pl = Handle(Geom_Plane)::DownCast(fs.Surface());
        if (pl.IsNull()) return false;
    }
    n = pl->Axis().Direction();
    // A reversed face's normal points against its plane's axis.
    if (f.Orientation() == TopAbs_REVERSED) n.Reverse();
    return true;
}

}  // namespace

outcome api_cover_wires(BODY* wire_body, ENTITY_LIST& new_faces) {
    return run_op("api_cover_wires", [&] {
        BODY* b = need_nonempty_body(wire_body, "wire body");
        std::vector<TopoDS_Shape> faces;
        // Avoiding faces means only wires that do not yet bound a face are covered.
        for (TopExp_Explorer ex(b->shape, TopAbs_WIRE, TopAbs_FACE); ex.More(); ex.Next()) {
            const TopoDS_Wire& w = TopoDS::Wire(ex.Current());
            // One open wire fails the whole call and leaves the body unchanged.
            if (!BRep_Tool::IsClosed(w)) op_fail(KERR_GEOMETRY, "a wire is not closed");
            // OnlyPlane true makes a non-planar wire fail instead of getting a curved face.
            BRepBuilderAPI_MakeFace mk(w, true);
            if (!mk.IsDone()) op_fail(KERR_GEOMETRY, "a wire is not planar");
            faces.push_back(mk.Face());
        }
        // Faces already in the body stay.
        for (TopExp_Explorer ex(b->shape, TopAbs_FACE); ex.More(); ex.Next()) faces.push_back(ex.Current());
        if (faces.empty()) op_fail(KERR_GEOMETRY, "no closed wire to cover");
        // No history is passed, so faces are not traced from the old shape to the new one.
        body_replace_shape(b, compound_of(faces), nullptr, false);
        // new_faces receives every face of the body, including those that were there before.
        for (TopExp_Explorer ex(b->shape, TopAbs_FACE); ex.More(); ex.Next())
            new_faces.add(face_handle(b, TopoDS::Face(ex.Current())));
    });
}

outcome api_face_plane(const SPAposition& p, double width, double height, const SPAvector* normal, FACE*& face) {
    return run_op("api_face_plane", [&] {
        gp_Pnt o = to_pnt(p, "corner");
        need_positive(width, "width");
        need_positive(height, "height");
        gp_Dir n = normal ? to_dir(*normal, "normal") : gp::DZ();
        // u: the global axis least aligned with n, made square to n.
        const gp_Dir axes[3] = {gp::DX(), gp::DY(), gp::DZ()};
        // The axis least aligned with n is chosen, and an earlier axis wins unless a later one is
        // smaller by more than 1e-12. For n = Z, X and Y tie at 0, so X is kept, u = X and the
        // plane's y direction is Z×X = Y.
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(n.Dot(axes[i])) < std::fabs(n.Dot(axes[best])) - 1e-12) best = i;
        gp_Vec u = gp_Vec(axes[best]) - gp_Vec(n) * n.Dot(axes[best]);
        gp_Pln pln(gp_Ax3(o, n, gp_Dir(u)));
        // The rectangle spans [0,width] along u and [0,height] along the plane's y direction,
        // starting at the corner.
        BRepBuilderAPI_MakeFace mk(pln, 0, width, 0, height);
        if (!mk.IsDone()) op_fail(KERR_GEOMETRY, "the face could not be made");
        BODY* sheet = make_body(mk.Face());
        face = face_handle(sheet, mk.Face());
    });
}

outcome api_extrude_planar_faces(BODY* body, double distance) {
    return run_op("api_extrude_planar_faces", [&] {
        BODY* b = need_nonempty_body(body, "sheet body");
        need_positive(distance, "distance");
        std::vector<TopoDS_Shape> solids;
        std::vector<TopoDS_Shape> profile_faces;
        bool coplanar = true;
        gp_Pln first_plane;
        gp_Vec first_vec;
        Handle(BRepTools_History) hist = new BRepTools_History();
        bool shared_edges = false;
        TopTools_IndexedDataMapOfShapeListOfShape edge_faces;
        // Any edge used by more than one face marks the sheet as connected, so the prisms are
        // fused later.
        TopExp::MapShapesAndAncestors(b->shape, TopAbs_EDGE, TopAbs_FACE, edge_faces);
        for (int i = 1; i <= edge_faces.Extent(); ++i)
            if (edge_faces(i).Extent() > 1) shared_edges = true;
        int nfaces = 0;
        for (TopExp_Explorer ex(b->shape, TopAbs_FACE); ex.More(); ex.Next()) {
            const TopoDS_Face& f = TopoDS::Face(ex.Current());
            gp_Dir n;
            if (!face_plane_normal(f, n)) op_fail(KERR_GEOMETRY, "a face is not planar");
            // Extrude towards the side where the normal's largest component is positive.
            double comps[3] = {n.X(), n.Y(), n.Z()};
            int k = 0;
            for (int i = 1; i < 3; ++i)
                if (std::fabs(comps[i]) > std::fabs(comps[k]) + 1e-12) k = i;
            if (comps[k] < 0) n.Reverse();
            BRepPrimAPI_MakePrism mk(f, gp_Vec(n) * distance);
            if (!mk.IsDone()) op_fail(KERR_GEOMETRY, "a face could not be extruded");
            // The prism stays a plain profile sweep when every face lies in one
            // plane and goes the same way.
            Handle(Geom_Plane) pl = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(f));
            if (pl.IsNull()) {
                coplanar = false;
            } else if (nfaces == 0) {
                first_plane = pl->Pln();
                first_vec = gp_Vec(n) * distance;
            } else if (!first_plane.Axis().IsParallel(pl->Axis(), 1e-12) ||
                       first_plane.Distance(pl->Location()) > 1e-9 ||
                       !gp_Vec(n).IsParallel(first_vec, 1e-12) || gp_Vec(n).Dot(first_vec) < 0) {
                coplanar = false;
            }
            profile_faces.push_back(f);
            solids.push_back(mk.Shape());
            // Each prism's record of generated shapes is merged, so the new side and cap faces can
            // be traced to the profile faces and edges.
            hist->Merge(TopTools_ListOfShape(), mk);
            ++nfaces;
        }
        if (nfaces == 0) op_fail(KERR_WRONG_TYPE, "the body has no faces to extrude");
        TopoDS_Shape result = compound_of(solids);
        if (shared_edges && solids.size() > 1) {
            // Faces that share edges become one solid.
            BRepAlgoAPI_Fuse fuse;
            TopTools_ListOfShape args, tools;
            args.Append(solids[0]);
            for (size_t i = 1; i < solids.size(); ++i) tools.Append(solids[i]);
            fuse.SetArguments(args);
            fuse.SetTools(tools);
            // The fuse leaves its inputs unmodified.
            fuse.SetNonDestructive(true);
            fuse.Build();
            if (fuse.HasErrors()) op_fail(KERR_GEOMETRY, "the extruded faces could not be joined");
            hist->Merge(fuse.History());
            result = fuse.Shape();
        }
        body_replace_shape(b, result, hist, shared_edges);
        // A profile is recorded only for an unfused sweep of coplanar faces in one direction, and
        // place keeps its identity default.
        if (coplanar && !shared_edges) {
            auto profile = std::make_shared<prism_profile>();
            profile->faces = compound_of(profile_faces);
            profile->along = first_vec;
            geometry_of(b).profile = profile;
        }
    });
}
