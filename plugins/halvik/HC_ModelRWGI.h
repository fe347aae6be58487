// Series RWGI: a straight heater with a collar and a neck on the lead side.
#pragma once

#include "HC_TemplateHeaterSteps.h"

class CHC_ModelRWGI : public HC_TemplateHeater {
public:
    CString Stem() const override;

protected:
    void Shape(BODY*& body) override;
};
