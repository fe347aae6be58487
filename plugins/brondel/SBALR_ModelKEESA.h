// Flanged sprue bushing, 40 x 10 flange with two bolt slots and cap screws, conical inlet and a sprue straight down to the inlet.
#pragma once

#include "SBALR_Model.h"

class CSBALR_ModelKEESA : public CSBALR_Model {
public:
    void Build(asm_model*& out) override;
};
