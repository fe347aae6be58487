// Tubes bored through: plain (outer D or d) and with chamfered bore mouths.
#pragma once

#include "ELC_Model.h"

class ELC_ModelWOPLIC : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWUMBA : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWIRAN : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};
