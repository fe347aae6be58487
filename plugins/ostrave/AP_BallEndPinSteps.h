// Steps shared by the angular pins with a head over a shank that ends in a
// ball: the head with its conical top, the ball-end shank, the edge under the
// head and the part number down the shank. The head's underside is at z = 0,
// the shank runs down -z.
#pragma once

#include <algorithm>

#include "AP_Model.h"
#include "AP_PinEngraveSteps.h"
#include "ShapeSteps.h"

namespace ap_ball_end_pin {

using shape_steps::Block;
using shape_steps::Sphere;
using shape_steps::Subtract;
using shape_steps::Unite;

// Head of diameter h from z = 0 up to t; its top k high is a cone (none when
// k is not positive).
inline void BuildConicalHead(CAP_Model& model, BODY*& pin, double t, double h, double k) {
    model.api_kvz_solid_cylinder(pin, SPAposition(0, 0, 0), SPAposition(0, 0, t - k), h / 2);
    if (k > 0) {
        BODY* top = nullptr;
        model.api_kvz_solid_cone(top, SPAposition(0, 0, t - k), SPAposition(0, 0, t), h / 2, 0);
        Unite(top, pin);
    }
}

// Unites a shank of diameter f, `shank` long, ending in a ball of the same
// diameter, to the pin.
inline void AddBallEndShank(CAP_Model& model, BODY* pin, double shank, double f) {
    BODY* rod = nullptr;
    model.api_kvz_solid_cylinder(rod, SPAposition(0, 0, 0), SPAposition(0, 0, -shank), f / 2);
    Unite(Sphere(SPAposition(0, 0, -shank), f / 2), rod);
    Unite(rod, pin);
}

// Flattens the ball end s below its centre (nothing when s is beyond the ball).
inline void FlattenBallEnd(BODY* pin, double shank, double f, double s) {
    if (f / 2 > s)
        Subtract(Block(SPAposition(-f / 2, -f / 2, -shank - s),
                       SPAposition(f / 2, f / 2, -shank - s - f / 2)),
                 pin);
}

// The edge where the shank, or a collar longer than 2, meets the underside of
// the head.
inline EDGE* PickNeckEdge(CAP_Model& model, BODY* pin, double f) {
    const ModelParam& p = model.m_ModelParam;
    EDGE* neck = nullptr;
    const double r = p.N > 2 ? p.D / 2 : f / 2;
    model.api_kvz_pick_edge(pin, SPAposition(0, r, -1), SPAvector(0, 0, 1), neck);
    return neck;
}

// Part number down the shank. For the short collar types it goes below the
// collar (whose length N is then raised to at least 2) when there is room for
// it, else on the collar.
inline void MarkShank(CAP_Model& model, BODY* pin, const TurnedOutline& outline, double shank,
                      bool shortCollar) {
    ModelParam& p = model.m_ModelParam;
    double zc = -shank / 2, w = 0.8 * (shank - 2), g = p.D / 2;
    if (shortCollar) {
        if (2 * p.N < shank) {
            p.N = std::max(p.N, 2.0);
            zc = -p.N - (shank - p.N) / 2;
            w = 0.8 * (shank - p.N);
            g = (p.D - 1) / 2;
        } else {
            zc = -2 - (p.N - 1) / 2;
            w = 0.8 * (p.N - 1);
            g = p.D / 2;
        }
    }
    EngraveAlongAxis(model, pin, outline.DiameterAt(zc, p.D), w, g, zc);
}

}  // namespace ap_ball_end_pin
