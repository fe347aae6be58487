// The conical lead-in and neck that start the pins pressed in from their
// start face: the lead-in narrows the neck over its first 7 mm.
#pragma once

#include "ModelParam.h"
#include "ShapeSteps.h"

// The lead-in narrows the neck's diameter by this over its 7 mm.
constexpr double kLeadInNarrowing = 2 * 7 * shape_steps::kPi / 18;

// The neck (d1 across, lEff long) must be longer than its lead-in, wider
// than the lead-in narrows and narrower than the body D, and the body needs
// a length L; otherwise false with why.
bool LeadInFits(const ModelParam& p, CString& why);
