// Series BITRO of the angular-pin plug-in.
#pragma once

#include "AP_Model.h"

class CAP_ModelBITRO : public CAP_Model {
public:
    void Build(asm_model*& out) override;
};
