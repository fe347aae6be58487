// Pockets cut without a Boolean: a prism tool (a text's glyphs extruded) that
// crosses one planar face of a solid and nothing else takes out exactly the
// profile swept from that face into the material. The marking face keeps its
// surface and wires and gets each profile face's outer wire as a hole, the
// profile's inner loops become island faces on the same surface, and the
// pocket walls and floors are the profile's own prisms turned inside out.
#include <algorithm>
#include <cmath>
#include <vector>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <TopLoc_Location.hxx>

#include "op_support.hxx"
#include "kernel/pockets.hxx"
#include "prism_profile.hxx"

namespace {

bool g_direct_pockets = true;
bool g_full_checks = false;
long g_direct_cuts = 0;

constexpr double kTouch = kPocketTouch;

Handle(Geom_Plane) plane_of(const TopoDS_Face& f) {
    return Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(f));
}

// The outward normal of a planar face of a solid.
gp_Dir outward_normal(const TopoDS_Face& f, const Handle(Geom_Plane)& pl) {
    gp_Dir n = pl->Axis().Direction();
    if (f.Orientation() == TopAbs_REVERSED) n.Reverse();
    return n;
}

// Every point lies on the face's surface and strictly inside the face.
bool face_holds(const TopoDS_Face& f, const Handle(Geom_Plane)& pl, const std::vector<gp_Pnt>& pts) {
    for (const gp_Pnt& p : pts) {
        GeomAPI_ProjectPointOnSurf pr(p, pl);
        if (!pr.IsDone() || pr.NbPoints() == 0 || pr.LowerDistance() > 1e-7) return false;
        double u, v;
        pr.LowerDistanceParameters(u, v);
        BRepClass_FaceClassifier fc(f, gp_Pnt2d(u, v), 1e-7);
        if (fc.State() != TopAbs_IN) return false;
    }
    return true;
}

}  // namespace

void api_set_direct_pockets(bool on) { g_direct_pockets = on; }
void api_set_full_pocket_checks(bool on) { g_full_checks = on; }
bool api_direct_pockets() { return g_direct_pockets; }
long api_direct_pocket_cuts() { return g_direct_cuts; }
TopoDS_Shape only_shell(const TopoDS_Shape& part) {
    if (part.IsNull() || part.ShapeType() != TopAbs_SOLID) return {};
    TopoDS_Iterator shells(part);
    if (!shells.More()) return {};
    const TopoDS_Shape shell = shells.Value();
    shells.Next();
    if (shells.More() || shell.ShapeType() != TopAbs_SHELL) return {};
    return shell;
}

void keep_check_through_pockets(BODY* blank, const TopoDS_Shape& solid,
                                const Handle(BRepTools_History)& history, BODY* tool) {
    // The part is checked while it has few faces: when it passes, and the
    // pockets' faces and edges passed their check, the solid with pockets
    // needs no second full check (the finished model's check is then free).
    const bool was_sound = !g_full_checks && api_check_solid(blank);
    body_replace_shape(blank, solid, history, false, {tool});
    if (was_sound) geometry_of(blank).checked = blank->shape;
    ++g_direct_cuts;
}

bool pocket_faces_apart(const std::vector<TopoDS_Face>& faces) {
    std::vector<Bnd_Box> boxes(faces.size());
    for (size_t i = 0; i < faces.size(); ++i) {
        BRepBndLib::Add(faces[i], boxes[i], false);
        boxes[i].Enlarge(kPocketTouch);
    }
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j) {
            if (boxes[i].IsOut(boxes[j])) continue;
            BRepExtrema_DistShapeShape d(faces[i], faces[j]);
            if (!d.IsDone() || d.Value() <= kPocketTouch) return false;
        }
    return true;
}

// Whether a face of the part keeps clear of every glyph's prism (the profile
// faces swept along `along`): only called for a face whose box meets the
// whole tool's box, which a slanted face beside the text often does.
bool clear_of_glyphs(const TopoDS_Face& f, const std::vector<TopoDS_Face>& profile, const gp_Vec& along) {
    Bnd_Box fb;
    BRepBndLib::Add(f, fb, false);
    fb.Enlarge(kTouch);
    for (const TopoDS_Face& g : profile) {
        BRepPrimAPI_MakePrism prism(g, along);
        if (!prism.IsDone()) return false;
        Bnd_Box gb;
        BRepBndLib::Add(prism.Shape(), gb, false);
        if (fb.IsOut(gb)) continue;
        BRepExtrema_DistShapeShape d(f, prism.Shape());
        if (!d.IsDone() || d.Value() <= kTouch) return false;
    }
    return true;
}

