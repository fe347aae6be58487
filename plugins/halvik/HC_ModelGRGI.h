// Series GRGI: the lead end is laid along x first; the sheath and the collar
// of the type are added there.
#pragma once

#include "HC_TemplateHeaterSteps.h"

class HC_ModelGRGI : public HC_TemplateHeater {
public:
    CString Stem() const override;

protected:
    void Shape(BODY*& body) override;
    CString Refusal() const override;
};
