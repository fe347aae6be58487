// Rings: plain, with a radial slot, and the 5 thick ring with a conical seat.
#pragma once

#include "ELC_Model.h"

class ELC_ModelWOLSE : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWOLVE : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelXTORI : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};
