// Headed bushing with two counterbored slots and their screws, tapered shank, blind bore and through hole.
#pragma once

#include "SBALR_Model.h"

class CSBALR_ModelKETM : public CSBALR_Model {
public:
    void Build(asm_model*& out) override;
};
