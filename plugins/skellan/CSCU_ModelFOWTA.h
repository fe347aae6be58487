// Stepped screw with a hexagon socket in its head face.
#pragma once

#include "CSCU_Model.h"

class CSCU_ModelFOWTA : public CSCU_Model {
public:
    void Build(asm_model*& out) override;
};
