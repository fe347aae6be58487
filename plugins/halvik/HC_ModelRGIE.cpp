// Hexagon-headed fitting along x: a head 8 long of B across the flats, a body
// whose diameter follows the length, bored through for the heater, a 3 cross
// hole from a flat into the bore and a slot 2 wide and 5 deep across the far
// end. The whole fitting is turned 60 degrees about its axis, which brings
// another flat to y = -B/2, where the part number stands.
#include "HalvikSeries.h"

#include <cmath>

#include "HC_CylinderSteps.h"

using namespace shape_steps;
using namespace hc_steps;

namespace {

// Body diameter of the catalog lengths; 0 for any other length.
double BodyDiameter(double L) {
    if (L == 18) return 11.5;
    if (L == 20) return 15;
    if (L == 25) return 18.7;
    if (L == 27) return 24.2;
    return 0;
}

}  // namespace

void HC_ModelRGIE::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double B = p.B, L = p.L;
    const double g = BodyDiameter(L);
    if (g == 0) {
        // No catalog size has this length: building a guessed body would hand
        // out a part that does not exist.
        m_strMessage += L"No body diameter for this length!;";
        out = nullptr;
        return;
    }

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        // Head: the hexagon in the plane x = 0, corners on the z axis.
        const double a = B * std::tan(kPi / 6);
        const SPAposition corners[7] = {
            SPAposition(0, 0, a),      SPAposition(0, B / 2, a / 2),   SPAposition(0, B / 2, -a / 2),
            SPAposition(0, 0, -a),     SPAposition(0, -B / 2, -a / 2), SPAposition(0, -B / 2, a / 2),
            SPAposition(0, 0, a),
        };
        BODY* profile = nullptr;
        api_make_wire(7, corners, profile);
        if (profile) {
            ENTITY_LIST faces;
            api_cover_wires(profile, faces);
            sweep_options opts;
            AppendError(api_sweep_with_options(AsEntity(profile), SPAvector(8, 0, 0), &opts, body),
                        "api_sweep_with_options");
            api_del_entity(AsEntity(profile));
        }

        AddCylinder(*this, body, SPAposition(8, 0, 0), SPAposition(L, 0, 0), g);

        BODY* bore = nullptr;
        api_kvz_solid_cylinder(bore, SPAposition(0, 0, 0), SPAposition(L, 0, 0), p.d / 2);
        Subtract(bore, body);
        BODY* cross = nullptr;
        api_kvz_solid_cylinder(cross, SPAposition(4, -B / 2, 0), SPAposition(4, 0, 0), 1.5);
        Subtract(cross, body);
        Subtract(Block(SPAposition(L, -B / 2, 1), SPAposition(L - 5, B / 2, -1)), body);

        if (body) api_kvz_rotate_orig_axis(AsEntity(body), SPAposition(0, 0, 0), SPAvector(1, 0, 0), kPi / 3);

        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 6.4, 4, 0.1, 0.7, 0);
            if (text) {
                api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
                Move(text, SPAvector(4, -B / 2, 0));
                Subtract(text, body);
            }
        }
        if (body) bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
