/*
 * Requires A, B, C, d and S positive, then passes S to BuildTwoHolePlate as the slot length.
 */
#include "MOC_ModelGALT.h"

void MOC_ModelGALT::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    MOC_Checks checks(L"GALT");
    for (auto [key, v] :
         {std::pair{L"A", p.A}, {L"B", p.B}, {L"C", p.C}, {L"d", p.d}, {L"S", p.S}})
        checks.Positive(key, v);
    BuildTwoHolePlate(out, checks, 6, p.d, 3, p.S);
}
