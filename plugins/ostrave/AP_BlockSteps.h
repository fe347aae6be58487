// Steps the prismatic block series share: boxes, stacked round holes, turning
// about the y direction, edge breaks found by a ray and the part number cut
// into the -y side face. None of them checks its result: a build goes on with
// whatever exists when the kernel refuses a step.
#pragma once

#include <vector>

#include "AP_Model.h"
#include "EntityRef.h"
#include "ShapeSteps.h"

namespace ap_block {

using shape_steps::kPi;
using shape_steps::Rad;

// Axis-aligned box between two opposite corners; null when refused.
BODY* Box(double x1, double y1, double z1, double x2, double y2, double z2);

// Cylinder of the given diameter from p1 to p2 (null when refused; the helper
// reports the refusal in the message).
BODY* Rod(CAPI_Support& m, const SPAposition& p1, const SPAposition& p2, double diameter);

// One coaxial section of a vertical hole: diameter from z1 to z2.
struct Section {
    double z1, z2, diameter;
};
// Appends one cylinder per section, all on the vertical axis through (x, y).
void AddVerticalHole(CAPI_Support& m, std::vector<BODY*>& tools, double x, double y,
                     const std::vector<Section>& sections);

// Turns the entity by `degrees` about the y direction through o.
void TurnAboutY(CAPI_Support& m, ENTITY* e, const SPAposition& o, double degrees);

// The slanted pin hole: a counterbore of diameter H from zTop down to zStep,
// then the pin diameter D from zStep down to zBottom, both on the vertical
// through x, turned by -A degrees about the y direction through `pivot`.
// Appends the two cylinders.
void AddPinHole(CAPI_Support& m, std::vector<BODY*>& tools, double x, double zTop, double zStep,
                double zBottom, double H, double D, double A, const SPAposition& pivot);

// blank minus every tool, in one Boolean (null tools are skipped).
void CutAll(std::vector<BODY*>& tools, BODY* blank);

// Chamfer (equal distances) or round on the first edge of `body` met by the
// ray from p along v; nothing when the ray meets no edge.
void ChamferByRay(CAPI_Support& m, BODY* body, const SPAposition& p, const SPAvector& v,
                  double distance);
void RoundByRay(CAPI_Support& m, BODY* body, const SPAposition& p, const SPAvector& v,
                double radius);

// The Order text cut 0.1 deep into the -y side face: the flat text body (at
// most maxWidth long, characters g high, width ratio 0.7, centred) is stood
// up on the plane y = 0 with the material on +y, moved by `at` and subtracted.
void EngraveSideFace(CAP_Model& m, BODY* body, double maxWidth, double g, const SPAvector& at);

}  // namespace ap_block
