// Spacer washers: 4 thick, 10 thick, and 4 thick cut open on one side.
#pragma once

#include "ELC_Model.h"

class ELC_ModelWAWEN : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWAWEND : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWAWENG : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};
