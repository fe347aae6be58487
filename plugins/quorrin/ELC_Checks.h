// The dimension checks a builder makes before it builds: a part that cannot
// be made from its dimensions is refused with the reason.
#pragma once

#include <cmath>

#include "StdString.h"

// True when ok; otherwise false, with why filled from fmt and up to three values.
inline bool Holds(bool ok, CString& why, const wchar_t* fmt, double a = 0, double b = 0,
                  double c = 0) {
    if (!ok) why.Format(fmt, a, b, c);
    return ok;
}

// How far a tapped hole M, thread deep, reaches with its tap drill and point.
inline double TapReach(double M, double thread) {
    return thread + 2 + 0.85 * M / 2 * std::sqrt(3.0) / 3;
}
