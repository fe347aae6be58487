// Stops: the disc of diameter 20 with a 6 hole and the headed stop pin.
#pragma once

#include "ELC_Model.h"

class ELC_ModelXTOBA : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelXTOHA : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};
