// Sleeves with two bores: counterbored at the far end, stepped by t1, and
// counterbored for a screw size.
#pragma once

#include "ELC_Model.h"

class ELC_ModelWIZET : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWUSTRO : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWAFIN : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

// Counterbore D1 and bore d of the screw size M; false for a size not listed.
bool ScrewSleeveBores(double M, double& D1, double& d);
// Chamfer of the counterbored sleeve from its diameter: 0.5 up to 18, 0.8 from
// 20 to 50, 1 from 55 to 80, 1.5 from 100; between the listed ranges the size
// of the range below.
double ScrewSleeveChamfer(double D);
