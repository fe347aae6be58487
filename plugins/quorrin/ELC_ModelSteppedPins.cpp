// Stepped pins along x from the start face at x = 0.
#include "ELC_ModelSteppedPins.h"

#include <cmath>
#include <vector>

#include "ELC_Checks.h"
#include "ELC_Shapes.h"
#include "RevolvedOutline.h"

using namespace elc_shapes;

namespace {

// The lead-in narrows the neck's diameter by this over its 7 mm, and the end
// taper the end step's by this over its 3 mm.
constexpr double kLeadInNarrowing = 2 * 7 * kPi / 18;
constexpr double kEndTaperNarrowing = 2 * 3 * kPi / 9;

bool LeadInFits(const ModelParam& p, CString& why) {
    if (!Holds(p.lEff > 7 && p.L > 0, why,
               L"the neck l=%g must be longer than its 7 mm lead-in, and the body needs a length (L=%g)",
               p.lEff, p.L))
        return false;
    return Holds(p.d1 > kLeadInNarrowing && p.D > p.d1, why,
                 L"the neck d1=%g must be wider than its lead-in narrows (%g) and narrower than D=%g",
                 p.d1, kLeadInNarrowing, p.D);
}

double TapReach(double M, double thread) {
    return thread + 2 + 0.85 * M / 2 * std::sqrt(3.0) / 3;
}

}  // namespace

// Lead-in, neck and body from x = 0 to lEff + L.
BODY* ELC_Model::LeadInPin() {
    const ModelParam& p = m_ModelParam;
    m_bodyStart = p.lEff;
    BODY* pin = Cone(0, (p.d1 - kLeadInNarrowing) / 2, 7, p.d1 / 2);
    Unite(Cylinder(7, p.lEff, p.d1 / 2), pin);
    Unite(Cylinder(p.lEff, p.lEff + p.L, p.D / 2), pin);
    return pin;
}

// Lead-in, neck, body, end step d2 to 2 lEff + L with its last 3 mm coned, as
// one turned outline in the plane y = 0. The corner between neck and body is
// rounded R: drawn into the outline when the round fits on the shoulder and
// the neck (a round as high as the shoulder runs out on the body's rim, which
// a blend of the finished edge cannot make); otherwise the corner is left
// sharp for the kernel's round, which says so when it cannot make it.
void ELC_ModelWISDO::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!LeadInFits(p, why)) return Refuse(out, "ELC_ModelWISDO", why);
    if (!Holds(p.d2 > kEndTaperNarrowing, why,
               L"the end step d2=%g must be wider than its 3 mm end taper narrows (%g)", p.d2,
               kEndTaperNarrowing))
        return Refuse(out, "ELC_ModelWISDO", why);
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

// An M10 tapped hole lEff deep in the end face; the neck's corner chamfered 1.
void ELC_ModelWISPA::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!LeadInFits(p, why)) return Refuse(out, "ELC_ModelWISPA", why);
    if (!Holds(p.D > 10 && TapReach(10, p.lEff) < p.L, why,
               L"the M10 tapped hole, %g deep, must fit in the body D=%g, L=%g", p.lEff, p.D, p.L))
        return Refuse(out, "ELC_ModelWISPA", why);
    BuildTurned(
        out,
        [&] {
            BODY* pin = LeadInPin();
            TapIntoEnd(pin, p.lEff + p.L, 10, p.lEff);
            ChamferAt(pin, p.lEff, 1);
            return pin;
        },
        [&](BODY* pin) { MarkAlong(pin, p.D, p.lEff + p.L / 2, 0.8 * p.L, p.D / 2); });
}

// Head A x E, body D x L, end M x F; a hexagon socket B across the flats and C
// deep in the start face. The part number runs along the body.
void ELC_ModelWEPPO::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double a = p.B * std::tan(kPi / 6);  // the socket's corners from the axis
    CString why;
    if (!Holds(p.A > 0 && p.E > 0 && p.D > 0 && p.L > 0 && p.F >= 0 && (p.F == 0 || p.M > 0), why,
               L"the pin needs its stages A x E, D x L and M x F (A=%g, D=%g, M=%g)", p.A, p.D, p.M))
        return Refuse(out, "ELC_ModelWEPPO", why);
    if (!Holds(p.B > 0 && p.C > 0 && a < p.A / 2 && p.C < p.E + p.L && (p.C <= p.E || a < p.D / 2),
               why, L"the hexagon socket B=%g across, C=%g deep, must fit in the pin (A=%g)", p.B,
               p.C, p.A))
        return Refuse(out, "ELC_ModelWEPPO", why);
    BuildTurned(
        out,
        [&] {
            BODY* pin = Cylinder(0, p.E, p.A / 2);
            Unite(Cylinder(p.E, p.E + p.L, p.D / 2), pin);
            Unite(Cylinder(p.E + p.L, p.E + p.L + p.F, p.M / 2), pin);
            // The hexagon in the plane x = 0, corners on the z axis, swept C along +x.
            API_BEGIN
                const SPAposition corners[7] = {
                    SPAposition(0, 0, a),      SPAposition(0, p.B / 2, a / 2),
                    SPAposition(0, p.B / 2, -a / 2), SPAposition(0, 0, -a),
                    SPAposition(0, -p.B / 2, -a / 2), SPAposition(0, -p.B / 2, a / 2),
                    SPAposition(0, 0, a),
                };
                BODY* profile = nullptr;
                check_outcome(api_make_wire(7, corners, profile));
                ENTITY_LIST faces;
                check_outcome(api_cover_wires(profile, faces));
                const sweep_options defaults;
                BODY* socket = nullptr;
                const outcome swept =
                    api_sweep_with_options(AsEntity(profile), SPAvector(p.C, 0, 0), &defaults, socket);
                AppendError(swept, "api_sweep_with_options");
                api_del_entity(AsEntity(profile));
                check_outcome(swept);
                check_outcome(api_subtract(socket, pin));
            API_END
            return pin;
        },
        [&](BODY* pin) { MarkAlong(pin, p.D, p.E + p.L / 2, 0.8 * p.L, p.D / 2); });
}
