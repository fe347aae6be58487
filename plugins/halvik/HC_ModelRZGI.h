// Series RZGIO and RZGIE: heaters with a collar at the lead end. The lead end
// file is cut off at the sheath side and, for most types, over the collar
// zone; sheath and collar are rebuilt to D by type.
#pragma once

#include "HC_TemplateHeaterSteps.h"

class HC_CollarHeater : public HC_TemplateHeater {
protected:
    // The series letter ending every type code: 'O' or 'E'.
    explicit HC_CollarHeater(wchar_t series) : m_series(series) {}
    void Shape(BODY*& body) override;
    // The type is the code given with the series letter put last ("G-RMGI").
    bool TypeIsCode(const wchar_t* code) const;

private:
    wchar_t m_series;
};

class CHC_ModelRZGIO : public HC_CollarHeater {
public:
    CHC_ModelRZGIO() : HC_CollarHeater(L'O') {}
    CString Stem() const override;
};

class CHC_ModelRZGIE : public HC_CollarHeater {
public:
    CHC_ModelRZGIE() : HC_CollarHeater(L'E') {}
    CString Stem() const override;
};
