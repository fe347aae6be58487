// Series FTY, FTN and MGKFF: terminals and connectors taken whole from their
// template.
#pragma once

#include "HC_WholeTemplateItem.h"

// The part number along the terminal sleeve of 4.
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

// Carries no part number.
class HC_ModelFTN : public HC_WholeTemplateItem {
public:
    CString Stem() const override { return L"Cv_FTN"; }

protected:
    CString NoStemReason() const override { return CString(); }
};

// Two templates by the pin diameter D; carries no part number.
class CHC_ModelMGKFF : public HC_WholeTemplateItem {
public:
    CString Stem() const override { return m_ModelParam.D > 4 ? L"Cv_MGKFF2" : L"Cv_MGKFF1"; }

protected:
    CString NoStemReason() const override { return CString(); }
};
