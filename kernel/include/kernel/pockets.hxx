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
