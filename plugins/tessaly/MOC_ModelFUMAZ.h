// Series FUMAZ: two-stage round bolt with a hexagon socket and a tapped hole in its end.
#pragma once

#include "MOC_Model.h"

class MOC_ModelFUMAZ : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
