// The pin-point-gate-bushing model base: the base build.
#include "PPGB_Model.h"

void CPPGB_Model::Build(asm_model*& /*out*/) {
    m_strMessage += L"Draw Model!";
    m_strMessage += L";";
}
