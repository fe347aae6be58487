/*
 * Returns no body and appends a message naming the class.
 */
#include "SBALR_ModelPending.h"

void CSBALR_ModelPending::Build(asm_model*& out) {
    out = nullptr;
    m_strMessage += CString(m_className);
    m_strMessage += L" is not available in this version;";
}
