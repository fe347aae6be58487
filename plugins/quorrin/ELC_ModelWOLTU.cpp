// Bushes sized by the pin diameter PD, along x from x = 0. "WOLTUK": the
// collar bush RL long, D1 across with the bore PD, and its split ring D4
// across and t1 wide ending at N. "WOLTUP": the bush L long, D2 across with
// the bore D1 + 1, its split ring D3 across and t wide ending L1 before its
// end face, and a groove W wide ending L2 before it when L2 is above 0. Any
// other Type: the collar bush with its ring and the bush centred on it with
// its ring. The output holds the collar bush, the rings, then the part the
// alterations and the part number go into (the collar bush for "WOLTUK",
// else the bush).
#include "ELC_Checks.h"
#include "Engraving.h"
#include "EntityRef.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

struct PinSizes {
    double PD, D4, D1;
};
const PinSizes kPinSizes[] = {
    {10, 20, 14}, {13, 24, 17}, {16, 27, 20}, {20, 34, 26}, {25, 40, 31},
};

}  // namespace

void ELC_ModelWOLTU::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const bool collarOnly = TypeIsOneOf({L"WOLTUK"});
    const bool bushOnly = TypeIsOneOf({L"WOLTUP"});
    const bool both = !collarOnly && !bushOnly;
    if (!bushOnly)
        for (const PinSizes& s : kPinSizes)
            if (p.PD == s.PD) {
                p.D4 = s.D4;
                if (collarOnly) p.D1 = s.D1;
            }
    const double C = (p.RL - p.L) / 2;  // the bush centred on the collar bush
    const double bushStart = both ? C : 0;
    CString why;
    // The rings are not checked: a ring that cannot be swept (a PD not
    // listed without D4) is named with its sweep's labels and left out.
    if (!bushOnly && !Holds(p.RL > 0 && p.PD > 0 && p.D1 > p.PD, why,
                            L"the collar bush RL=%g, D1=%g must hold the pin PD=%g", p.RL, p.D1, p.PD))
        return RefuseNamingClass(out, "ELC_ModelWOLTU", why);
    if (!collarOnly && !Holds(p.L > 0 && p.D1 + 1 < p.D2, why,
                              L"the bush L=%g, D2=%g must hold its bore D1 + 1 (D1=%g)", p.L, p.D2, p.D1))
        return RefuseNamingClass(out, "ELC_ModelWOLTU", why);
    if (!collarOnly && p.L2 > 0 &&
        !Holds(p.W > 0 && p.L2 + p.W < p.L && p.D2 - p.D1 > 2, why,
               L"the groove W=%g wide, L2=%g from the end, must lie on the bush L=%g", p.W, p.L2, p.L))
        return RefuseNamingClass(out, "ELC_ModelWOLTU", why);
    if (both && !Holds(p.L <= p.RL && p.D1 + 1 < p.D2, why,
                       L"the bush L=%g must fit on the collar bush RL=%g", p.L, p.RL))
        return RefuseNamingClass(out, "ELC_ModelWOLTU", why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* main = nullptr;
        if (!bushOnly) {
            BODY* collar = Cylinder(0, p.RL, p.D1 / 2);
            Subtract(Cylinder(0, p.RL, p.PD / 2), collar);
            if (both)
                AddSolid(bodies, collar);
            else
                main = collar;
            BODY* ring = nullptr;
            ElcGrooveSweep(ring, SPAposition(p.N - p.t1, 0, 0), p.D4 / 2, p.t1, (p.D4 - p.D1) / 2);
            AddSolid(bodies, ring);
        }
        if (!collarOnly) {
            main = Cylinder(bushStart, bushStart + p.L, p.D2 / 2);
            Subtract(Cylinder(bushStart, bushStart + p.L, p.D1 / 2 + 0.5), main);
            BODY* ring = nullptr;
            ElcGrooveSweep(ring, SPAposition(bushStart + p.L - p.L1 - p.t, 0, 0), p.D3 / 2, p.t,
                           (p.D3 - p.D2) / 2);
            AddSolid(bodies, ring);
            if (p.L2 > 0) {
                BODY* groove = nullptr;
                api_kvz_sweep_ring(groove, SPAposition(bushStart + p.L - p.L2 - p.W, 0, 0), p.D2 / 2, p.W, 0.5);
                Subtract(groove, main);
            }
        }
        if (main) MachineAlterations(main);
        if (main && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            if (collarOnly) {
                api_kvz_engrave_cylinder(text, p.Order, p.D1, p.RL / 2, p.RL / 2, p.D1 / 2, 0.1, 0.7, 0);
            } else if (TypeIsOneOf({L"WOLTU", L"WOLTUP"})) {
                // Across the bush's axis, on its -y side.
                api_kvz_engrave_ring(text, p.Order, p.D2, 2 * p.D2 / 3, p.D2 / 2, 0.1, 0.7);
                if (text) {
                    api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(0, 1, 0), kPi / 2);
                    Move(text, SPAvector(bushOnly ? 0.46 * p.L1 : p.L1 / 2 + C, 0, 0));
                }
            } else {
                // Along the collar bush's diameter D1, which lies in the bush's bore.
                api_kvz_engrave_cylinder(text, p.Order, p.D1, p.ll1 / 2, 0.8 * p.ll1, p.D1 / 2, 0.1, 0.7, 0);
            }
            if (text) api_kvz_subtract_text(text, main);
        }
        AddSolid(bodies, main);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
