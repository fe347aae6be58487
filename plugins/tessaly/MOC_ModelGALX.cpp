/*
 * Requires A, B, C, D and T positive; the plate is T thick and gets a slot length of 0.
 */
#include "MOC_ModelGALX.h"

void MOC_ModelGALX::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    MOC_Checks checks(L"GALX");
    for (auto [key, v] :
         {std::pair{L"A", p.A}, {L"B", p.B}, {L"C", p.C}, {L"D", p.D}, {L"T", p.T}})
        checks.Positive(key, v);
    BuildTwoHolePlate(out, checks, p.T, p.D, p.T / 2, 0);
}
