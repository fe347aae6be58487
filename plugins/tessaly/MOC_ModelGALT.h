// Series GALT: plate 6 thick with a hole d and a slot S long at the pitch C.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGALT : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
