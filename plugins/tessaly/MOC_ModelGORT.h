// Series GORT: template part, one file.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGORT : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
