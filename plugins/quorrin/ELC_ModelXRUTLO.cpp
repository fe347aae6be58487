// Headed pin along x from the start face at x = 0: head H x T, shank D to L,
// a tapped hole M, 2M deep, in the end face, a groove under the head and the
// end chamfered 1. The part number is centred on (L - T)/2 from the start
// face. The Type text plays no part.
#include "ELC_Checks.h"
#include "ELC_HeadedPinSteps.h"
#include "QuorrinSeries.h"

void ELC_ModelXRUTLO::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!HeadedPinFits(p, p.T, why)) return RefuseNamingClass(out, "ELC_ModelXRUTLO", why);
    // Without a thread size the pin goes out without its hole, the kernel's
    // refusal of the hole named in the message.
    if (p.M != 0 && !Holds(p.M > 0 && p.M < p.D && TapReach(p.M, 2 * p.M) < p.L - p.T, why,
                           L"the tapped hole M%g, %g deep, must fit in the shank D=%g", p.M, 2 * p.M, p.D))
        return RefuseNamingClass(out, "ELC_ModelXRUTLO", why);
    BuildTurned(
        out,
        [&] {
            BODY* pin = HeadedPin(p.T);
            TapIntoEnd(pin, p.L, p.M, 2 * p.M);
            CutGrooveUnderHead(pin, p.T);
            ChamferAt(pin, p.L, 1);  // the tapped hole's mouth, else the rim
            return pin;
        },
        [&](BODY* pin) { MarkAlong(pin, p.D, (p.L - p.T) / 2, 0.8 * (p.L - p.T), p.D / 2); });
}
