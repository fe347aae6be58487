// Turned shapes made from one outline: a closed run of straight and circular
// pieces in a plane through the axis, turned a full turn about that axis. A
// round drawn into the outline exists even where the kernel could not blend
// the finished edge (a round as high as the face it runs out on).
#pragma once

#include <vector>

#include "kernel/kernel.hxx"

// One corner of the outline. The piece from the previous corner to this one
// is straight, or, with arc set, a circular arc about centre of less than a
// half turn (both ends equally far from the centre).
struct OutlineCorner {
    SPAposition at;
    bool arc = false;
    SPAposition centre;
};

inline OutlineCorner LineTo(const SPAposition& at) { return {at, false, SPAposition()}; }
inline OutlineCorner ArcTo(const SPAposition& at, const SPAposition& centre) {
    return {at, true, centre};
}

// The solid made by turning the closed outline (the last corner joins the
// first with a straight piece) a full turn about the axis through root along
// axis. A corner repeating the one before it is left out. The outline must lie
// on one side of the axis. On failure nothing is
// made, body stays null and the kernel's reason is returned.
outcome RevolveOutline(const std::vector<OutlineCorner>& outline, const SPAposition& root,
                       const SPAvector& axis, BODY*& body);
