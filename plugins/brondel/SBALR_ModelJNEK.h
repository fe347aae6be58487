// Locating rings of several series, chosen by the Type text, and the small
// screw that holds a ring's cover (KYE).
#pragma once

#include "SBALR_Model.h"

class CSBALR_ModelJNEK : public CSBALR_Model {
public:
    void Build(asm_model*& out) override;
};
