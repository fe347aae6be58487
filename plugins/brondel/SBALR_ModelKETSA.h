// Flanged sprue bushing, 40 x 10 flange with two bolt slots and cap screws, conical inlet under the nozzle seat; tapered shank for some series.
#pragma once

#include "SBALR_Model.h"

class CSBALR_ModelKETSA : public CSBALR_Model {
public:
    void Build(asm_model*& out) override;
};
