// Series RGIE of the heating-item plug-in.
#pragma once

#include "HC_Model.h"

class HC_ModelRGIE : public HC_Model {
public:
    void Build(asm_model*& out) override;
};
