// Inside the layer: what a prism body remembers of how it was made, so that
// subtracting it from a solid can cut the pockets directly.
#pragma once

#include <memory>
#include <vector>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "entity_impl.hxx"

// The prism is the profile faces (coplanar planar faces) swept along `along`,
// then placed by `place` (rigid motions compose into this one transform).
//
// A wrapped prism is such a prism cut down to a shell about an axis: what of
// it lies between radius `inner` and `outer`. Then `faces` lie in the plane
// z = 0 of their own frame, the axis is that frame's x axis, the prism swept
// along z covered the whole shell's half on the -z side (and nothing of the
// other half), and `place` takes the frame to where the body lies now.
struct prism_profile {
    TopoDS_Shape faces;  // compound of the profile faces, before placing
    gp_Vec along;        // sweep vector, before placing
    gp_Trsf place;
    bool wrapped = false;
    double outer = 0, inner = 0;
};

// The body's profile moved by a rigid motion (no profile stays none).
void move_profile(BODY* b, const gp_Trsf& t);

// Subtracts tool from blank without a Boolean when the tool is a prism whose
// side crosses exactly one planar face of the blank and comes near no other
// face: the pockets are built from the profile and the marking face is
// rebuilt around them. Returns false (blank untouched) when that does not
// apply; the caller then runs the Boolean.
bool subtract_prism_directly(BODY* tool, BODY* blank);

// The same for a wrapped prism and the blank's cylindrical face about its axis.
bool subtract_wrapped_directly(BODY* tool, BODY* blank);

// Shared checks of the direct cuts.
// The shell of a solid of one shell; null for anything else.
TopoDS_Shape only_shell(const TopoDS_Shape& part);
// Distance below which two shapes count as touching.
constexpr double kPocketTouch = 1e-4;
// Profile faces that touch or overlap one another cannot be pocketed one by one.
bool pocket_faces_apart(const std::vector<TopoDS_Face>& faces);
// On the whole shell: every edge bounds exactly two face uses (seams and
// degenerate edges aside); with full checks on, the standard check of the new
// faces too.
bool pockets_sound(const TopoDS_Shape& solid, const std::vector<TopoDS_Shape>& new_faces);
// Puts the solid with its pockets in place of the blank's shape (the tool's
// handles and colours go to the blank) and counts the cut; a blank that had
// passed the full solid check counts as passing it still.
void keep_check_through_pockets(BODY* blank, const TopoDS_Shape& solid,
                                const opencascade::handle<BRepTools_History>& history, BODY* tool);
