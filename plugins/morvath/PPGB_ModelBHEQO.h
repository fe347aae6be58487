// Plain gate bushing: a cylinder H by L with the flow path.
#pragma once

#include "PPGB_Model.h"

class CPPGB_ModelBHEQO : public CPPGB_Model {
public:
    void Build(asm_model*& out) override;
};
