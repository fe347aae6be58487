// Series GKW: compression gland of five sizes chosen by the exact sheath
// diameter D, nut and gland as bodies of their own; the part number on a flat
// of the nut.
#pragma once

#include "HC_Model.h"

class HC_ModelGKW : public HC_Model {
public:
    void Build(asm_model*& out) override;
    CString Stem() const;
};
