// Series GALTX: plate T thick with a hole D and a slot S long at the pitch C.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGALTX : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
