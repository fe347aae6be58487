// Three-stage stepped pin along x from the start face at x = 0, with a
// hexagon socket in its start face.
#include <cmath>

#include "ELC_Checks.h"
#include "EntityRef.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

// Head A x E, body D x L, end M x F; a hexagon socket B across the flats and C
// deep in the start face. The part number runs along the body.
void ELC_ModelWEPPO::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double a = p.B * std::tan(kPi / 6);  // the socket's corners from the axis
    CString why;
    if (!Holds(p.A > 0 && p.E > 0 && p.D > 0 && p.L > 0 && p.F >= 0 && (p.F == 0 || p.M > 0), why,
               L"the pin needs its stages A x E, D x L and M x F (A=%g, D=%g, M=%g)", p.A, p.D, p.M))
        return RefuseNamingClass(out, "ELC_ModelWEPPO", why);
    if (!Holds(p.B > 0 && p.C > 0 && a < p.A / 2 && p.C < p.E + p.L && (p.C <= p.E || a < p.D / 2),
               why, L"the hexagon socket B=%g across, C=%g deep, must fit in the pin (A=%g)", p.B,
               p.C, p.A))
        return RefuseNamingClass(out, "ELC_ModelWEPPO", why);
    BuildTurned(
        out,
        [&] {
            BODY* pin = Cylinder(0, p.E, p.A / 2);
            UniteInto(Cylinder(p.E, p.E + p.L, p.D / 2), pin);
            UniteInto(Cylinder(p.E + p.L, p.E + p.L + p.F, p.M / 2), pin);
            // The hexagon in the plane x = 0, corners on the z axis, swept C along +x.
            API_BEGIN
                const SPAposition corners[7] = {
                    SPAposition(0, 0, a),      SPAposition(0, p.B / 2, a / 2),
                    SPAposition(0, p.B / 2, -a / 2), SPAposition(0, 0, -a),
                    SPAposition(0, -p.B / 2, -a / 2), SPAposition(0, -p.B / 2, a / 2),
                    SPAposition(0, 0, a),
                };
                BODY* profile = nullptr;
                check_outcome(api_make_wire(7, corners, profile));
                ENTITY_LIST faces;
                check_outcome(api_cover_wires(profile, faces));
                const sweep_options defaults;
                BODY* socket = nullptr;
                const outcome swept =
                    api_sweep_with_options(AsEntity(profile), SPAvector(p.C, 0, 0), &defaults, socket);
                AppendError(swept, "api_sweep_with_options");
                api_del_entity(AsEntity(profile));
                check_outcome(swept);
                check_outcome(api_subtract(socket, pin));
            API_END
            return pin;
        },
        [&](BODY* pin) { MarkAlong(pin, p.D, p.E + p.L / 2, 0.8 * p.L, p.D / 2); });
}
