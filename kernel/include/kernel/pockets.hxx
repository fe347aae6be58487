// Pockets of prism tools. Subtracting a prism of coplanar planar faces (a
// sheet extruded by api_extrude_planar_faces, then moved only rigidly) whose
// side crosses one planar face of a one-shell solid and comes near no other
// face cuts its pockets directly, without the general Boolean: the same solid,
// far faster, the marking face's colour and handle kept as a Boolean keeps them.
#pragma once

// On by default; off makes every subtraction run the general Boolean (to
// compare the two, or to rule the direct cut out).
void api_set_direct_pockets(bool on);
bool api_direct_pockets();
// How many subtractions so far cut their pockets directly.
long api_direct_pocket_cuts();

// Off by default: a direct cut checks what it made by its own measures (every
// new edge bounds two faces; wrapped edges lie on their surfaces and on the
// exact outline within their tolerance), and a part that passed the full solid
// check before its pockets counts as passing it after them. On (tests): the
// standard shape checker also runs on every face a direct cut makes, and the
// finished part gets its own full check.
void api_set_full_pocket_checks(bool on);

class BODY;
class SPAposition;
// Cuts a prism of coplanar planar faces (swept square to the axis a-b, its
// sweep covering the whole half of the shell on one side of the axis and
// nothing of the other half) down to the shell between radius inner and
// outer about a-b, building the pieces straight from the profile's outline
// instead of intersecting: the same solid, far faster, and one that a later
// subtraction from a part's cylinder about the same axis cuts directly.
// Returns false, the prism untouched, where that does not apply (direct
// pockets off, no such prism, a profile reaching the axis's own plane or
// beyond the shell's ends); then intersect with the shell as usual.
bool api_wrap_prism_directly(BODY* prism, const SPAposition& a, const SPAposition& b, double outer,
                             double inner);
