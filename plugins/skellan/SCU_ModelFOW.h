// Base plate with a central rail and relief grooves at the rail's root.
#pragma once

#include "SCU_Model.h"

class CSCU_ModelFOW : public CSCU_Model {
public:
    void Build(asm_model*& out) override;

private:
    // Why the block cannot be made from the record (a message piece without its ';'), or empty.
    CString Fault() const;
};
