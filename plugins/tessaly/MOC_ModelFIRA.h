// Series FIRA: template part, one file per size A (63, 100).
#pragma once

#include "MOC_Model.h"

class MOC_ModelFIRA : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
