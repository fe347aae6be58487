// Series DURIN of the angular-pin plug-in.
#pragma once

#include "AP_Model.h"

class CAP_ModelDURIN : public CAP_Model {
public:
    void Build(asm_model*& out) override;
};
