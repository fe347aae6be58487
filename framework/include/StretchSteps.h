// Lengthening and shortening a body along the z axis: the stretches the
// template builders use to bring a short template to the ordered stroke or
// length. Every one works on copies: on success body names the new body (the
// old one is deleted); on failure (bad sizes, a refused Boolean) the body is
// left as it was and false is returned.
#pragma once

#include "kernel/kernel.hxx"

namespace shape_steps {

// Lengthens body by b at the plane z = z0: what lies above z0 moves up by b,
// and the gap is filled with the section just below z0. The fill is the
// prism of that section (the section of the slab of thickness c just below
// z0, swept up by b), the same as the slab of thickness c doubled until it
// covers b and cut there, which is what is made where no prism can be swept
// (the slab doubled at least `doublings` times: twelve for the 4095·c of the
// described fill, eleven for 2047·c). The whole length b is always inserted
// and the body never comes out in two pieces. b = 0 gives the body
// unchanged; a negative b moves the upper part down into the lower one (the
// body is that much shorter). False for a c not above 0 or sizes that are
// not finite.
bool StretchAlongZ(BODY*& body, double z0, double b, double c, int doublings);

// Lengthens only the core of diameter d about the z axis by b at z = z0:
// the core above z0 moves up by b over the core section just below z0 (its
// prism, or the core slab of thickness c doubled, as StretchAlongZ);
// material outside the core keeps its place and length. False for b
// negative, c or d not above 0, or sizes that are not finite.
bool StretchCoreAlongZ(BODY*& body, double z0, double b, double c, double d, int doublings);

// Takes the length b out of body at z0 by moving one side of it against the
// other, the radii c and d (about the z axis) deciding what moves. Two copies:
//   flag 1: the first loses what lies within radius c above z0 - b and, when
//     d < c, the ring between d and c below z0; the second loses the core of
//     radius d below z0; the first moves up by b onto the second;
//   flag 0: the first loses the core of radius d below z0 + b and, when
//     d > c, the ring between c and d above z0; the second loses what lies
//     within radius c above z0; the first moves down by b onto the second.
// With both radii larger than the body the length b just below (flag 1) or
// just above (flag 0) z0 is taken out. b = 0 leaves the body as it is. False
// for b negative, a radius not above 0, or sizes that are not finite.
bool ShiftCoreAlongZ(BODY*& body, double z0, double b, int flag, double c, double d);

}  // namespace shape_steps
