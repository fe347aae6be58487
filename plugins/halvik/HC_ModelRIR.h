// Series RIR: ring heaters R-IR, G-R-IR and G-FIRE, each part of the template
// a body of its own; the part number round the band.
#pragma once

#include "HC_Model.h"

class HC_ModelRIR : public HC_Model {
public:
    void Build(asm_model*& out) override;
    CString Stem() const;
};
