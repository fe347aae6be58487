// Series GOLT: sleeve along x with a two-stage bore.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGOLT : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
