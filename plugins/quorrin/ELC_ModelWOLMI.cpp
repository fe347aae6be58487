// Collared bushing along x from x = 0, D across with the bore d: the collar H
// across and t wide (T when t is not sent) from S. The special order
// "TIWU-MWF-908186-WOLZA" takes H as the collar's height over D and breaks
// the bushing's edges at both ends (outer edges chamfered 1, the bore's
// rounded 1); the other Types take T = 4. "WOLBIS" puts a collar D1 across
// at 10. "WOLHAN", "WOLNER", "WOLNERK" and "WOLHANK" are bored dd over
// l + 4 + S with two half-round grooves of radius 0.5 in the bore at a third
// and two thirds of it. T, H, S and L go back to the caller as built.
#include "ELC_Checks.h"
#include "EntityRef.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void ELC_ModelWOLMI::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const bool special = TypeIsOneOf({L"TIWU-MWF-908186-WOLZA"});
    if (special)
        p.H = 2 * p.H + p.D;
    else
        p.T = 4;
    const double collar = p.t > 0 ? p.t : p.T;
    if (TypeIsOneOf({L"WOLBIS"})) {
        p.S = 10;
        p.H = p.D1;
    }
    const double length = p.L > 0 ? p.L : p.lEff + p.T + p.S;
    const bool grooved = TypeIsOneOf({L"WOLHAN", L"WOLNER", L"WOLNERK", L"WOLHANK"});
    CString why;
    if (!Holds(p.d > 0 && p.D > p.d && length > 0, why,
               L"the bushing needs a bore d inside D and a length (D=%g, d=%g, L=%g)", p.D, p.d, length))
        return RefuseNamingClass(out, "ELC_ModelWOLMI", why);
    if (!Holds(p.H > p.D && collar > 0 && p.S >= 0 && p.S + collar <= length, why,
               L"the collar H=%g, %g wide from S=%g, must stand on the bushing", p.H, collar, p.S))
        return RefuseNamingClass(out, "ELC_ModelWOLMI", why);
    if (grooved && !Holds(p.dd > 0 && p.dd + 1 < p.D && p.l >= 0, why,
                          L"the grooved bore dd=%g must fit in D=%g (l=%g)", p.dd, p.D, p.l))
        return RefuseNamingClass(out, "ELC_ModelWOLMI", why);
    if (special && !Holds(p.D - p.d > 4 && length > 4, why,
                          L"the edge breaks 1 need a wall of more than 2 (D=%g, d=%g)", p.D, p.d))
        return RefuseNamingClass(out, "ELC_ModelWOLMI", why);
    BuildTurned(
        out,
        [&] {
            BODY* bush = Cylinder(0, length, p.D / 2);
            Subtract(Cylinder(0, length, p.d / 2), bush);
            BODY* ring = nullptr;
            api_kvz_sweep_ring(ring, SPAposition(p.S, 0, 0), p.H / 2, collar, (p.H - p.D) / 2);
            UniteInto(ring, bush);
            return bush;
        },
        [&](BODY* bush) {
            // After the alterations: the grooved bore and the edge breaks.
            if (grooved) {
                p.L = p.l + 4 + p.S;
                BODY* tool = Cylinder(0, p.L, p.dd / 2);
                for (double x : {p.L / 3, 2 * p.L / 3}) {
                    BODY* torus = nullptr;
                    api_solid_torus(SPAposition(0, 0, 0), p.dd / 2, 0.5, torus);
                    if (!torus) continue;
                    api_kvz_rotate_orig_axis(AsEntity(torus), SPAposition(0, 0, 0), SPAvector(0, 1, 0), kPi / 2);
                    Move(torus, SPAvector(x, 0, 0));
                    UniteInto(torus, tool);
                }
                Subtract(tool, bush);
            }
            if (special) {
                const double x[2] = {1, length - 1}, dir[2] = {-1, 1};
                for (int i = 0; i < 2; ++i) {
                    EDGE* outer = nullptr;
                    api_kvz_pick_edge(bush, SPAposition(x[i], 0, 0), SPAvector(dir[i], 0, p.D / 2), outer);
                    api_kvz_chamfer_edge(outer, 1, -1);
                    EDGE* bore = nullptr;
                    api_kvz_pick_edge(bush, SPAposition(x[i], 0, 0), SPAvector(dir[i], 0, p.d / 2), bore);
                    api_kvz_round_edge(bore, 1);
                }
            }
            MarkAlong(bush, p.D, p.S / 2, 0.7 * p.S, p.D / 2);
        });
}
