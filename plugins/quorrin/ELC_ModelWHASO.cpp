// Shaft along x from the start face at x = 0, diameter D, length L: a tapped
// hole M, lEff deep, in the start face and a hexagon socket B across the
// flats and 5 deep in the end face; both ends chamfered 0.2.
#include <cmath>

#include "ELC_Checks.h"
#include "EntityRef.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void ELC_ModelWHASO::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double a = p.B * std::tan(kPi / 6);  // the socket's corners from the axis
    CString why;
    if (!Holds(p.D > 0 && p.L > 5 && p.B > 0 && a < p.D / 2, why,
               L"the shaft D=%g, L=%g must hold the hexagon socket B=%g across, 5 deep", p.D, p.L, p.B))
        return RefuseNamingClass(out, "ELC_ModelWHASO", why);
    // Without a thread size the shaft goes out without its hole, the kernel's
    // refusal of the hole named in the message.
    if (p.M != 0 && !Holds(p.M > 0 && p.M < p.D && p.lEff > 0 && TapReach(p.M, p.lEff) < p.L - 5, why,
                           L"the tapped hole M%g, %g deep, must fit in the shaft D=%g short of the socket",
                           p.M, p.lEff, p.D))
        return RefuseNamingClass(out, "ELC_ModelWHASO", why);
    BuildTurned(
        out,
        [&] {
            BODY* shaft = Cylinder(0, p.L, p.D / 2);
            if (!shaft) return shaft;
            TapIntoStart(shaft, p.M, p.lEff);
            // The hexagon in the plane x = L, corners on the z axis, swept 5 along -x.
            const SPAposition corners[7] = {
                SPAposition(p.L, 0, a),           SPAposition(p.L, p.B / 2, a / 2),
                SPAposition(p.L, p.B / 2, -a / 2), SPAposition(p.L, 0, -a),
                SPAposition(p.L, -p.B / 2, -a / 2), SPAposition(p.L, -p.B / 2, a / 2),
                SPAposition(p.L, 0, a),
            };
            BODY* profile = nullptr;
            check_outcome(api_make_wire(7, corners, profile));
            ENTITY_LIST faces;
            check_outcome(api_cover_wires(profile, faces));
            const sweep_options defaults;
            BODY* socket = nullptr;
            const outcome swept =
                api_sweep_with_options(AsEntity(profile), SPAvector(-5, 0, 0), &defaults, socket);
            AppendError(swept, "api_sweep_with_options");
            api_del_entity(AsEntity(profile));
            Subtract(socket, shaft);
            ChamferAt(shaft, 0, 0.2);  // the tapped hole's mouth, else the rim
            ChamferAt(shaft, p.L, 0.2);
            return shaft;
        },
        [&](BODY* shaft) { MarkSleeve(shaft, p.L, p.D); });
}
