// Angular pin with a head (flat or conical top), a shank with a ball end that
// may be flattened, an optional collar under the head and an optional angled
// flat on the head.
#include "AP_ModelDOMAR.h"

#include <algorithm>
#include <cmath>

#include "AP_ModelPinEngrave.h"
#include "AP_PinShapes.h"

using namespace ap_shapes;

void CAP_ModelDOMAR::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    ENTITY_LIST bodies;
    BODY* pin = nullptr;
    API_BEGIN
        const SPAposition origin(0, 0, 0);
        const double shank = p.L - p.T;  // length below the head
        const double k = p.A > 0 ? std::tan(p.A * kDegree) * p.H / 2 : 0;  // cone height
        // Shank diameter, kept in the record's f while the pin is built.
        p.f = TypeHas(L"S") ? (p.DC > 0 ? p.DC : p.D - 1) : p.D;
        const double f = p.f;
        TurnedOutline outline;
        outline.Add(0, -shank, f);

        // Head.
        api_kvz_solid_cylinder(pin, origin, SPAposition(0, 0, p.T - k), p.H / 2);
        if (k > 0) {
            BODY* top = nullptr;
            api_kvz_solid_cone(top, SPAposition(0, 0, p.T - k), SPAposition(0, 0, p.T), p.H / 2, 0);
            Unite(top, pin);
        }

        // Shank with its ball end.
        BODY* rod = nullptr;
        api_kvz_solid_cylinder(rod, origin, SPAposition(0, 0, -shank), f / 2);
        Unite(Sphere(SPAposition(0, 0, -shank), f / 2), rod);
        Unite(rod, pin);

        // The ball end is flattened S below its centre unless the type keeps it whole.
        if (!TypeHas(L"-A") && f / 2 > p.S)
            Subtract(Block(SPAposition(-f / 2, -f / 2, -shank - p.S),
                           SPAposition(f / 2, f / 2, -shank - p.S - f / 2)),
                     pin);

        // Collar of the full diameter under the head, its lower rim chamfered.
        if (TypeHas(L"PS") && p.N > 2) {
            BODY* collar = nullptr;
            api_kvz_solid_cylinder(collar, origin, SPAposition(0, 0, -p.N), p.D / 2);
            EDGE* rim = nullptr;
            api_kvz_pick_edge(collar, origin, SPAvector(0, p.D / 2, -p.N), rim);
            if (p.TM > 0)
                api_kvz_chamfer_edge(rim, 0.5, 0.5 * std::tan(60 * kDegree));
            else
                api_kvz_chamfer_edge(rim, std::min((p.D - f) / 2, 0.3), 0);
            Unite(collar, pin);
            outline.Add(0, -p.N, p.D);
        }

        // Round 0.5 where the shank (or collar) meets the underside of the head.
        EDGE* neck = nullptr;
        const double r = p.N > 2 ? p.D / 2 : f / 2;
        api_kvz_pick_edge(pin, SPAposition(0, r, -1), SPAvector(0, 0, 1), neck);
        api_kvz_round_edge(neck, 0.5);

        // Angled flat on the head.
        if (p.KAC > 0) {
            BODY* cut = Block(SPAposition(-p.H / 2, 0, p.T), SPAposition(p.H / 2, p.H, 2 * p.T));
            api_kvz_rotate_orig_axis(AsEntity(cut), SPAposition(0, 0, p.T), SPAvector(1, 0, 0),
                                     -p.A * kDegree);
            Subtract(cut, pin);
        }

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        p.f = p.D;

        // Part number down the shank; the short collar types mark below the
        // collar when there is room for it, else on the collar.
        double zc = -shank / 2, w = 0.8 * (shank - 2), g = p.D / 2;
        const CString& type = p.Type;
        if (type.GetLength() == 3 && type.Right(2) == CString(L"PS")) {
            if (2 * p.N < shank) {
                p.N = std::max(p.N, 2.0);
                zc = -p.N - (shank - p.N) / 2;
                w = 0.8 * (shank - p.N);
                g = (p.D - 1) / 2;
            } else {
                zc = -2 - (p.N - 1) / 2;
                w = 0.8 * (p.N - 1);
                g = p.D / 2;
            }
        }
        EngraveAlongAxis(*this, pin, outline.DiameterAt(zc, p.D), w, g, zc);

        bodies.add(AsEntity(pin));
    API_END
    FinishBuild(out, bodies);
}
