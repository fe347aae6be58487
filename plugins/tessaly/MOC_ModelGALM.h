// Series GALM: plate 5 thick with two holes d at the pitch C.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGALM : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
