// The file names of the slide-core-unit template parts, made from the
// ordered part number and the series.
#pragma once

#include "ModelParam.h"

// The stem of the template part file named after the Order: the options
// "-SPC" and "-BPW" at its end taken off (4 characters each, at most twice),
// F-GRAUP read as GRAUP, and the series prefix of the G- and F- forms that
// share a file with their plain series dropped (2 characters).
CString FraskStem(const CString& order, const CString& type);

// The three parts of an assembled unit, A, B and C.
struct GuntemNames {
    CString a, b, c;
};
// The part names of the unit: the series code followed by the Order's first
// size, with "-A", "-B" and "-C"; a unit up to 3.9 degrees whose size is 20
// or 25 takes the first part "<series><size>-AB". Writes the unit's angle
// and height into the record as the series asks: RF-VORMUP lies flat at
// height 0, the F- series take their angle from A.
GuntemNames GuntemPartNames(ModelParam& rec);
