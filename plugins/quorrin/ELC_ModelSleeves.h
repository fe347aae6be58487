// Sleeves WIZET, WUSTRO, WAFIN: the bores and chamfer of the sleeve
// counterbored for a screw size (WAFIN).
#pragma once

// Counterbore D1 and bore d of the screw size M; false for a size not listed.
bool ScrewSleeveBores(double M, double& D1, double& d);
// Chamfer of the counterbored sleeve from its diameter: 0.5 up to 18, 0.8 from
// 20 to 50, 1 from 55 to 80, 1.5 from 100; between the listed ranges the size
// of the range below.
double ScrewSleeveChamfer(double D);
