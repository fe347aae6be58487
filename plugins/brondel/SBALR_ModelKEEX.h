// Flanged sprue bushing, 30 x 8 flange with 10 wide counterbores on a 22 circle and cap screws.
#pragma once

#include "SBALR_Model.h"

class CSBALR_ModelKEEX : public CSBALR_Model {
public:
    void Build(asm_model*& out) override;
};
