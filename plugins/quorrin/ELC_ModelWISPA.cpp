// Pin along x from the start face at x = 0: conical lead-in, neck and body,
// with an M10 tapped hole in its end face.
#include "ELC_Checks.h"
#include "ELC_LeadInSteps.h"
#include "QuorrinSeries.h"

// An M10 tapped hole lEff deep in the end face; the neck's corner chamfered 1.
void ELC_ModelWISPA::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!LeadInFits(p, why)) return RefuseNamingClass(out, "ELC_ModelWISPA", why);
    if (!Holds(p.D > 10 && TapReach(10, p.lEff) < p.L, why,
               L"the M10 tapped hole, %g deep, must fit in the body D=%g, L=%g", p.lEff, p.D, p.L))
        return RefuseNamingClass(out, "ELC_ModelWISPA", why);
    BuildTurned(
        out,
        [&] {
            BODY* pin = LeadInPin();
            TapIntoEnd(pin, p.lEff + p.L, 10, p.lEff);
            ChamferAt(pin, p.lEff, 1);
            return pin;
        },
        [&](BODY* pin) { MarkAlong(pin, p.D, p.lEff + p.L / 2, 0.8 * p.L, p.D / 2); });
}
