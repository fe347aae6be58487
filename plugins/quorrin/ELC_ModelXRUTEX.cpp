// Headed pin along x from the start face at x = 0: a head H across and 8
// long, the shank D to L, its end chamfered 1. Type "XRUTMO" takes a groove
// under the head, an M10 tapped hole 20 deep in the end face and a tapped
// hole M, lEff deep, in the head face ("NM1" leaves out the end face's hole,
// "NM2" the head face's, "NM3" both). Any other Type rounds the corner under
// the head 1 and takes a recess d across and 2 deep in the head face, left
// out when "NCH" is ordered.
#include "ELC_Checks.h"
#include "ELC_HeadedPinSteps.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

constexpr double kHead = 8;

bool Ordered(const ModelParam& p, const wchar_t* key) {
    for (int i = 0; i < p.addCount && i < ModelParam::kMaxAdd; ++i)
        if (p.add[i] == CString(key)) return true;
    return false;
}

}  // namespace

void ELC_ModelXRUTEX::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!HeadedPinFits(p, kHead, why)) return RefuseNamingClass(out, "ELC_ModelXRUTEX", why);
    const bool tapped = TypeIsOneOf({L"XRUTMO"});
    const bool nm3 = Ordered(p, L"NM3");
    const bool endHole = tapped && !nm3 && !Ordered(p, L"NM1");
    const bool headHole = tapped && !nm3 && !Ordered(p, L"NM2");
    const bool recess = !tapped && !Ordered(p, L"NCH");
    if (endHole && !Holds(p.D > 10 && TapReach(10, 20) < p.L - kHead, why,
                          L"the M10 tapped hole, 20 deep, must fit in the shank D=%g, L=%g", p.D, p.L))
        return RefuseNamingClass(out, "ELC_ModelXRUTEX", why);
    // Without a thread size the head face's hole is left out, the kernel's
    // refusal of it named in the message.
    if (headHole && p.M != 0 &&
        !Holds(p.M > 0 && p.M < p.H && p.lEff > 0 && TapReach(p.M, p.lEff) < p.L, why,
               L"the tapped hole M%g, %g deep, must fit in the head H=%g", p.M, p.lEff, p.H))
        return RefuseNamingClass(out, "ELC_ModelXRUTEX", why);
    if (recess && !Holds(p.d >= 0 && p.d < p.H, why, L"the recess d=%g must fit in the head H=%g", p.d,
                         p.H))
        return RefuseNamingClass(out, "ELC_ModelXRUTEX", why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* pin = HeadedPin(kHead);
        ChamferAt(pin, p.L, 1);
        if (pin && !tapped) {
            // The corner where the shank leaves the head.
            EDGE* corner = nullptr;
            api_kvz_pick_edge(pin, SPAposition(15, 0, 0), SPAvector(-7, 0, p.D / 2), corner);
            api_kvz_round_edge(corner, 1);
            MachineAlterationsExcept(pin, [](const CString& key) { return key == CString(L"NCH"); });
            if (recess) Subtract(Cylinder(0, 2, p.d / 2), pin);
        } else if (pin) {
            CutGrooveUnderHead(pin, kHead);
            MachineAlterationsExcept(pin, [](const CString& key) {
                return key == CString(L"NM1") || key == CString(L"NM2") || key == CString(L"NM3");
            });
            if (endHole) TapIntoEnd(pin, p.L, 10, 20);
            if (headHole) TapIntoStart(pin, p.M, p.lEff);
        }
        MarkAlong(pin, p.D, (p.L - kHead) / 2 + kHead, 0.8 * (p.L - kHead), p.D / 2);
        AddSolid(bodies, pin);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
