// Shared steps of the prismatic block series.
#include "AP_BlockSteps.h"

namespace ap_block {

BODY* Box(double x1, double y1, double z1, double x2, double y2, double z2) {
    return shape_steps::Block(SPAposition(x1, y1, z1), SPAposition(x2, y2, z2));
}

// Halves the diameter into the radius the helper takes; the result stays null if the helper leaves
// it unset.
BODY* Rod(CAPI_Support& m, const SPAposition& p1, const SPAposition& p2, double diameter) {
    BODY* body = nullptr;
    m.api_kvz_solid_cylinder(body, p1, p2, diameter / 2);
    return body;
}

void AddVerticalHole(CAPI_Support& m, std::vector<BODY*>& tools, double x, double y,
                     const std::vector<Section>& sections) {
    // Each section becomes its own cylinder, appended in list order, so overlapping sections merge
    // only in the later Boolean; an empty list appends nothing.
    for (const Section& s : sections)
        tools.push_back(Rod(m, SPAposition(x, y, s.z1), SPAposition(x, y, s.z2), s.diameter));
}

void TurnAboutY(CAPI_Support& m, ENTITY* e, const SPAposition& o, double degrees) {
    // A null entity turns nothing; degrees are converted with Rad before the helper call.
    if (e) m.api_kvz_rotate_orig_axis(e, o, SPAvector(0, 1, 0), Rad(degrees));
}

void AddPinHole(CAPI_Support& m, std::vector<BODY*>& tools, double x, double zTop, double zStep,
                double zBottom, double H, double D, double A, const SPAposition& pivot) {
    BODY* head = Rod(m, SPAposition(x, 0, zTop), SPAposition(x, 0, zStep), H);
    BODY* pin = Rod(m, SPAposition(x, 0, zStep), SPAposition(x, 0, zBottom), D);
    // Both cylinders are turned about the same pivot by the same angle, so counterbore and pin
    // bore stay coaxial after the tilt.
    TurnAboutY(m, AsEntity(head), pivot, -A);
    TurnAboutY(m, AsEntity(pin), pivot, -A);
    // Head is appended before pin.
    tools.push_back(head);
    tools.push_back(pin);
}

void CutAll(std::vector<BODY*>& tools, BODY* blank) {
    // The list is cleared whether or not blank exists, leaving it empty for the next set of
    // cutters.
    if (blank) api_subtract_many(tools, blank);
    tools.clear();
}

void ChamferByRay(CAPI_Support& m, BODY* body, const SPAposition& p, const SPAvector& v,
                  double distance) {
    EDGE* edge = nullptr;
    m.api_kvz_pick_edge(body, p, v, edge);
    m.api_kvz_chamfer_edge(edge, distance, 0);
}

void RoundByRay(CAPI_Support& m, BODY* body, const SPAposition& p, const SPAvector& v,
                double radius) {
    EDGE* edge = nullptr;
    m.api_kvz_pick_edge(body, p, v, edge);
    m.api_kvz_round_edge(edge, radius);
}

void EngraveSideFace(CAP_Model& m, BODY* body, double maxWidth, double g, const SPAvector& at) {
    BODY* text = nullptr;
    m.api_kvz_engrave_plate(text, m.m_ModelParam.Order, maxWidth, g, 0.1, 0.7, 0);
    // The text is made before the check, so a missing text or body ends the step before any
    // placing or cutting.
    if (!text || !body) return;
    // Marking plane z = 0 becomes y = 0, the material side +z becomes +y.
    m.api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
    // The translation follows the rotation, so `at` is given in the final orientation, for example
    // (0, -A/2, -T/2) on a block's -y face.
    api_transform_entity(AsEntity(text), translate_transf(at));
    api_subtract(text, body);
}

}  // namespace ap_block
