// Flanged sprue bushing with a fixed 3.5 orifice under an R11 nozzle seat; flange H x T_ for the series that size it.
#pragma once

#include "SBALR_Model.h"

class CSBALR_ModelKEES_E : public CSBALR_Model {
public:
    void Build(asm_model*& out) override;
};
