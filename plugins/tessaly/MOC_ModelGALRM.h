// Series GALRM: plate 12 thick with two holes d at the pitch C.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGALRM : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
