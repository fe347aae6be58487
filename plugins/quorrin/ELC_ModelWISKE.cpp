// Pin along x from the start face at x = 0: diameter D to L - 10, then a 10
// long end step 1 narrower; bored d1 over the first L1 and counterbored d2
// beyond for the screw head. Its cap screw sits head first in the
// counterbore, the socket facing the end face, the shank out through the
// start face. The output holds the screw, then the pin.
#include "ELC_ModelWISKE.h"

#include <cmath>

#include "ELC_Checks.h"
#include "EntityRef.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

bool Near(double a, double b) { return std::fabs(a - b) <= 0.001; }

}  // namespace

CapScrew CapScrewFor(double D, double L1) {
    if (D > 34 && D < 41)
        return {10, 16, 8, Near(L1, 80) ? 100.0 : Near(L1, 110) ? 130.0 : 160.0};
    if (D > 41)
        return {12, 18, 10,
                Near(L1, 80) ? 100.0 : Near(L1, 110) ? 130.0 : Near(L1, 140) ? 160.0 : 200.0};
    return {8, 13, 6, Near(L1, 75) ? 90.0 : Near(L1, 105) ? 120.0 : 150.0};
}

void ELC_ModelWISKE::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!Holds(p.D > 1 && p.L > 10, why,
               L"the pin needs a diameter D above 1 and a length L beyond its 10 mm end step (D=%g, L=%g)",
               p.D, p.L))
        return RefuseNamingClass(out, "ELC_ModelWISKE", why);
    if (!Holds(p.d1 > 0 && p.d2 > p.d1 && p.d2 < p.D - 1 && p.L1 > 0 && p.L1 < p.L, why,
               L"the bores d1=%g over L1 and d2=%g beyond must fit inside the end step of D=%g",
               p.d1, p.d2, p.D))
        return RefuseNamingClass(out, "ELC_ModelWISKE", why);
    const CapScrew cs = CapScrewFor(p.D, p.L1);
    if (!Holds(cs.head < p.d2 && cs.k < p.d1, why,
               L"the M%g cap screw (head %g across) does not pass the bores d1=%g, d2=%g", cs.k,
               cs.head, p.d1))
        return RefuseNamingClass(out, "ELC_ModelWISKE", why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* pin = Cylinder(0, p.L - 10, p.D / 2);
        UniteInto(Cylinder(p.L - 10, p.L, p.D / 2 - 0.5), pin);
        Subtract(Cylinder(0, p.L1, p.d1 / 2), pin);
        Subtract(Cylinder(p.L1, p.L, p.d2 / 2), pin);
        ChamferAt(pin, 0, 1);
        ChamferAt(pin, p.L, 0.5);
        ChamferAt(pin, p.L - 10, 0.5);
        if (pin) MachineAlterations(pin);

        // The screw along +z: head, shank, hexagon socket with its coned floor.
        const double k = cs.k, s = cs.s, corner = s / std::sqrt(3.0);
        BODY* screw = nullptr;
        api_kvz_solid_cylinder(screw, SPAposition(0, 0, 0), SPAposition(0, 0, k), cs.head / 2);
        BODY* shank = nullptr;
        api_kvz_solid_cylinder(shank, SPAposition(0, 0, k), SPAposition(0, 0, k + cs.length), k / 2);
        UniteInto(shank, screw);
        BODY* socket = nullptr;
        api_make_prism(k / 2, corner, corner, 6, socket);
        Move(socket, SPAvector(0, 0, k / 4));
        Subtract(socket, screw);
        BODY* floor = nullptr;
        api_kvz_solid_cone(floor, SPAposition(0, 0, k / 2), SPAposition(0, 0, k / 2 + 1), corner, 0);
        Subtract(floor, screw);
        EDGE* end = nullptr;
        api_kvz_pick_edge(screw, SPAposition(0, 0, 0), SPAvector(0, k / 2, k + cs.length), end);
        api_kvz_chamfer_edge(end, 0.5, 0.5);
        if (screw) {
            api_kvz_rotate_orig_axis(AsEntity(screw), SPAposition(0, 0, 0), SPAvector(0, 1, 0), -kPi / 2);
            Move(screw, SPAvector(k + p.L1, 0, 0));
        }

        MarkAlong(pin, p.D, (p.L - 10) / 2, 0.8 * (p.L - 10), p.D / 2);
        if (screw) bodies.add(AsEntity(screw));
        if (pin) bodies.add(AsEntity(pin));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
