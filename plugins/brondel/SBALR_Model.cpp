// The sprue-bushing model base: the base build.
#include "SBALR_Model.h"

void CSBALR_Model::Build(asm_model*& /*out*/) {
    m_strMessage += L"Draw Model!";
    m_strMessage += L";";
}
