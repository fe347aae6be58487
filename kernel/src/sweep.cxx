// Sweeps: along a path (moving frame), along a distance or vector, and
// revolutions. The profile is never changed; the result is a new body.
#include <cmath>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

#include "op_support.hxx"

namespace {

// What a profile holds: faces (with their holes) or loose wires.
struct profile_parts {
    std::vector<TopoDS_Face> faces;
    std::vector<TopoDS_Wire> wires;
};

// An edge profile becomes a one-edge wire straight away, before the emptiness check. Any other
// profile gives all its faces, then every wire that lies in no face, and, when there are neither,
// one wire chained from all its edges; that last step fails with KERR_WRONG_TYPE when the edges do
// not connect.
profile_parts profile_of(ENTITY* profile) {
    profile_parts p;
    TopoDS_Shape s = entity_shape(profile, "profile");
    if (profile->kind == entity_kind::edge) {
        p.wires.push_back(BRepBuilderAPI_MakeWire(TopoDS::Edge(s)));
        return p;
    }
    if (shape_is_empty(s)) op_fail(KERR_BAD_ARGUMENT, "profile is empty");
    for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next()) p.faces.push_back(TopoDS::Face(ex.Current()));
    // The third explorer argument skips wires met inside a face, so the boundary of a collected
    // face is not collected again as a loose wire.
    for (TopExp_Explorer ex(s, TopAbs_WIRE, TopAbs_FACE); ex.More(); ex.Next())
        p.wires.push_back(TopoDS::Wire(ex.Current()));
    if (p.faces.empty() && p.wires.empty()) {
        BRepBuilderAPI_MakeWire mk;
        for (TopExp_Explorer ex(s, TopAbs_EDGE); ex.More(); ex.Next()) mk.Add(TopoDS::Edge(ex.Current()));
        if (!mk.IsDone()) op_fail(KERR_WRONG_TYPE, "profile has no face or wire");
        p.wires.push_back(mk.Wire());
    }
    return p;
}

// A single shape is returned as it is, with no compound around it; finish rejects an empty list
// before this is reached.
TopoDS_Shape compound_of(const std::vector<TopoDS_Shape>& shapes) {
    if (shapes.size() == 1) return shapes[0];
    TopoDS_Compound c;
    BRep_Builder bb;
    bb.MakeCompound(c);
    for (const TopoDS_Shape& s : shapes) bb.Add(c, s);
    return c;
}

// A closed planar wire becomes a face when a solid is wanted.
void close_wires(profile_parts& p, bool solid) {
    // With solid false nothing changes, so closed wires sweep to shells. The true argument to
    // MakeFace asks for a planar face, so a closed but non-planar wire stays among the wires and
    // is swept open. p.wires keeps only the wires left over.
    if (!solid) return;
    std::vector<TopoDS_Wire> open;
    for (const TopoDS_Wire& w : p.wires) {
        if (BRep_Tool::IsClosed(w)) {
            BRepBuilderAPI_MakeFace mk(w, true);
            if (mk.IsDone()) {
                p.faces.push_back(mk.Face());
                continue;
            }
        }
        open.push_back(w);
    }
    p.wires = open;
}

void check_options(const sweep_options* opts) {
    // A null opts passes; the draft angle is the only option checked, against SPAresnor.
    if (opts && std::fabs(opts->draft_angle()) > SPAresnor)
        op_fail(KERR_SWEEP, "sweeps with a draft angle are not supported");
}

// An edge gives a one-edge wire. A body with exactly one wire gives that wire; with none or
// several, all its edges are chained into one wire, which fails when they do not connect. Any
// other kind fails.
TopoDS_Wire path_wire(ENTITY* path) {
    TopoDS_Shape s = entity_shape(path, "path");
    if (path->kind == entity_kind::edge) return BRepBuilderAPI_MakeWire(TopoDS::Edge(s));
    if (path->kind != entity_kind::body) op_fail(KERR_WRONG_TYPE, "path must be an edge or a wire body");
    TopoDS_Wire found;
    int n = 0;
    for (TopExp_Explorer ex(s, TopAbs_WIRE); ex.More(); ex.Next()) {
        found = TopoDS::Wire(ex.Current());
        ++n;
    }
    if (n == 1) return found;
    BRepBuilderAPI_MakeWire mk;
    for (TopExp_Explorer ex(s, TopAbs_EDGE); ex.More(); ex.Next()) mk.Add(TopoDS::Edge(ex.Current()));
    if (!mk.IsDone()) op_fail(KERR_SWEEP, "path edges do not form one wire");
    return mk.Wire();
}

