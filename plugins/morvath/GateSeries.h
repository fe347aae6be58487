// What the gate-bushing builds read from the Type text and the shank size.
#pragma once

#include "StdString.h"

// The short-gate series (gate 0.6 long, front 3 long) whose tip cone is 30
// degrees instead of 60.
bool IsShortGateSeries(const CString& type);
// Included angle of the gate cone: 30 for the series sharing the first three
// letters of "BHES" or "BHWS", 20 for "BHGS", "BHJS", "BHGSZ", "BHJSZ",
// otherwise the catalog value k.
double GateConeAngle(const CString& type, double k);
// Series whose front starts at L - B (the tip reaches beyond L).
bool EndsWith2A(const CString& type);
// The stepped series with a straight gate (no widening) and the front at L - B.
bool IsStraightGateSeries(const CString& type);
// Chamfer at the head end of the front: 0.2 below a shank of 2.6, 0.3 up to
// 4.0001, 0.5 from there on.
double HeadChamferSize(double D);
