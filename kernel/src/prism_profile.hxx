// Inside the layer: what a prism body remembers of how it was made, so that
// subtracting it from a solid can cut the pockets directly.
#pragma once

#include <memory>

#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "entity_impl.hxx"

// The prism is the profile faces (coplanar planar faces) swept along `along`,
// then placed by `place` (rigid motions compose into this one transform).
struct prism_profile {
    TopoDS_Shape faces;  // compound of the profile faces, before placing
    gp_Vec along;        // sweep vector, before placing
    gp_Trsf place;
};

// The body's profile moved by a rigid motion (no profile stays none).
void move_profile(BODY* b, const gp_Trsf& t);

// Subtracts tool from blank without a Boolean when the tool is a prism whose
// side crosses exactly one planar face of the blank and comes near no other
// face: the pockets are built from the profile and the marking face is
// rebuilt around them. Returns false (blank untouched) when that does not
// apply; the caller then runs the Boolean.
bool subtract_prism_directly(BODY* tool, BODY* blank);
