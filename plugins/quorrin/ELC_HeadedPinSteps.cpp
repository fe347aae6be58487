// The headed pins' head, shank and the groove under the head, and the check
// that they fit.
#include "ELC_HeadedPinSteps.h"

#include "ELC_Checks.h"
#include "ELC_Model.h"
#include "ShapeSteps.h"

using namespace shape_steps;

bool HeadedPinFits(const ModelParam& p, double head, CString& why) {
    // The head length is passed as the message's second value, so it prints under the label T.
    if (!Holds(p.H > 0 && head > 0, why, L"the head needs a diameter H and a length (H=%g, T=%g)", p.H,
               head))
        return false;
    // The shank must exceed the head by more than 2 (the 1-wide groove plus the 1 mm chamfer).
    // With head = 8, L must be above 10.
    return Holds(p.D > 2 && p.L > head + 2, why,
                 L"the shank D=%g must reach beyond the head's %g by more than its groove and chamfer (L=%g)",
                 p.D, head, p.L);
}

BODY* ELC_Model::HeadedPin(double head) {
    const ModelParam& p = m_ModelParam;
    // The shank runs from the head's face to x = L, so L is the overall length, not the shank's.
    BODY* pin = Cylinder(0, head, p.H / 2);
    UniteInto(Cylinder(head, p.L, p.D / 2), pin);
    return pin;
}

void ELC_Model::CutGrooveUnderHead(BODY* pin, double head) {
    BODY* groove = nullptr;
    // A ring 1 wide and 0.5 deep on radius D/2, starting at the head's face, subtracted from the
    // pin.
    api_kvz_sweep_ring(groove, SPAposition(head, 0, 0), m_ModelParam.D / 2, 1, 0.5);
    Subtract(groove, pin);
}
