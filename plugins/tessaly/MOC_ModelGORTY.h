// Series GORTY: template part; the G- series G-GORTY, G-GORTY-PO and
// G-GORTY-VA have templates of their own.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGORTY : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
