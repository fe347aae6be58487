// Plain or three-stage shaft with end taps.
#pragma once

#include "SCU_Model.h"

class CSCU_ModelFERLUV : public CSCU_Model {
public:
    void Build(asm_model*& out) override;

private:
    // Why the shaft cannot be made from the record (a message piece without its ';'), or empty.
    CString Fault() const;
};
