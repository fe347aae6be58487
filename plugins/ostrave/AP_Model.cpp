// The angular-pin model base: the base build and the common ending of a build.
#include "AP_Model.h"

#include "AP_DimensionRules.h"
#include "ModelColour.h"

void CAP_Model::RunBuild(asm_model*& out) {
    const CString fault = OstraveDimensionFault(m_ModelParam);
    if (!fault.IsEmpty()) {
        m_strMessage += fault;
        out = nullptr;
        return;
    }
    Build(out);
}

void CAP_Model::Build(asm_model*& /*out*/) {
    m_strMessage += L"Draw Model!";
    m_strMessage += L";";
}

rgb_color CAP_Model::RecordColour() const {
    return ColourFromAttributes(m_ModelParam.ad_ColorR, m_ModelParam.ad_ColorG,
                                m_ModelParam.ad_ColorB);
}

void CAP_Model::FinishBuild(asm_model*& out, ENTITY_LIST& bodies) {
    SetEntitiesColor(bodies, RecordColour());
    MakeAssembly(out, bodies, m_ModelParam.Order);
}