bool pockets_sound(const TopoDS_Shape& solid, const std::vector<TopoDS_Shape>& new_faces) {
    TopoDS_Compound c;
    BRep_Builder bb;
    bb.MakeCompound(c);
    for (const TopoDS_Shape& f : new_faces) bb.Add(c, f);
    if (g_full_checks && !BRepCheck_Analyzer(c).IsValid()) return false;
    TopTools_IndexedDataMapOfShapeListOfShape edge_faces;
    TopExp::MapShapesAndAncestors(solid, TopAbs_EDGE, TopAbs_FACE, edge_faces);
    for (int i = 1; i <= edge_faces.Extent(); ++i) {
        const TopoDS_Edge& e = TopoDS::Edge(edge_faces.FindKey(i));
        if (BRep_Tool::Degenerated(e)) continue;
        const TopTools_ListOfShape& fl = edge_faces(i);
        if (fl.Extent() == 1 && BRep_Tool::IsClosed(e, TopoDS::Face(fl.First()))) continue;
        if (fl.Extent() != 2) return false;
    }
    return true;
}


void move_profile(BODY* b, const gp_Trsf& t) {
    if (!geometry_of(b).profile) return;
    auto moved = std::make_shared<prism_profile>(*geometry_of(b).profile);
    moved->place = t * moved->place;
    geometry_of(b).profile = moved;
}

