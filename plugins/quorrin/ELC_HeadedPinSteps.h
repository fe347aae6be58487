// The headed pins: a head at the start face, a longer shank after it and a
// groove where the shank meets the head.
#pragma once

#include "ModelParam.h"
#include "StdString.h"

// The head (H across, head long) and the shank D to L must make a pin that
// takes its groove under the head (1 wide, 0.5 deep) and the 1 mm chamfer at
// its end; otherwise false with why.
bool HeadedPinFits(const ModelParam& p, double head, CString& why);
