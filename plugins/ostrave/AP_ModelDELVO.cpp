// Angular pin like the plain headed pin, with a head angle, a conical crown,
// an undercut or round under the head, a collar and an angled head flat.
#include "OstraveSeries.h"

#include <cmath>

#include "AP_BallEndPinSteps.h"
#include "AP_PinEngraveSteps.h"
#include "ShapeSteps.h"

using namespace ap_ball_end_pin;
using namespace shape_steps;

void CAP_ModelDELVO::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    ENTITY_LIST bodies;
    BODY* pin = nullptr;
    API_BEGIN
        const SPAposition origin(0, 0, 0);
        const bool undercutType = p.Type == CString(L"TIWU-MWF-908186-DKQ");
        // These types always keep the whole ball end.
        if (p.Type == CString(L"B-DKQ") || undercutType) p.S = p.D / 2;

        const double shank = p.L - p.T;
        p.f = TypeContainsAfterFirst(L"S") ? (p.DC > 0 ? p.DC : p.D - 0.2) : p.D;
        const double f = p.f;
        TurnedOutline outline;
        outline.Add(0, -shank, f);

        // Head: conical top of the head angle, or a plain cylinder.
        const double k = p.ATC_A >= 0 ? std::tan(p.ATC_A * kDegree) * p.H / 2 : 0;
        BuildConicalHead(*this, pin, p.T, p.H, k);

        // Conical crown: the ring outside a cone on the top of the head is cut
        // away. The ring stands 1 above the head, so that the cone's apex lies
        // inside it and not on its top face (a ring whose top face is pierced
        // in a single point leaves a faulty solid).
        if (p.DAC > 0) {
            const double k2 = std::sin(p.DAC * kDegree) * p.H / 2;
            BODY* ring = nullptr;
            api_kvz_solid_cylinder(ring, SPAposition(0, 0, p.T - k2), SPAposition(0, 0, p.T + 1),
                                   p.H / 2);
            BODY* crown = nullptr;
            api_kvz_solid_cone(crown, SPAposition(0, 0, p.T - k2), SPAposition(0, 0, p.T), p.H / 2,
                               0);
            Subtract(crown, ring);
            Subtract(ring, pin);
        }

        // Shank with its ball end, flattened S below the centre.
        AddBallEndShank(*this, pin, shank, f);
        FlattenBallEnd(pin, shank, f, p.S);

        if (TypeContainsAfterFirst(L"ZS") && p.N > 2) {
            BODY* collar = nullptr;
            api_kvz_solid_cylinder(collar, origin, SPAposition(0, 0, -p.N), p.D / 2);
            Unite(collar, pin);
            outline.Add(0, -p.N, p.D);
        }

        // Under the head: a round 0.5, or for the undercut type a groove 1 deep
        // and 2 long.
        EDGE* neck = PickNeckEdge(*this, pin, f);
        if (!undercutType) {
            api_kvz_round_edge(neck, 0.5);
        } else {
            BODY* groove = nullptr;
            api_kvz_solid_cylinder(groove, origin, SPAposition(0, 0, -2), p.D / 2);
            BODY* core = nullptr;
            api_kvz_solid_cylinder(core, origin, SPAposition(0, 0, -2), p.D / 2 - 1);
            Subtract(core, groove);
            Subtract(groove, pin);
        }
        // The picked edge has usually been replaced by the round or the groove
        // by now; the chamfer then finds nothing to cut.
        if (p.TM > 0 && neck && is_alive(AsEntity(neck)))
            api_kvz_chamfer_edge(neck, 0.1, 0.1 * std::tan(60 * kDegree));

        // Angled flat on the head.
        if (p.KAC_A > 0) {
            BODY* cut = Block(SPAposition(-p.H / 2, 0, p.T),
                              SPAposition(p.H / 2, p.H / 2 + 10, 2 * p.T));
            api_kvz_rotate_orig_axis(AsEntity(cut), SPAposition(0, 0, p.T), SPAvector(1, 0, 0),
                                     -p.KAC_A * kDegree);
            Subtract(cut, pin);
        }

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        p.f = p.D;

        MarkShank(*this, pin, outline, shank, p.Type == CString(L"DKSQ"));

        bodies.add(AsEntity(pin));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
