// Spacer ring: a disc H wide and T_ thick with a bore D and four holes d on a
// B circle.
#pragma once

#include "SBALR_Model.h"

class CSBALR_ModelLKSK : public CSBALR_Model {
public:
    void Build(asm_model*& out) override;
};
