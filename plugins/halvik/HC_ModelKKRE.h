// Series KKRE: thermocouple taken whole from one of six templates, one per
// flange diameter D.
#pragma once

#include "HC_WholeTemplateSteps.h"

class HC_ModelKKRE : public HC_WholeTemplateItem {
public:
    CString Stem() const override;

protected:
    CString NoStemReason() const override;
    bool MarkingOf(Marking& m) const override;
};
