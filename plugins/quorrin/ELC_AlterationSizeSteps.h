// Sizes of the alteration machining looked up from the part's dimensions.
// Each table compares the dimension with its listed values exactly.
#pragma once

// Tapped hole in the end face, from the bore d2: M4 8 deep for 8, M6 12 deep
// for 10, M10 15 deep for 20, else M12 18 deep.
struct EndTap {
    double thread;
    double depth;
};
EndTap EndTapFromBore(double d2);

// Thread of the tapped hole in the start face from the diameter D
// (8 -> M4 ... 50 -> M12); 0 when D is not a catalog diameter.
double StartTapFromDiameter(double D);

// Width across the spanner flats from the diameter D (8 -> 8 ... 50 -> 50);
// 0 when D is not a catalog diameter.
double SpannerWidthFromDiameter(double D);

// Pitch of the spiral oil groove from the length L: 10, 15, 20, 25 or 30 by
// the length's range, 10 outside (and between) the ranges.
double OilGroovePitch(double L);
