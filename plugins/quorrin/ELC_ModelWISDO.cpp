// Stepped pin along x from the start face at x = 0: conical lead-in, neck,
// body and a coned end step.
#include <vector>

#include "ELC_Checks.h"
#include "ELC_LeadInSteps.h"
#include "QuorrinSeries.h"
#include "RevolvedOutline.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

// The end taper narrows the end step's diameter by this over its 3 mm.
constexpr double kEndTaperNarrowing = 2 * 3 * kPi / 9;

}  // namespace

// Lead-in, neck, body, end step d2 to 2 lEff + L with its last 3 mm coned, as
// one turned outline in the plane y = 0. The corner between neck and body is
// rounded R: drawn into the outline when the round fits on the shoulder and
// the neck (a round as high as the shoulder runs out on the body's rim, which
// a blend of the finished edge cannot make); otherwise the corner is left
// sharp for the kernel's round, which says so when it cannot make it.
void ELC_ModelWISDO::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!LeadInFits(p, why)) return RefuseNamingClass(out, "ELC_ModelWISDO", why);
    if (!Holds(p.d2 > kEndTaperNarrowing, why,
               L"the end step d2=%g must be wider than its 3 mm end taper narrows (%g)", p.d2,
               kEndTaperNarrowing))
        return RefuseNamingClass(out, "ELC_ModelWISDO", why);
    m_bodyStart = p.lEff;
    const double x1 = p.lEff + p.L, end = 2 * p.lEff + p.L;
    const double neck = p.d1 / 2, R = p.R;
    const bool drawnRound = R > 0 && R <= (p.D - p.d1) / 2 && R <= p.lEff - 7;
    auto at = [](double x, double r) { return SPAposition(x, 0, r); };
    std::vector<OutlineCorner> outline = {
        LineTo(at(0, 0)),
        LineTo(at(0, (p.d1 - kLeadInNarrowing) / 2)),
        LineTo(at(7, neck)),
    };
    if (drawnRound) {
        outline.push_back(LineTo(at(p.lEff - R, neck)));
        outline.push_back(ArcTo(at(p.lEff, neck + R), at(p.lEff - R, neck + R)));
    } else {
        outline.push_back(LineTo(at(p.lEff, neck)));
    }
    for (const SPAposition& c : {at(p.lEff, p.D / 2), at(x1, p.D / 2), at(x1, p.d2 / 2),
                                 at(end - 3, p.d2 / 2),
                                 at(end, (p.d2 - kEndTaperNarrowing) / 2), at(end, 0)})
        outline.push_back(LineTo(c));
    BuildTurned(
        out,
        [&] {
            BODY* pin = nullptr;
            AppendError(RevolveOutline(outline, SPAposition(0, 0, 0), SPAvector(1, 0, 0), pin),
                        "ELC_ModelWISDO");
            if (pin && !drawnRound && R > 0) {
                EDGE* corner = nullptr;
                api_kvz_pick_edge(pin, SPAposition(0, 0, 0), SPAvector(p.lEff, 0, neck), corner);
                api_kvz_round_edge(corner, R);
            }
            return pin;
        },
        [&](BODY* pin) { MarkAlong(pin, p.D, p.lEff + p.L / 2, 0.8 * p.L, p.D / 2); });
}
