// Steps shared by the turned ejector and leader components: sections along x,
// chamfers picked by ray, tapped end holes, the part-number marking along the
// outer surface and the one-body build around them.
#include <cmath>

#include "ELC_Model.h"
#include "Engraving.h"
#include "ShapeSteps.h"

using namespace shape_steps;

BODY* ELC_Model::Cylinder(double x0, double x1, double r) {
    if (std::fabs(x1 - x0) <= SPAresabs || r <= SPAresabs) return nullptr;
    BODY* body = nullptr;
    api_kvz_solid_cylinder(body, SPAposition(x0, 0, 0), SPAposition(x1, 0, 0), r);
    return body;
}

BODY* ELC_Model::Cone(double x0, double r0, double x1, double r1) {
    if (std::fabs(x1 - x0) <= SPAresabs || (r0 <= SPAresabs && r1 <= SPAresabs)) return nullptr;
    BODY* body = nullptr;
    api_kvz_solid_cone(body, SPAposition(x0, 0, 0), SPAposition(x1, 0, 0), r0, r1);
    return body;
}

void ELC_Model::ChamferAt(BODY* body, double x0, double c) {
    // A fresh pick each time: a miss must not chamfer the edge of an earlier pick.
    EDGE* edge = nullptr;
    api_kvz_pick_edge(body, SPAposition(x0, 0, 0), SPAvector(0, 0, 1), edge);
    api_kvz_chamfer_edge(edge, c, -1);
}

void ELC_Model::TapIntoStart(BODY* body, double thread, double depth) {
    const SPAposition origin(0, 0, 0);
    BODY* tool = nullptr;
    api_kvz_tap_hole(tool, origin, thread, depth);
    if (!tool) return;
    api_kvz_rotate_orig_axis(AsEntity(tool), origin, SPAvector(0, 1, 0), kPi / 2);  // +z to +x
    Subtract(tool, body);
}

void ELC_Model::TapIntoEnd(BODY* body, double e, double thread, double depth) {
    const SPAposition q(e, 0, 0);
    BODY* tool = nullptr;
    api_kvz_tap_hole(tool, q, thread, depth);
    if (!tool) return;
    api_kvz_rotate_orig_axis(AsEntity(tool), q, SPAvector(0, 1, 0), -kPi / 2);  // +z to -x
    Subtract(tool, body);
}

void ELC_Model::MarkAlong(BODY* body, double d, double x0, double width, double g) {
    if (!body || IsPartNumberOn() != 1) return;
    BODY* text = nullptr;
    api_kvz_engrave_cylinder(text, m_ModelParam.Order, d, x0, width, g, 0.1, 0.7, 0);
    if (text) api_kvz_subtract_text(text, body);
}

void ELC_Model::BuildTurned(asm_model*& out, const std::function<BODY*()>& shape,
                            const std::function<void(BODY*)>& mark) {
    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = shape();
        if (body) {
            MachineAlterations(body);
            mark(body);
            bodies.add(AsEntity(body));
        }
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
