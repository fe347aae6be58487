// Series KKRFU, KKRE and KKRF: thermocouples taken whole from their template.
#pragma once

#include "HC_WholeTemplateItem.h"

// One template; the part number on the shank of E, character height M/2.
class HC_ModelKKRFU : public HC_WholeTemplateItem {
public:
    CString Stem() const override { return L"Cv_KKRFU"; }

protected:
    CString NoStemReason() const override { return CString(); }
    bool MarkingOf(Marking& m) const override;
};

// Six templates, one per flange diameter D.
class HC_ModelKKRE : public HC_WholeTemplateItem {
public:
    CString Stem() const override;

protected:
    CString NoStemReason() const override;
    bool MarkingOf(Marking& m) const override;
};

// Two templates by B; the part number on the fitting of M.
class CHC_ModelKKRF : public HC_WholeTemplateItem {
public:
    CString Stem() const override { return m_ModelParam.B > 10 ? L"Cv_KKRF2" : L"Cv_KKRF1"; }

protected:
    CString NoStemReason() const override { return CString(); }
    bool MarkingOf(Marking& m) const override;
};
