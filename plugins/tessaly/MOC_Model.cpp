// The mold-opening-controller model base: the base build.
#include "MOC_Model.h"

void MOC_Model::Build(asm_model*& /*out*/) {
    m_strMessage += L"Draw Model!";
    m_strMessage += L";";
}
