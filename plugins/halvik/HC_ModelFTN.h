// Series FTN: terminal taken whole from its template; it carries no part
// number.
#pragma once

#include "HC_WholeTemplateSteps.h"

class HC_ModelFTN : public HC_WholeTemplateItem {
public:
    CString Stem() const override { return L"Cv_FTN"; }

protected:
    CString NoStemReason() const override { return CString(); }
};
