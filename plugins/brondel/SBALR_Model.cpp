// The sprue-bushing model base: the base build and the endings every build shares.
#include "SBALR_Model.h"

#include "ModelColour.h"

// The base makes no model; it only appends its note and separator to the message and leaves out
// untouched.
void CSBALR_Model::Build(asm_model*& /*out*/) {
    m_strMessage += L"Draw Model!";
    m_strMessage += L";";
}

// Type must equal one of the codes as a whole; an empty list gives false.
bool CSBALR_Model::TypeIs(std::initializer_list<const wchar_t*> codes) const {
    for (const wchar_t* c : codes)
        if (m_ModelParam.Type == CString(c)) return true;
    return false;
}

rgb_color CSBALR_Model::RecordColour() const {
    return ColourFromAttributes(m_ModelParam.ad_ColorR, m_ModelParam.ad_ColorG,
                                m_ModelParam.ad_ColorB);
}

void CSBALR_Model::FinishBuild(asm_model*& out, ENTITY_LIST& bodies) {
    SetEntitiesColor(bodies, RecordColour());
    MakeAssembly(out, bodies, m_ModelParam.Order);
}

// Reasons build up in m_strMessage, each followed by ";", and the nulled out tells the caller
// there is no model.
void CSBALR_Model::Refuse(asm_model*& out, const CString& why) {
    m_strMessage += why;
    m_strMessage += L";";
    out = nullptr;
}

// When this returns false, out is left as it was, so the caller goes on to FinishBuild.
bool CSBALR_Model::Failed(asm_model*& out, const outcome& result) {
    if (result.ok()) return false;
    AppendError(result, "Build");
    out = nullptr;
    return true;
}
