// Series FYR: ring on the z axis.
#pragma once

#include "MOC_Model.h"

class MOC_ModelFYR : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
