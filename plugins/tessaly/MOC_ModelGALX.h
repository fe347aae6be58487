// Series GALX: plate T thick with two holes D at the pitch C.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGALX : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
