// Hexagon fitting along z: a hexagon E high and B across the flats standing
// on z = 0, a neck D1 up to L, and a bore stepping from d through D - 2 (L1
// long) to D over the last 15. The neck's end rim is chamfered 1 and the
// bore's mouth rounded 2. This fitting carries no part number.
#include "HalvikSeries.h"

#include <cmath>

#include "HC_CylinderSteps.h"

using namespace shape_steps;
using namespace hc_steps;

void CHC_ModelKGIJ::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double B = p.B, E = p.E, L = p.L, D = p.D, D1 = p.D1, d = p.d;
    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        api_make_prism(E, B / std::sqrt(3.0), B / std::sqrt(3.0), 6, body);
        Move(body, SPAvector(0, 0, E / 2));
        AddCylinder(*this, body, SPAposition(0, 0, E), SPAposition(0, 0, L), D1);

        const double step = L - 15 - p.L1;
        BODY* bore = nullptr;
        AddCylinder(*this, bore, SPAposition(0, 0, 0), SPAposition(0, 0, step), d);
        AddCylinder(*this, bore, SPAposition(0, 0, step), SPAposition(0, 0, L - 15), D - 2);
        AddCylinder(*this, bore, SPAposition(0, 0, L - 15), SPAposition(0, 0, L), D);
        Subtract(bore, body);

        EDGE* rim = nullptr;
        api_kvz_pick_edge(body, SPAposition(0, 0, 0), SPAvector(0, D1 / 2, L), rim);
        api_kvz_chamfer_edge(rim, 1, 1);
        EDGE* mouth = nullptr;
        api_kvz_pick_edge(body, SPAposition(0, 0, E), SPAvector(0, d / 2, -E), mouth);
        api_kvz_round_edge(mouth, 2);

        IsPartNumberOn();  // read, never engraved
        if (body) bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
