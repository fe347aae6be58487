// U-shaped rail block with a loose pin lying in its cross bore.
#pragma once

#include "SCU_Model.h"

class CSCU_ModelGEMBO : public CSCU_Model {
public:
    void Build(asm_model*& out) override;

private:
    // Why the block cannot be made from the record (a message piece without its ';'), or empty.
    CString Fault() const;
};
