// Headed gate bushing: a head of diameter H up to the front, the front tip, the flow path to the gate.
#pragma once

#include "PPGB_Model.h"

class CPPGB_ModelBHGQ : public CPPGB_Model {
public:
    void Build(asm_model*& out) override;
};
