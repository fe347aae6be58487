// Series GORQT: template pin, one file per diameter D1 (16, 20, 25, 30),
// merged into one body and turned onto the x axis.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGORQT : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