TopoDS_Shape pipe(const TopoDS_Wire& spine, const TopoDS_Wire& section, bool solid, bool rigid) {
    BRepOffsetAPI_MakePipeShell mk(spine);
    // Rigid mode uses a fixed trihedron, so the section keeps its orientation along the spine;
    // otherwise the Frenet frame turns it with the path's curvature.
    if (rigid) {
        mk.SetMode(gp_Ax2());
    } else {
        mk.SetMode(true);  // Frenet
    }
    mk.Add(section, false, false);
    mk.Build();
    if (!mk.IsDone()) op_fail(KERR_SWEEP, "the profile could not be swept along the path");
    // An open section stays a shell even when a solid is asked for.
    if (solid && BRep_Tool::IsClosed(section)) {
        if (!mk.MakeSolid()) op_fail(KERR_SWEEP, "the swept profile does not close to a solid");
    }
    return mk.Shape();
}

BODY* finish(const std::vector<TopoDS_Shape>& pieces) {
    if (pieces.empty()) op_fail(KERR_SWEEP, "nothing was swept");
    return make_body(compound_of(pieces));
}

}  // namespace

// A null opts means solid and not rigid. Each face sweeps its outer wire; for a solid its inner
// wires are swept as solids too and cut from it, while for a non-solid sweep the holes are dropped
// and only the outer wire is swept. Loose wires give open sweeps, and all pieces end up in one
// body.
outcome api_sweep_with_options(ENTITY* profile, ENTITY* path, const sweep_options* opts, BODY*& new_body) {
    return run_op("api_sweep_with_options", [&] {
        check_options(opts);
        const bool solid = !opts || opts->solid();
        const bool rigid = opts && opts->rigid();
        profile_parts p = profile_of(profile);
        TopoDS_Wire spine = path_wire(path);
        close_wires(p, solid);
        std::vector<TopoDS_Shape> pieces;
        for (const TopoDS_Face& f : p.faces) {
            TopoDS_Wire outer = BRepTools::OuterWire(f);
            TopoDS_Shape body = pipe(spine, outer, solid, rigid);
            if (solid) {
                TopTools_ListOfShape holes;
                for (TopExp_Explorer ex(f, TopAbs_WIRE); ex.More(); ex.Next())
                    if (!ex.Current().IsSame(outer)) holes.Append(pipe(spine, TopoDS::Wire(ex.Current()), true, rigid));
                if (!holes.IsEmpty()) {
                    BRepAlgoAPI_Cut cut;
                    TopTools_ListOfShape args;
                    args.Append(body);
                    cut.SetArguments(args);
                    cut.SetTools(holes);
                    // Non-destructive mode leaves the swept body and the hole sweeps as they were.
                    cut.SetNonDestructive(true);
                    cut.Build();
                    if (cut.HasErrors()) op_fail(KERR_SWEEP, "the holes of the profile could not be swept");
                    body = cut.Shape();
                }
            }
            pieces.push_back(body);
        }
        // These wires are the open ones when solid is set, or all wires otherwise.
        for (const TopoDS_Wire& w : p.wires) pieces.push_back(pipe(spine, w, false, rigid));
        new_body = finish(pieces);
    });
}

