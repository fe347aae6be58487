// Stepped gate bushing: head H by T, a middle stage of diameter D2, the front tip and the flow path; the DYHF series is a template bushing cut to length.
#pragma once

#include "PPGB_Model.h"

class CPPGB_ModelBHGZ : public CPPGB_Model {
public:
    void Build(asm_model*& out) override;

private:
    // The DYHF series: the template named by the part number, cut to LAC.
    void BuildFromTemplate(asm_model*& out);
};
