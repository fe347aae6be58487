// Series FRZ: thermocouple with a compression fitting chosen by the sleeve A
// and shank E, and a sheath of D over L.
#pragma once

#include "HC_WholeTemplateSteps.h"

class HC_ModelFRZ : public HC_WholeTemplateItem {
public:
    CString Stem() const override;

protected:
    CString NoStemReason() const override;
    CString Refusal() const override;
    void Complete(BODY*& body) override;
    bool MarkingOf(Marking& m) const override;
};
