// Template gate-bushing set, read by its part number and marked on one of its bodies.
#pragma once

#include "PPGB_Model.h"

class CPPGB_ModelDZHFS : public CPPGB_Model {
public:
    void Build(asm_model*& out) override;
};
