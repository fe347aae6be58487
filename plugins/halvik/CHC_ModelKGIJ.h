// Series KGIJ of the heating-item plug-in.
#pragma once

#include "HC_Model.h"

class CHC_ModelKGIJ : public HC_Model {
public:
    void Build(asm_model*& out) override;
};
