// Straight sprue bushings KJEI (a head D + 3 wide and 4 high with flats at
// ±D/2) and KJEK (no head). Built with the nozzle end on z = 0 and the
// bushing to L (LC when ordered): the outer face D wide at the far end,
// widening at A towards the nozzle end; a recess P1 wide and S deep in the
// far end; the sprue P; when L differs from B a turned counterbore at the
// nozzle end; the ordered runners in the far end. Turned half a turn about y
// and moved up by T_; the part number along the shank.
#include "BrondelSeries.h"

#include <cmath>
#include <vector>

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"
#include "SBALR_ProfileSteps.h"
#include "ShapeSteps.h"

using namespace sbalr;
using shape_steps::kPi;
using shape_steps::Rad;

namespace {

CString Text(const wchar_t* format, double a, double b = 0) {
    CString s;
    s.Format(format, a, b);
    return s;
}

}  // namespace

void CSBALR_ModelKJEI::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    if (p.LC > 0) p.L = p.LC;
    const bool head = !TypeIsOneOf({L"KJEK"});
    if (head) p.WKC = 1;
    const double D = p.D, L = p.L, P = p.P, B = p.B, M = p.M, t = std::tan(Rad(p.A));
    const double depth = L - B;                      // of the counterbore
    const double baseR = D / 2 + L * t;              // the outer face at the nozzle end
    const double k = (0.85 * M - P) / 2;             // KJEK: the counterbore's cone

    CString why;
    if (!(D > 0) || !(L > (head ? 4 : 0)))
        why = Text(L"The bushing D=%g x L=%g has no size: no bushing", D, L);
    else if (!(p.A >= 0) || !(p.A < 45) || (head && baseR >= (D + 3) / 2))
        why = Text(L"The outer taper A=%g widens the shank beyond its head: no bushing", p.A);
    else if (!(P > 0) || P >= D)
        why = Text(L"The sprue P=%g does not fit in the shank D=%g: no bushing", P, D);
    else if (p.P1 > 0 && (p.P1 >= D - 1 || !(p.S > 0) || p.S >= L))
        why = Text(L"The end recess P1=%g x S=%g does not fit in the shank: no bushing", p.P1, p.S);
    else if (std::fabs(depth) > 1e-9 && head && (depth <= 0.5 || depth >= L || (P + 1) / 2 >= D / 2 - 0.5))
        why = Text(L"The counterbore to L - B = %g under the nozzle end has no room (L=%g): no bushing", depth, L);
    else if (std::fabs(depth) > 1e-9 && !head &&
             (!(M > 0) || 0.425 * M <= P / 2 || M / 2 >= D / 2 - 0.5 || depth <= k || 1.075 * M >= depth ||
              M - k <= 0))
        why = Text(L"The counterbore M=%g to L - B = %g does not fit in the shank: no bushing", M, depth);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        // The outer face tapered about the far end.
        BODY* body = nullptr;
        check_outcome(api_kvz_solid_cone(body, SPAposition(0, 0, 0), SPAposition(0, 0, L), baseR, D / 2));
        if (head) {
            const double h = (D + 3) / 2;
            BODY* cap = nullptr;
            check_outcome(api_kvz_solid_cylinder(cap, SPAposition(0, 0, 0), SPAposition(0, 0, 4), h));
            check_outcome(api_unite(cap, body));
            BODY* flat = nullptr;
            check_outcome(api_solid_block(SPAposition(-D / 2, h + 1, 0), SPAposition(-h - 1, -h - 1, 4), flat));
            check_outcome(api_kvz_pattern_subtract(flat, body, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 2));
        }
        if (p.P1 > 0) {
            BODY* recess = nullptr;
            check_outcome(api_kvz_solid_cylinder(recess, SPAposition(0, 0, L - p.S), SPAposition(0, 0, L + 1), p.P1 / 2));
            check_outcome(api_subtract(recess, body));
        }
        BODY* sprue = nullptr;
        check_outcome(api_kvz_solid_cylinder(sprue, SPAposition(0, 0, -1), SPAposition(0, 0, L + 1), P / 2));
        check_outcome(api_subtract(sprue, body));

        if (std::fabs(depth) > 1e-9) {
            auto cut = [&](const std::vector<std::pair<double, double>>& yz, const char* label) {
                outcome failure;
                BODY* tool = RevolveAboutZ(yz, &failure);
                AppendError(failure, label);
                check_outcome(failure);
                if (tool) check_outcome(api_subtract(tool, body));
            };
            if (head) {
                cut({{0, -1}, {(P + 1) / 2, -1}, {(P + 1) / 2, depth - 0.5}, {P / 2, depth}, {0, depth}},
                    "api_sweep_with_options!");
            } else {
                cut({{0, -1}, {0.425 * M, -1}, {0.425 * M, depth - k}, {P / 2, depth}, {0, depth}}, "shitman");
                cut({{0, -1}, {M / 2, -1}, {M / 2, M - k}, {0.425 * M, 1.075 * M}, {0, 1.075 * M}},
                    "api_sweep_with_options!");
            }
        }
        CutOrderedRunners(0, L, false, body);

        check_outcome(api_transform_entity(AsEntity(body), rotate_transf(kPi, SPAvector(0, 1, 0)) *
                                                                translate_transf(SPAvector(0, 0, p.T_))));
        // The part number along the shank on a cylinder D wide, centred
        // between the head and the far end. The text is cut from 1 outside
        // that cylinder: where the taper has widened the shank more than
        // that under the text's far end, the letters would be sealed voids,
        // and none is cut.
        if (IsPartNumberOn() == 1 && L > 4 && 0.9 * (L - 4) * t < 0.9) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, D, -4 - (L - 4) / 2, 0.8 * (L - 4), D / 2, 0.1, 0.7, 0);
            if (text) {
                api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(0, -1, 0), kPi / 2);
                api_transform_entity(AsEntity(text), translate_transf(SPAvector(0, 0, p.T_)));
                api_subtract(text, body);
            }
        }
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
