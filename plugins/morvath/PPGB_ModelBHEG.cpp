// The stepped gate bushing with a tapered bore: head H by T, shank D to L,
// and a straight bore of included angle A from V at one end, widening toward
// x = L (BHEG, BHEU) or narrowing toward it (BHEGY, BHEUY, BHEGV, BHEUS).
#include "MorvathSeries.h"

#include <algorithm>
#include <cmath>

#include "EntityRef.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

void CPPGB_ModelBHEG::Build(asm_model*& out) {
    out = nullptr;
    ModelParam& p = m_ModelParam;
    if (p.H < 0.001) p.H = p.D;  // no head: one plain cylinder of the shank diameter
    const bool widening = TypeIsOneOf({L"BHEG", L"BHEU"});
    const bool narrowing = TypeIsOneOf({L"BHEGY", L"BHEUY", L"BHEGV", L"BHEUS"});
    const double w = 2 * std::tan(p.A / 2 * kPi / 180) * p.L + p.V;
    if (p.D <= 0) return (void)NotBuilt(L"the shank diameter D must be above 0");
    if (p.L <= 0 || p.T <= 0 || p.L - p.T <= 0)
        return (void)NotBuilt(L"the head length T must lie within the length L");
    if (widening || narrowing) {
        if (p.V <= 0) return (void)NotBuilt(L"the bore needs its end diameter V");
        const double wall = std::min(p.H, p.D);
        if (std::max(p.V, w) >= wall)
            return (void)NotBuilt(L"the tapered bore comes through the shank");
    }

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        check_outcome(api_kvz_solid_step_cylinder(body, SPAposition(0, 0, 0), p.T, p.H / 2, p.L - p.T,
                                                  p.D / 2));
        if (widening || narrowing) {
            BODY* bore = nullptr;
            const double r0 = (widening ? p.V : w) / 2, r1 = (widening ? w : p.V) / 2;
            check_outcome(api_kvz_solid_cone(bore, SPAposition(0, 0, 0), SPAposition(p.L, 0, 0), r0, r1));
            check_outcome(api_subtract(bore, body));
        }
        // The inner corner under the head; a head no larger than the shank has none.
        if (p.H > p.D) RoundTowards(body, SPAposition(p.T, p.D / 2, 0), 0.2);
        // These series carry their part number over the whole length.
        if (TypeIsOneOf({L"BHEGV", L"BHEUS"})) p.T = 0;
        RunAlterations(body);
        EighthTurn(body);
        MarkCylinder(body, p.D, p.T + (p.L - p.T) / 2, 0.8 * (p.L - p.T), p.D / 2);
        bodies.add(AsEntity(body));
    API_END
    FinishIfMade(out, bodies, result);
}
