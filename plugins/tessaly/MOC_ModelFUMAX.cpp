// Head K long of diameter H, shank L long of diameter D, and a threaded end E
// long: a relief 1 under the thread diameter M, then the thread LL long. An
// LL not given leaves a relief of 3 (LL = E - 3, handed back in the record).
// The stages follow one another as ordered: a thread LL longer than E starts
// LL - E back inside the shank.
#include "MOC_ModelFUMAX.h"

void MOC_ModelFUMAX::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    if (p.LL == 0) p.LL = p.E - 3;
    MOC_Checks checks(L"FUMAX");
    for (auto [key, v] : {std::pair{L"K", p.K}, {L"H", p.H}, {L"L", p.L}, {L"D", p.D},
                          {L"E", p.E}, {L"M", p.M}, {L"S", p.S}, {L"C", p.C}})
        checks.Positive(key, v);
    // A thread longer than the end reaches back into the shank over the
    // relief; one of no length leaves the bolt without its thread.
    CString t;
    t.Format(L"the thread LL=%g has no length", p.LL);
    checks.Require(p.LL != 0, t);
    t.Format(L"the thread M=%g leaves no relief diameter", p.M);
    checks.Require(p.M > 1, t);
    BuildRoundBolt(out, {{p.K, p.H}, {p.L, p.D}, {p.E - p.LL, p.M - 1}, {p.LL, p.M}}, checks);
}
