// Flanged sprue bushing, 40 x 10 flange with two (or, by series, four)
// counterbored bolt slots and the screws that hold it.
#pragma once

#include "SBALR_Model.h"

class CSBALR_ModelKEES : public CSBALR_Model {
public:
    void Build(asm_model*& out) override;
};
