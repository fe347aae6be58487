// The thread and chamfer of the support pillar with a tapped end hole.
#pragma once

// The end face's thread from the pillar's diameter, for "MC": 5 up to 14, 10
// from 16 to 20, 12 from 25 to 50, 16 from 55 to 80, 20 from 100; between the
// listed ranges the thread of the range below.
double PillarThread(double D);
// The chamfer from the diameter: 0.3 up to 18, 0.5 from 20 to 50, 0.8 from 55
// to 80, 1.2 from 100; between the listed ranges the size of the range below.
double PillarChamfer(double D);
