// The slide-core-unit model base: the base build.
#include "CSCU_Model.h"

void CSCU_Model::Build(asm_model*& /*out*/) {
    m_strMessage += L"Draw Model!";
    m_strMessage += L";";
}
