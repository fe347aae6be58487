// The heating-item model base: the base build and the common ending of a build.
#include "HC_Model.h"

#include "ModelColour.h"

void HC_Model::Build(asm_model*& /*out*/) {
    m_strMessage += L"Draw Model!";
    m_strMessage += L";";
}

void HC_Model::FinishBuild(asm_model*& out, ENTITY_LIST& bodies) {
    SetEntitiesColor(bodies, ColourFromAttributes(m_ModelParam.ad_ColorR, m_ModelParam.ad_ColorG,
                                                  m_ModelParam.ad_ColorB));
    MakeAssembly(out, bodies, m_ModelParam.Order);
}
