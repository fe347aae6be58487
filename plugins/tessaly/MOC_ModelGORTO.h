// Series GORTO and its relatives GORMO, GEVKO, GEVTO, GEVNO (each with an M
// form and a G- form): template part, one file per series.
#pragma once

#include "MOC_Model.h"

class MOC_ModelGORTO : public MOC_Model {
public:
    void Build(asm_model*& out) override;
};
