// Series FUMAX: round bolt whose threaded end has a relief stage.
#pragma once

#include "MOC_Model.h"

class MOC_ModelFUMAX : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
