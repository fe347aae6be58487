/*
 * Requires A, B, C and d positive; BuildTwoHolePlate receives these untested checks and a 5-thick
 * plate.
 */
#include "MOC_ModelGALM.h"

void MOC_ModelGALM::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    MOC_Checks checks(L"GALM");
    for (auto [key, v] :
         {std::pair{L"A", p.A}, {L"B", p.B}, {L"C", p.C}, {L"d", p.d}})
        checks.Positive(key, v);
    BuildTwoHolePlate(out, checks, 5, p.d, 2, 0);
}
