// Solid shafts: with a tapped hole in the start face, with a relieved bore in
// the end face and a tapped hole, and with the relieved bore only.
#pragma once

#include "ELC_Model.h"

class ELC_ModelWIRA : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWIRCO : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWIRNU : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};
