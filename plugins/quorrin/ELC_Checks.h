// The dimension checks a builder makes before it builds: a part that cannot
// be made from its dimensions is refused with the reason.
#pragma once

#include "StdString.h"

// True when ok; otherwise false, with why filled from fmt and up to three values.
inline bool Holds(bool ok, CString& why, const wchar_t* fmt, double a = 0, double b = 0,
                  double c = 0) {
    if (!ok) why.Format(fmt, a, b, c);
    return ok;
}
