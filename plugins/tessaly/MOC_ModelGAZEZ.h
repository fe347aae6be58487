// Series GAZEZ: template collar with a bore, one file per diameter D (20, 25,
// 32, 38) and length L (50, 100), cut or lengthened to an ordered length LC.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGAZEZ : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
