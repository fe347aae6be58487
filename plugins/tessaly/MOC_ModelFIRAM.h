// Series FIRAM: template part, one file per size A (36, 52).
#pragma once

#include "MOC_Model.h"

class MOC_ModelFIRAM : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
