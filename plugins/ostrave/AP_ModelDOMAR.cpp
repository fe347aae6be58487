// Angular pin with a head (flat or conical top), a shank with a ball end that
// may be flattened, an optional collar under the head and an optional angled
// flat on the head.
#include "OstraveSeries.h"

#include <algorithm>
#include <cmath>

#include "AP_BallEndPinSteps.h"
#include "AP_PinEngraveSteps.h"
#include "ShapeSteps.h"

using namespace ap_ball_end_pin;
using namespace shape_steps;

void CAP_ModelDOMAR::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    ENTITY_LIST bodies;
    BODY* pin = nullptr;
    API_BEGIN
        const SPAposition origin(0, 0, 0);
        const double shank = p.L - p.T;  // length below the head
        const double k = p.A > 0 ? std::tan(p.A * kDegree) * p.H / 2 : 0;  // cone height
        // Shank diameter, kept in the record's f while the pin is built.
        p.f = TypeContainsAfterFirst(L"S") ? (p.DC > 0 ? p.DC : p.D - 1) : p.D;
        const double f = p.f;
        TurnedOutline outline;
        outline.Add(0, -shank, f);

        // Head.
        BuildConicalHead(*this, pin, p.T, p.H, k);

        // Shank with its ball end.
        AddBallEndShank(*this, pin, shank, f);

        // The ball end is flattened S below its centre unless the type keeps it whole.
        if (!TypeContainsAfterFirst(L"-A")) FlattenBallEnd(pin, shank, f, p.S);

        // Collar of the full diameter under the head, its lower rim chamfered.
        if (TypeContainsAfterFirst(L"PS") && p.N > 2) {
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
        api_kvz_round_edge(PickNeckEdge(*this, pin, f), 0.5);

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
        const CString& type = p.Type;
        MarkShank(*this, pin, outline, shank, type.GetLength() == 3 && type.Right(2) == CString(L"PS"));

        bodies.add(AsEntity(pin));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
