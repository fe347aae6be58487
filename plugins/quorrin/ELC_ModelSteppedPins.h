// Stepped pins: with a conical lead-in, neck and coned end step; with a
// lead-in, neck and an M10 tapped end; and the three-stage pin with a
// hexagon socket.
#pragma once

#include "ELC_Model.h"

class ELC_ModelWISDO : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWISPA : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

class ELC_ModelWEPPO : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};
