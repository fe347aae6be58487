// The part number cut round a turned pin, and the outline it is cut on.
#include "AP_PinEngraveSteps.h"

#include "ShapeSteps.h"

using namespace shape_steps;

void EngraveAlongAxis(CAP_Model& model, BODY* body, double d, double w, double g, double zc) {
    if (!body || model.IsPartNumberOn() != 1) return;
    BODY* text = nullptr;
    model.api_kvz_engrave_cylinder(text, model.m_ModelParam.Order, d, 0.0, w, g, 0.1, 0.7, 0);
    if (!text) return;
    // The wrapper lays the text along +x; a quarter turn about y runs it down z.
    model.api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(0, 1, 0), kPi / 2);
    Move(text, SPAvector(0, 0, zc));
    Subtract(text, body);
}

double TurnedOutline::DiameterAt(double z, double fallback) const {
    double best = -1;
    for (const Section& s : sections_) {
        const double lo = s.z1 < s.z2 ? s.z1 : s.z2;
        const double hi = s.z1 < s.z2 ? s.z2 : s.z1;
        if (z >= lo - 1e-9 && z <= hi + 1e-9 && s.diameter > best) best = s.diameter;
    }
    return best > 0 ? best : fallback;
}
