// The hexagon-socket cap screw that the collared sleeves GUVE and GUVI carry:
// its sizes by the sleeve's diameter D, and the screw itself.
#include <cmath>

#include "EntityRef.h"
#include "MOC_Model.h"
#include "ShapeSteps.h"

namespace {

// Thread M, head height E, head diameter A and socket across flats B of the
// screw for a sleeve of diameter D.
struct CapScrewRow {
    double D, M, E, A, B;
};
const CapScrewRow kCapScrews[] = {
    {10, 6, 6, 10, 5},
    {13, 8, 8, 13, 6},
    {16, 10, 10, 16, 8},
    {20, 12, 12, 18, 10},
};

}  // namespace

bool MOC_Model::CapScrewSizes() {
    ModelParam& p = m_ModelParam;
    for (const CapScrewRow& row : kCapScrews)
        if (p.D == row.D) {
            p.M = row.M, p.E = row.E, p.A = row.A, p.B = row.B;
            return true;
        }
    return false;
}

BODY* MOC_Model::CapScrew(double s) {
    ModelParam& p = m_ModelParam;
    const double E = p.E, B = p.B;
    p.C = E - 1;
    BODY* screw = nullptr;
    api_kvz_solid_cylinder(screw, SPAposition(-E, 0, 0), SPAposition(0, 0, 0), p.A / 2);
    BODY* shank = nullptr;
    api_kvz_solid_cylinder(shank, SPAposition(0, 0, 0), SPAposition(s, 0, 0), p.M / 2);
    shape_steps::UniteInto(shank, screw);
    if (!screw) return nullptr;

    // The socket: a hexagon B across flats, corners on the z axis, from the
    // head face x = -E to x = -1.
    const double k = B * std::tan(30.0 * shape_steps::kDegree);
    const SPAposition corners[7] = {
        SPAposition(-E, 0, k),          SPAposition(-E, B / 2, k / 2), SPAposition(-E, B / 2, -k / 2),
        SPAposition(-E, 0, -k),         SPAposition(-E, -B / 2, -k / 2), SPAposition(-E, -B / 2, k / 2),
        SPAposition(-E, 0, k),
    };
    BODY* profile = nullptr;
    if (!api_make_wire(7, corners, profile).ok()) return screw;
    ENTITY_LIST faces;
    api_cover_wires(profile, faces);
    sweep_options opts;
    BODY* socket = nullptr;
    const outcome swept = api_sweep_with_options(AsEntity(profile), SPAvector(p.C, 0, 0), &opts, socket);
    AppendError(swept, "api_sweep_with_options");
    api_del_entity(AsEntity(profile));
    shape_steps::Subtract(socket, screw);
    return screw;
}
