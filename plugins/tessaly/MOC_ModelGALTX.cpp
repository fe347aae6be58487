/*
 * Requires A, B, C, D, T and S positive; the ordered T sets the plate's thickness, D its hole.
 */
#include "MOC_ModelGALTX.h"

void MOC_ModelGALTX::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    MOC_Checks checks(L"GALTX");
    for (auto [key, v] :
         {std::pair{L"A", p.A}, {L"B", p.B}, {L"C", p.C}, {L"D", p.D}, {L"T", p.T}, {L"S", p.S}})
        checks.Positive(key, v);
    BuildTwoHolePlate(out, checks, p.T, p.D, p.T / 2, p.S);
}
