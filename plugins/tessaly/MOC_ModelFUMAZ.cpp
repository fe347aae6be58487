// Head K long of diameter H and shank L long of diameter D, with a tapped hole
// of thread M and depth LL into the end of the shank.
#include "MOC_ModelFUMAZ.h"

#include "EntityRef.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void MOC_ModelFUMAZ::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    MOC_Checks checks(L"FUMAZ");
    for (auto [key, v] : {std::pair{L"K", p.K}, {L"H", p.H}, {L"L", p.L}, {L"D", p.D},
                          {L"M", p.M}, {L"LL", p.LL}, {L"S", p.S}, {L"C", p.C}})
        checks.Positive(key, v);
    CString t;
    t.Format(L"the tapped hole M=%g does not fit in the shank D=%g", p.M, p.D);
    checks.Require(p.M < p.D, t);
    BuildRoundBolt(out, {{p.K, p.H}, {p.L, p.D}}, checks, [&](BODY* body) {
        const SPAposition end(p.K + p.L, 0, 0);
        BODY* hole = nullptr;
        api_kvz_tap_hole(hole, end, p.M, p.LL);
        if (!hole) return;
        api_kvz_rotate_orig_axis(AsEntity(hole), end, SPAvector(0, 1, 0), -kPi / 2);
        api_subtract(hole, body);
    });
}
