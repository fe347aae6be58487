// Support pillars bored from their ends: drilled from the end face, and
// flanged with two bores.
#pragma once

#include "ELC_Model.h"

class ELC_ModelWOPLIG : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWOPLIF : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};
