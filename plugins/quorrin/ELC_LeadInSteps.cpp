// The conical lead-in, neck and body of the pins pressed in from their start
// face, and the check that they fit.
#include "ELC_LeadInSteps.h"

#include "ELC_Checks.h"
#include "ELC_Model.h"

using namespace shape_steps;

bool LeadInFits(const ModelParam& p, CString& why) {
    if (!Holds(p.lEff > 7 && p.L > 0, why,
               L"the neck l=%g must be longer than its 7 mm lead-in, and the body needs a length (L=%g)",
               p.lEff, p.L))
        return false;
    return Holds(p.d1 > kLeadInNarrowing && p.D > p.d1, why,
                 L"the neck d1=%g must be wider than its lead-in narrows (%g) and narrower than D=%g",
                 p.d1, kLeadInNarrowing, p.D);
}

// Lead-in, neck and body from x = 0 to lEff + L.
BODY* ELC_Model::LeadInPin() {
    const ModelParam& p = m_ModelParam;
    m_bodyStart = p.lEff;
    BODY* pin = Cone(0, (p.d1 - kLeadInNarrowing) / 2, 7, p.d1 / 2);
    UniteInto(Cylinder(7, p.lEff, p.d1 / 2), pin);
    UniteInto(Cylinder(p.lEff, p.lEff + p.L, p.D / 2), pin);
    return pin;
}
