// Shaft with a standard flat, end taps and an end form: pin, flatted end or pin with a relief groove.
#pragma once

#include "SCU_Model.h"

class CSCU_ModelFERLAQ : public CSCU_Model {
public:
    void Build(asm_model*& out) override;

private:
    // Why the shaft cannot be made from the record (a message piece without its ';'), or empty.
    CString Fault() const;
};
