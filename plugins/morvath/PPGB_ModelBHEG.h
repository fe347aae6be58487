// Stepped gate bushing with a tapered bore: head H by T, shank D, the bore widening or narrowing toward the far end by series.
#pragma once

#include "PPGB_Model.h"

class CPPGB_ModelBHEG : public CPPGB_Model {
public:
    void Build(asm_model*& out) override;
};
