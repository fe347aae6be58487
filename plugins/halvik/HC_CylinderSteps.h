// The cylinder step of the heating-item builders, on top of the shared shape
// steps (ShapeSteps.h): sheaths, collars and pins are built from cylinders
// laid end to end.
#pragma once

#include "API_Support.h"
#include "ShapeSteps.h"

namespace hc_steps {

// Cylinder of diameter d from p1 to p2, united into body (or becoming it when
// body is still null). A section without length adds nothing: a stepped part
// whose step has no length simply has no such step.
inline void AddCylinder(CAPI_Support& m, BODY*& body, const SPAposition& p1, const SPAposition& p2,
                        double d) {
    if ((p2 - p1).len() <= SPAresabs) return;
    BODY* c = nullptr;
    m.api_kvz_solid_cylinder(c, p1, p2, d / 2);
    if (!c) return;
    if (body)
        shape_steps::Unite(c, body);
    else
        body = c;
}

}  // namespace hc_steps
