// Bushing: a tube with chamfered edges.
#pragma once

#include "CSCU_Model.h"

class CSCU_ModelGIDRO : public CSCU_Model {
public:
    void Build(asm_model*& out) override;
};
