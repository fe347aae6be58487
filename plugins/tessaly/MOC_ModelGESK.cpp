// Head K long of diameter H, shank L long of diameter D, threaded end E long
// of diameter M.
#include "MOC_ModelGESK.h"

void MOC_ModelGESK::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    MOC_Checks checks(L"GESK");
    for (auto [key, v] : {std::pair{L"K", p.K}, {L"H", p.H}, {L"L", p.L}, {L"D", p.D},
                          {L"E", p.E}, {L"M", p.M}, {L"S", p.S}, {L"C", p.C}})
        checks.Positive(key, v);
    BuildRoundBolt(out, {{p.K, p.H}, {p.L, p.D}, {p.E, p.M}}, checks);
}
