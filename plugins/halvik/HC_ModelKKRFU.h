// Series KKRFU: thermocouple taken whole from its one template; the part
// number on the shank of E, character height M/2.
#pragma once

#include "HC_WholeTemplateSteps.h"

class HC_ModelKKRFU : public HC_WholeTemplateItem {
public:
    CString Stem() const override { return L"Cv_KKRFU"; }

protected:
    CString NoStemReason() const override { return CString(); }
    bool MarkingOf(Marking& m) const override;
};
