/*
 * Leaves the output empty and appends a message naming the unavailable class.
 */
#include "ELC_ModelPending.h"

void ELC_ModelPending::Build(asm_model*& out) {
    out = nullptr;
    // Appends to any message already held rather than replacing it.
    m_strMessage += CString(m_className);
    m_strMessage += L" is not available in this version;";
}
