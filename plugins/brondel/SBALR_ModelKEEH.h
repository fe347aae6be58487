// Small sprue bushing with a 20 wide head and no bolts.
#pragma once

#include "SBALR_Model.h"

class CSBALR_ModelKEEH : public CSBALR_Model {
public:
    void Build(asm_model*& out) override;
};
