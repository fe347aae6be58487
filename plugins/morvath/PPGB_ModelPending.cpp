/*
 * Builds no body: sets out to null and appends the class name plus a not-available note.
 */
#include "PPGB_ModelPending.h"

void CPPGB_ModelPending::Build(asm_model*& out) {
    out = nullptr;
    m_strMessage += CString(m_className);
    m_strMessage += L" is not available in this version;";
}
