// Series GIBU: template part, one file per height H (11.7, 14.6).
#pragma once

#include "MOC_Model.h"

class MOC_ModelGIBU : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
