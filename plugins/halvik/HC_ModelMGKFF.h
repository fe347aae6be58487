// Series MGKFF: connector taken whole from one of two templates by the pin
// diameter D; it carries no part number.
#pragma once

#include "HC_WholeTemplateSteps.h"

class CHC_ModelMGKFF : public HC_WholeTemplateItem {
public:
    CString Stem() const override { return m_ModelParam.D > 4 ? L"Cv_MGKFF2" : L"Cv_MGKFF1"; }

protected:
    CString NoStemReason() const override { return CString(); }
};
