// Profile steps the sprue-bushing operations share: planar sheets, turned and
// swept solids, and the turn of the z axis onto a direction.
#pragma once

#include <cmath>
#include <vector>

#include "EntityRef.h"
#include "kernel/kernel.hxx"

namespace sbalr {

// Closed polygon through the points (the first not repeated), covered into a
// planar sheet body; null when the kernel refuses it. Consecutive repeated
// points are dropped.
BODY* PlanarSheet(const std::vector<SPAposition>& points);
// Solid made by turning a closed profile in the half plane x = 0, y >= 0
// (points as (y, z) pairs) a full turn about the z axis; null on failure.
// Kernel failures are handed back in failure.
BODY* RevolveAboutZ(const std::vector<std::pair<double, double>>& yz, outcome* failure = nullptr);
// Prism of the sheet swept along v; null on failure.
BODY* SweepSheet(BODY* sheet, const SPAvector& v);
// The rotation taking +z onto v (identity for a zero v).
SPAtransf TurnZOnto(const SPAvector& v);

}  // namespace sbalr
