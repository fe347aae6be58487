// The stepped gate bushing with a tapered bore: head H by T, shank D to L,
// and a straight bore of included angle A from V at one end, widening toward
// x = L (BHEG, BHEU) or narrowing toward it (BHEGY, BHEUY, BHEGV, BHEUS).
#include "PPGB_ModelBHEG.h"

#include <algorithm>
#include <cmath>

#include "EntityRef.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool IsOneOf(const CString& type, std::initializer_list<const wchar_t*> texts) {
    for (const wchar_t* t : texts)
        if (type == CString(t)) return true;
    return false;
}

}  // namespace

void CPPGB_ModelBHEG::Build(asm_model*& out) {
    out = nullptr;
    ModelParam& p = m_ModelParam;
    if (p.H < 0.001) p.H = p.D;  // no head: one plain cylinder of the shank diameter
    const bool widening = IsOneOf(p.Type, {L"BHEG", L"BHEU"});
    const bool narrowing = IsOneOf(p.Type, {L"BHEGY", L"BHEUY", L"BHEGV", L"BHEUS"});
    const double w = 2 * std::tan(p.A / 2 * kPi / 180) * p.L + p.V;
    if (p.D <= 0) return (void)Refuse(L"the shank diameter D must be above 0");
    if (p.L <= 0 || p.T <= 0 || p.L - p.T <= 0)
        return (void)Refuse(L"the head length T must lie within the length L");
    if (widening || narrowing) {
        if (p.V <= 0) return (void)Refuse(L"the bore needs its end diameter V");
        const double wall = std::min(p.H, p.D);
        if (std::max(p.V, w) >= wall) return (void)Refuse(L"the tapered bore comes through the shank");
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
        if (IsOneOf(p.Type, {L"BHEGV", L"BHEUS"})) p.T = 0;
        RunAlterations(body);
        EighthTurn(body);
        MarkCylinder(body, p.D, p.T + (p.L - p.T) / 2, 0.8 * (p.L - p.T), p.D / 2);
        bodies.add(AsEntity(body));
    API_END
    FinishBuild(out, bodies, result);
}
