// The mold-opening controllers check their dimensions with the framework's
// checks: "Cannot build <series>: K=0 is not above 0, ...".
#pragma once

#include "DimensionChecks.h"

using MOC_Checks = DimensionChecks;
