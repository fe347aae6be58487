// Series FIRPA and its variants (FIRPAT, FIRPAQ, FIRPATQ, with G- and R
// forms): template part, one file per variant and catalog number No.
#pragma once

#include "MOC_Model.h"

class MOC_ModelFIRPA : public MOC_Model {
public:
    void Build(asm_model*& out) override;
    // The template stem of a Type text and catalog number; empty when none.
    static CString Stem(const CString& type, const CString& no);
};
