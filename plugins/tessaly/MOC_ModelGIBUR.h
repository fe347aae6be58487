// Series GIBUR: template part merged into one body, one file per size A (38, 46.5).
#pragma once

#include "MOC_Model.h"

class MOC_ModelGIBUR : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
