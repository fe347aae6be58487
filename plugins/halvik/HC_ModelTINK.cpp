// Stepped pin along x of diameter n = No: a collar n over 0..5, a neck 0.8 n
// to 7, the shank n to L - 7 and an end 0.8 n from there to L. The part
// number sits on the first collar.
#include "HalvikSeries.h"

#include "HC_CylinderSteps.h"

using namespace shape_steps;
using namespace hc_steps;

void CHC_ModelTINK::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double n = p.No, L = p.L;
    ENTITY_LIST bodies;
    BODY* pin = nullptr;
    API_BEGIN
        auto along = [](double x) { return SPAposition(x, 0, 0); };
        AddCylinder(*this, pin, along(0), along(5), n);
        AddCylinder(*this, pin, along(0), along(7), 0.8 * n);
        AddCylinder(*this, pin, along(7), along(L - 7), n);
        AddCylinder(*this, pin, along(7), along(L - 5), 0.8 * n);
        AddCylinder(*this, pin, along(L - 5), along(L), 0.8 * n);

        if (IsPartNumberOn() == 1 && pin) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, n, 2.5, 4, n / 2, 0.1, 0.7, 0);
            Subtract(text, pin);
        }
        if (pin) bodies.add(AsEntity(pin));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
