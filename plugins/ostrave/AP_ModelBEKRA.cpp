// Angular pin with a head, a tip tapering 3 degrees over its last 10 and an
// undercut below the head.
#include "OstraveSeries.h"

#include "AP_PinEngraveSteps.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void CAP_ModelBEKRA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    ENTITY_LIST bodies;
    BODY* pin = nullptr;
    API_BEGIN
        const SPAposition origin(0, 0, 0);
        p.E = 10;  // length of the tapered tip
        const double shank = p.L - p.T;

        api_kvz_solid_cylinder(pin, origin, SPAposition(0, 0, p.T), p.H / 2);
        BODY* rod = nullptr;
        api_kvz_solid_cylinder(rod, origin, SPAposition(0, 0, p.E - shank), p.D / 2);
        BODY* tip = nullptr;
        api_kvz_solid_cone(tip, SPAposition(0, 0, p.E - shank), SPAposition(0, 0, -shank), p.D / 2,
                           p.D / 2 - 0.05235987755982988 * p.E);
        Unite(rod, pin);
        Unite(tip, pin);

        // Undercut 0.5 deep and 2 long below the head.
        BODY* groove = nullptr;
        api_kvz_solid_cylinder(groove, origin, SPAposition(0, 0, -2), p.D / 2);
        BODY* core = nullptr;
        api_kvz_solid_cylinder(core, origin, SPAposition(0, 0, -2), p.D / 2 - 0.5);
        Subtract(core, groove);
        Subtract(groove, pin);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        const double u = shank - 2 - p.E;  // plain shank between undercut and tip
        EngraveAlongAxis(*this, pin, p.D, 0.8 * u, p.D / 2, -2 - u / 2);

        bodies.add(AsEntity(pin));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
