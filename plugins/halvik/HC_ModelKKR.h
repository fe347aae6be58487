// Series KKR, GG-KKR, KKRU, GG-KKRU and Z-KKR: thermocouples taken from a
// template and completed to the ordered size.
#pragma once

#include "HC_Model.h"

class HC_ModelKKR : public HC_Model {
public:
    void Build(asm_model*& out) override;
    // The template for the ordered type and length; empty when there is none.
    CString Stem() const;

private:
    // Why the ordered dimensions make no thermocouple; empty when they do.
    CString Refusal() const;
    bool IsSteppedType() const;
};
