// Series KKRF: thermocouple taken whole from one of two templates by B; the
// part number on the fitting of M.
#pragma once

#include "HC_WholeTemplateSteps.h"

class CHC_ModelKKRF : public HC_WholeTemplateItem {
public:
    CString Stem() const override { return m_ModelParam.B > 10 ? L"Cv_KKRF2" : L"Cv_KKRF1"; }

protected:
    CString NoStemReason() const override { return CString(); }
    bool MarkingOf(Marking& m) const override;
};
