// Head E long of diameter A, shank L long of diameter D, threaded end F long
// of diameter M.
#include "MOC_ModelFALO.h"

void MOC_ModelFALO::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    MOC_Checks checks(L"FALO");
    for (auto [key, v] : {std::pair{L"E", p.E}, {L"A", p.A}, {L"L", p.L}, {L"D", p.D},
                          {L"F", p.F}, {L"M", p.M}, {L"S", p.S}, {L"C", p.C}})
        checks.Positive(key, v);
    BuildRoundBolt(out, {{p.E, p.A}, {p.L, p.D}, {p.F, p.M}}, checks);
}
