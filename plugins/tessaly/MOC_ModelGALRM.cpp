/*
 * Requires A, B, C and d positive; BuildTwoHolePlate receives these untested checks and a 12-thick
 * plate.
 */
#include "MOC_ModelGALRM.h"

void MOC_ModelGALRM::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    MOC_Checks checks(L"GALRM");
    for (auto [key, v] :
         {std::pair{L"A", p.A}, {L"B", p.B}, {L"C", p.C}, {L"d", p.d}})
        checks.Positive(key, v);
    BuildTwoHolePlate(out, checks, 12, p.d, 6, 0);
}
