// Series FTY: terminal taken whole from its template; the part number along
// the terminal sleeve of 4.
#pragma once

#include "HC_WholeTemplateSteps.h"

class HC_ModelFTY : public HC_WholeTemplateItem {
public:
    CString Stem() const override { return L"Cv_FTY"; }

protected:
    CString NoStemReason() const override { return CString(); }
    bool MarkingOf(Marking& m) const override {
        m = {4, 35, 80, 2};
        return true;
    }
};
