// Series GESK: three-stage round bolt with a hexagon socket in its head.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGESK : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
