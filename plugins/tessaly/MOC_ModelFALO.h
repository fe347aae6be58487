// Series FALO: three-stage round bolt with a hexagon socket, head E long.
#pragma once

#include "MOC_Model.h"

class MOC_ModelFALO : public MOC_Model {
public:
    void Build(asm_model*& out) override;

protected:
    // The head is E long here, so the shank ends at E + L.
    double ShankEnd() const override { return m_ModelParam.E + m_ModelParam.L; }
};