namespace {

// Only the first face, or failing that the first wire, sets the direction for the whole profile.
// profile_of leaves at least one face or wire and close_wires only turns wires into faces, so with
// no faces at(0) finds a wire. A face's normal follows the face's orientation; a wire's normal is
// whatever side FindSurface gives.
gp_Dir profile_normal(const profile_parts& p) {
    if (!p.faces.empty()) {
        BRepLib_FindSurface fs(p.faces[0], SPAresabs, true);
        Handle(Geom_Plane) pl = fs.Found() ? Handle(Geom_Plane)::DownCast(fs.Surface()) : nullptr;
        if (pl.IsNull()) op_fail(KERR_SWEEP, "profile is not planar");
        gp_Dir n = pl->Axis().Direction();
        // BRepLib_FindSurface gives the surface of the face itself when there is one.
        if (p.faces[0].Orientation() == TopAbs_REVERSED) n.Reverse();
        return n;
    }
    BRepLib_FindSurface fs(p.wires.at(0), SPAresabs, true);
    Handle(Geom_Plane) pl = fs.Found() ? Handle(Geom_Plane)::DownCast(fs.Surface()) : nullptr;
    if (pl.IsNull()) op_fail(KERR_SWEEP, "profile is not planar");
    return pl->Axis().Direction();
}

// A face gives a solid prism and a wire gives a shell, whatever solid is.
BODY* extrude(profile_parts& p, const gp_Vec& v, bool solid) {
    std::vector<TopoDS_Shape> pieces;
    for (const TopoDS_Face& f : p.faces) pieces.push_back(BRepPrimAPI_MakePrism(f, v).Shape());
    for (const TopoDS_Wire& w : p.wires) pieces.push_back(BRepPrimAPI_MakePrism(w, v).Shape());
    (void)solid;
    return finish(pieces);
}

}  // namespace

// The sign of distance picks the side: with a normal of (0, 0, 1), a distance of -5 gives the
// vector (0, 0, -5).
outcome api_sweep_with_options(ENTITY* profile, double distance, const sweep_options* opts, BODY*& new_body) {
    return run_op("api_sweep_with_options", [&] {
        check_options(opts);
        need_size(distance, "distance");
        if (std::fabs(distance) <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, "sweep distance is zero");
        const bool solid = !opts || opts->solid();
        profile_parts p = profile_of(profile);
        close_wires(p, solid);
        gp_Dir n = profile_normal(p);
        new_body = extrude(p, gp_Vec(n) * distance, solid);
    });
}

// The vector is used as given, so here the profile need not be planar.
outcome api_sweep_with_options(ENTITY* profile, const SPAvector& vec, const sweep_options* opts, BODY*& new_body) {
    return run_op("api_sweep_with_options", [&] {
        check_options(opts);
        gp_Vec v = to_vec(vec, "sweep vector");
        if (v.Magnitude() <= SPAresabs) op_fail(KERR_BAD_ARGUMENT, "sweep vector is a zero vector");
        const bool solid = !opts || opts->solid();
        profile_parts p = profile_of(profile);
        close_wires(p, solid);
        new_body = extrude(p, v, solid);
    });
}

// A null opts gives angle 0, which becomes a full turn.
outcome api_sweep_with_options(ENTITY* profile, const SPAposition& root, const SPAvector& axis,
                               const sweep_options* opts, BODY*& new_body) {
    return run_op("api_sweep_with_options", [&] {
        check_options(opts);
        gp_Ax1 ax(to_pnt(root, "axis root"), to_dir(axis, "axis"));
        double angle = opts ? opts->sweep_angle() : 0;
        need_finite(angle, "sweep angle");
        // Example: 7 rad becomes 2π, while -1 rad stays -1 and revolves the other way.
        if (std::fabs(angle) <= SPAresnor || std::fabs(angle) >= 2 * M_PI) angle = 2 * M_PI;
        const bool solid = !opts || opts->solid();
        profile_parts p = profile_of(profile);
        close_wires(p, solid);
        std::vector<TopoDS_Shape> pieces;
        for (const TopoDS_Face& f : p.faces) {
            BRepPrimAPI_MakeRevol mk(f, ax, angle);
            if (!mk.IsDone()) op_fail(KERR_SWEEP, "the profile could not be revolved");
            pieces.push_back(mk.Shape());
        }
        for (const TopoDS_Wire& w : p.wires) {
            BRepPrimAPI_MakeRevol mk(w, ax, angle);
            if (!mk.IsDone()) op_fail(KERR_SWEEP, "the profile could not be revolved");
            pieces.push_back(mk.Shape());
        }
        new_body = finish(pieces);
    });
}
