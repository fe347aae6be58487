// The angular-pin model base: the dimension rules before every build.
#include "AP_Model.h"

#include "AP_DimensionRules.h"

void CAP_Model::RunBuild(asm_model*& out) {
    const CString fault = OstraveDimensionFault(m_ModelParam);
    if (!fault.IsEmpty()) {
        m_strMessage += fault;
        out = nullptr;
        return;
    }
    Build(out);
}