bool subtract_prism_directly(BODY* tool, BODY* blank) {
    if (!g_direct_pockets || !geometry_of(tool).profile) return false;
    if (geometry_of(tool).profile->wrapped) return subtract_wrapped_directly(tool, blank);
    const prism_profile& prof = *geometry_of(tool).profile;
    const TopoDS_Shape shell_in = only_shell(blank->shape);
    if (shell_in.IsNull()) return false;

    // The profile where the tool lies now, baked into fresh geometry.
    BRepBuilderAPI_Transform placed(prof.faces, prof.place, true);
    if (!placed.IsDone()) return false;
    const gp_Vec along = prof.along.Transformed(prof.place);
    const double length = along.Magnitude();
    if (length <= SPAresabs) return false;
    const gp_Dir dir(along);
    std::vector<TopoDS_Face> profile;
    for (TopExp_Explorer ex(placed.Shape(), TopAbs_FACE); ex.More(); ex.Next())
        profile.push_back(TopoDS::Face(ex.Current()));
    if (profile.empty()) return false;
    const Handle(Geom_Plane) base = plane_of(profile.front());
    if (base.IsNull()) return false;

    // Box of the whole tool in its own frame (where a text's box is tight):
    // nothing of the part but the marking face may come near it.
    const TopLoc_Location to_tool_frame(prof.place.Inverted());
    Bnd_Box tool_box;
    BRepBndLib::Add(prof.faces, tool_box, false);
    {
        gp_Trsf to_end;
        to_end.SetTranslation(prof.along);
        tool_box.Add(tool_box.Transformed(to_end));
    }
    tool_box.Enlarge(kTouch);

    // The marking face: planar, square to the sweep, its plane crossing the
    // prism's side strictly between the ends, and no other face near the tool.
    TopoDS_Face M;
    Handle(Geom_Plane) M_plane;
    double offset = 0;
    for (TopExp_Explorer ex(shell_in, TopAbs_FACE); ex.More(); ex.Next()) {
        const TopoDS_Face& f = TopoDS::Face(ex.Current());
        Bnd_Box fb;
        BRepBndLib::Add(f.Moved(to_tool_frame), fb, false);
        if (fb.IsOut(tool_box)) continue;
        Handle(Geom_Plane) pl = plane_of(f);
        const double t = pl.IsNull() ? 0 : gp_Vec(base->Location(), pl->Location()).Dot(dir);
        const bool crossing = !pl.IsNull() && pl->Axis().IsParallel(gp_Ax1(base->Location(), dir), 1e-9) &&
                              t > kTouch && t < length - kTouch;
        if (!M.IsNull() || !crossing) {
            // A second face, or one that is not a crossing plane, must keep clear of the glyphs.
            if (clear_of_glyphs(f, profile, along)) continue;
            return false;
        }
        M = f;
        M_plane = pl;
        offset = t;
    }
    if (M.IsNull() || !pocket_faces_apart(profile)) return false;

    // The profile moved onto the marking plane, every vertex inside the face
    // (no other face is near, so no edge of the face crosses the profile).
    gp_Trsf onto;
    onto.SetTranslation(gp_Vec(dir) * offset);
    BRepBuilderAPI_Transform on_face(placed.Shape(), onto, true);
    if (!on_face.IsDone()) return false;
    std::vector<TopoDS_Face> glyphs;
    std::vector<gp_Pnt> corners;
    for (TopExp_Explorer ex(on_face.Shape(), TopAbs_FACE); ex.More(); ex.Next())
        glyphs.push_back(TopoDS::Face(ex.Current()));
    for (TopExp_Explorer ex(on_face.Shape(), TopAbs_VERTEX); ex.More(); ex.Next())
        corners.push_back(BRep_Tool::Pnt(TopoDS::Vertex(ex.Current())));
    if (!face_holds(M, M_plane, corners)) return false;

    // Into the material: against the marking face's outward normal, as far as
    // the prism reaches on that side.
    const gp_Dir out = outward_normal(M, M_plane);
    const double deep = out.Dot(dir) < 0 ? length - offset : offset;
    const gp_Vec inward = gp_Vec(out) * -deep;

    BRep_Builder bb;
    const TopoDS_Face Mf = TopoDS::Face(M.Oriented(TopAbs_FORWARD));
    const gp_Dir surface_normal = M_plane->Axis().Direction();
    TopoDS_Face Mn = TopoDS::Face(Mf.EmptyCopied());
    for (TopoDS_Iterator it(Mf); it.More(); it.Next()) bb.Add(Mn, it.Value());
    std::vector<TopoDS_Face> islands;
    std::vector<TopoDS_Shape> pocket_faces;
    for (const TopoDS_Face& g0 : glyphs) {
        const TopoDS_Face g = TopoDS::Face(g0.Oriented(TopAbs_FORWARD));
        Handle(Geom_Plane) gp = plane_of(g);
        if (gp.IsNull()) return false;
        const bool same = gp->Axis().Direction().Dot(surface_normal) > 0;
        const TopoDS_Wire outer = BRepTools::OuterWire(g);
        for (TopoDS_Iterator it(g); it.More(); it.Next()) {
            const TopoDS_Wire w = TopoDS::Wire(it.Value());
            for (TopExp_Explorer e(w, TopAbs_EDGE); e.More(); e.Next())
                BRepLib::BuildPCurveForEdgeOnPlane(TopoDS::Edge(e.Current()), Mn);
            const TopoDS_Shape hole = same ? w.Reversed() : TopoDS_Shape(w);
            if (w.IsSame(outer)) {
                bb.Add(Mn, hole);
            } else {
                TopoDS_Face island = TopoDS::Face(Mf.EmptyCopied());
                bb.Add(island, hole);
                islands.push_back(island);
            }
        }
        BRepPrimAPI_MakePrism pocket(g, inward, false, true);
        if (!pocket.IsDone()) return false;
        for (TopExp_Explorer ex(pocket.Shape(), TopAbs_FACE); ex.More(); ex.Next())
            if (!ex.Current().IsSame(g)) pocket_faces.push_back(ex.Current().Reversed());
    }

    TopoDS_Shell shell;
    bb.MakeShell(shell);
    for (TopExp_Explorer ex(shell_in, TopAbs_FACE); ex.More(); ex.Next())
        if (!ex.Current().IsSame(M)) bb.Add(shell, ex.Current());
    std::vector<TopoDS_Shape> new_faces;
    new_faces.push_back(Mn.Oriented(M.Orientation()));
    for (const TopoDS_Face& island : islands) new_faces.push_back(island.Oriented(M.Orientation()));
    new_faces.insert(new_faces.end(), pocket_faces.begin(), pocket_faces.end());
    for (const TopoDS_Shape& f : new_faces) bb.Add(shell, f);
    shell.Closed(true);
    TopoDS_Solid solid;
    bb.MakeSolid(solid);
    bb.Add(solid, shell);
    if (!pockets_sound(solid, new_faces)) return false;

    // The marking face became the new one and the islands; walls and floors are new.
    Handle(BRepTools_History) history = new BRepTools_History();
    for (size_t i = 0; i < 1 + islands.size(); ++i) history->AddModified(M, new_faces[i]);
    for (size_t i = 1 + islands.size(); i < new_faces.size(); ++i) history->AddGenerated(M, new_faces[i]);
    keep_check_through_pockets(blank, solid, history, tool);
    return true;
}
