// Round bar with a hexagon socket in each end.
#include "OstraveSeries.h"

#include "AP_PinEngraveSteps.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void CAP_ModelDIVOL::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    ENTITY_LIST bodies;
    BODY* bar = nullptr;
    API_BEGIN
        api_kvz_solid_cylinder(bar, SPAposition(0, 0, 0), SPAposition(0, 0, p.L), p.M / 2);
        // Each end rim is chamfered 0.5 before its socket is cut; the rim is found by a ray from
        // the centre of the end face along +y, which meets it at radius M/2.
        for (double z : {0.0, p.L}) {
            EDGE* rim = nullptr;
            api_kvz_pick_edge(bar, SPAposition(0, 0, z), SPAvector(0, 1, 0), rim);
            api_kvz_chamfer_edge(rim, 0.5, 0);
        }
        // The two sockets have the same sizes and open from opposite end faces, each pointing into
        // the bar.
        CutHexHole(bar, SPAposition(0, 0, 0), SPAvector(0, 0, 1), p.B, p.B);
        CutHexHole(bar, SPAposition(0, 0, p.L), SPAvector(0, 0, -1), p.B, p.B);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        EngraveAlongAxis(*this, bar, p.M, 0.8 * p.L, p.M / 2, p.L / 2);

        bodies.add(AsEntity(bar));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
