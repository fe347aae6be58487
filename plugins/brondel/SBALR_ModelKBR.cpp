// Extension sprue bushings KBR, KBL, KBFR, KBFL, KBLR, KBGR, KBLL, KBGL,
// KBTR, KBKR, KBTL, KBKL: a Ø60 flange hf high (10, or T_) whose nozzle face
// is opened by a conical recess T_ deep narrowing to Q, a Ø35.5 collar N long
// and the shank to hf + L, straight or tapered by series; four counterbored
// slots on the D1 circle open to the rim, the R11 seat at the recess floor,
// the sprue P wide 3 above the nozzle face and opening at A towards the tip,
// the ordered runners in the tip face. No screws.
//
// The turned body carries its edge finish: the nozzle face's rim chamfered 1,
// the corners of collar on flange and shank on collar chamfered 0.5, the
// flange's rim on the collar side rounded 0.2, the collar's end rounded 0.5.
#include "BrondelSeries.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "EntityRef.h"
#include "RevolvedOutline.h"
#include "SBALR_BushingSteps.h"
#include "SBALR_ProfileSteps.h"
#include "ShapeSteps.h"

using namespace sbalr;
using shape_steps::kPi;
using shape_steps::Rad;

namespace {

constexpr double kFlangeR = 30, kCollarR = 17.75;

CString Text(const wchar_t* format, double a, double b = 0) {
    CString s;
    s.Format(format, a, b);
    return s;
}

// The shank's outline from where it leaves the collar (z0) to the tip: its
// radius at z0, then the corners up to the tip, as (r, z).
std::vector<std::pair<double, double>> ShankOutline(const ModelParam& p, bool taper, double hf,
                                                   double z0) {
    const double top = hf + p.L;
    if (!taper) return {{p.D / 2, z0}, {p.D / 2, top}};
    // As the tapered shank of the other bushings: D at the flange, narrowing
    // at G to V at the tip, starting at the flange when it is longer.
    double tipR = p.V / 2, baseR = p.D / 2, zTaper = top - (p.D - p.V) / (2 * std::tan(Rad(p.G)));
    if (zTaper < hf) {
        zTaper = hf;
        baseR = p.V / 2 + p.L * std::tan(Rad(p.G));
    }
    auto at = [&](double z) {
        return z <= zTaper ? baseR : baseR + (tipR - baseR) * (z - zTaper) / (top - zTaper);
    };
    std::vector<std::pair<double, double>> out = {{at(z0), z0}};
    if (zTaper > z0) out.push_back({baseR, zTaper});
    out.push_back({tipR, top});
    return out;
}

}  // namespace

void CSBALR_ModelKBR::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double T = p.T_;
    const double hf = T > 0 ? T : 10;
    const double alpha = Rad(p.TFC > 0 ? 40 : 30);
    const bool taper = TypeIsOneOf({L"KBFR", L"KBFL", L"KBTR", L"KBKR", L"KBTL", L"KBKL"});
    const bool listed = taper || TypeIsOneOf({L"KBR", L"KBL", L"KBLR", L"KBGR", L"KBLL", L"KBGL"});
    const bool deep = TypeIsOneOf({L"KBLR", L"KBGR", L"KBLL", L"KBGL", L"KBTR", L"KBKR", L"KBTL", L"KBKL"});
    const double dh = listed ? p.d2 : 4, dc = listed ? 2 * p.d1 : 8, tc = deep ? 6.5 : 5.5;
    p.SR = 11;
    p.BC = 1;
    p.BN = -1;
    const double N = p.N, L = p.L, zCollar = hf + N, slotY = p.D1 / 2;

    CString why;
    if (!(p.D > 0) || p.D / 2 + 1 >= kCollarR)
        why = Text(L"The shank diameter D=%g must lie above 0 and below %g, inside the collar: no bushing", p.D,
                   2 * (kCollarR - 1));
    else if (!(N > 1) || !(L > N + 1))
        why = Text(L"The collar N=%g and the shank L=%g leave no collar or no shank beyond it: no bushing", N, L);
    else if (!(p.P > 0) || p.P >= p.D)
        why = Text(L"The sprue diameter P=%g does not fit in the shank of diameter D=%g: no bushing", p.P, p.D);
    else if (!(p.A >= 0) || std::tan(Rad(p.A / 2)) >= p.P / 2)
        why = Text(L"The sprue angle A=%g closes the sprue P=%g at the nozzle seat: no bushing", p.A, p.P);
    else if (taper && (!(p.G > 0) || !(p.V > p.P) || p.V > p.D))
        why = Text(L"The tapered shank needs its half angle G above 0 (G=%g) and its tip V=%g between the sprue P "
                   L"and the shank D: no bushing",
                   p.G, p.V);
    else if (!(dh > 0) || dc <= dh || tc >= hf)
        why = Text(L"The slots (hole d2=%g, counterbore %g wide) do not fit in the flange: no bushing", dh, dc);
    else if (slotY - dc / 2 <= kCollarR + 0.5 || slotY + dh / 2 >= kFlangeR)
        why = Text(L"The slots on the D1=%g circle must lie between the collar and the rim: no bushing", p.D1);
    else if (T > 0 && (!(p.Q > 0) || p.Q / 2 >= kCollarR - 0.5 || p.Q / 2 + std::tan(alpha) * T >= kFlangeR - 1))
        why = Text(L"The nozzle recess Q=%g, T_=%g deep, does not fit in the flange: no bushing", p.Q, T);
    std::vector<std::pair<double, double>> shank;
    if (why.IsEmpty()) {
        shank = ShankOutline(p, taper, hf, zCollar);
        // The 0.5 chamfer at the shank's root needs room on its first piece.
        const double dr = shank[1].first - shank[0].first, dz = shank[1].second - shank[0].second;
        if (std::hypot(dr, dz) <= 0.6 || shank[0].first + 0.5 >= kCollarR - 0.5)
            why = Text(L"The shank, %g wide where it leaves the collar, leaves no room for its root chamfer: no bushing",
                       2 * shank[0].first);
    }
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        // The turned body with its edge finish, in the half plane x = 0 as (y, z).
        auto at = [](double r, double z) { return SPAposition(0, r, z); };
        const double dr = shank[1].first - shank[0].first, dz = shank[1].second - shank[0].second;
        const double len = std::hypot(dr, dz);
        std::vector<OutlineCorner> outline = {
            LineTo(at(0, 0)),
            LineTo(at(kFlangeR - 1, 0)),
            LineTo(at(kFlangeR, 1)),
            LineTo(at(kFlangeR, hf - 0.2)),
            ArcTo(at(kFlangeR - 0.2, hf), at(kFlangeR - 0.2, hf - 0.2)),
            LineTo(at(kCollarR + 0.5, hf)),
            LineTo(at(kCollarR, hf + 0.5)),
            LineTo(at(kCollarR, zCollar - 0.5)),
            ArcTo(at(kCollarR - 0.5, zCollar), at(kCollarR - 0.5, zCollar - 0.5)),
            LineTo(at(shank[0].first + 0.5, zCollar)),
            LineTo(at(shank[0].first + 0.5 * dr / len, zCollar + 0.5 * dz / len)),
        };
        for (size_t i = 1; i < shank.size(); ++i) outline.push_back(LineTo(at(shank[i].first, shank[i].second)));
        outline.push_back(LineTo(at(0, hf + L)));
        BODY* body = nullptr;
        const outcome turned = RevolveOutline(outline, SPAposition(0, 0, 0), SPAvector(0, 0, 1), body);
        AppendError(turned, "shitman");
        check_outcome(turned);

        // The recess, Q + 2·T_·tan α wide at the nozzle face, Q at depth T_.
        if (T > 0) {
            outcome failure;
            BODY* recess = RevolveAboutZ({{0, T}, {p.Q / 2, T}, {p.Q / 2 + std::tan(alpha) * T, 0}, {0, 0}}, &failure);
            AppendError(failure, "shitman");
            check_outcome(failure);
            if (recess) check_outcome(api_subtract(recess, body));
        }

        // Four slots, their counterbores opened to the rim.
        BODY* slot = nullptr;
        check_outcome(api_kvz_solid_cylinder(slot, SPAposition(0, slotY, 0), SPAposition(0, slotY, hf), dh / 2));
        BODY* cb = nullptr;
        check_outcome(api_kvz_solid_cylinder(cb, SPAposition(0, slotY, 0), SPAposition(0, slotY, tc), dc / 2));
        check_outcome(api_unite(cb, slot));
        BODY* open = nullptr;
        check_outcome(api_solid_block(SPAposition(-dc / 2, slotY, 0), SPAposition(dc / 2, 50, tc), open));
        check_outcome(api_unite(open, slot));
        check_outcome(api_kvz_pattern_subtract(slot, body, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 4));

        // Seat R11, its deepest point 3 under the recess floor.
        BODY* ball = nullptr;
        check_outcome(api_solid_sphere(SPAposition(0, 0, T + 3 - 11), 11, ball));
        check_outcome(api_subtract(ball, body));
        if (p.ZC > 0) AddTipFlare(hf, L, p.U, p.S2, p.T2, body);

        // The sprue: P wide 3 above the nozzle face, opening at A/2 towards the
        // tip; under the seat's floor it lies in the seat.
        const double top = zCollar + L + p.U + 1, z0 = 2, t = std::tan(Rad(p.A / 2));
        BODY* sprue = nullptr;
        check_outcome(api_kvz_solid_cone(sprue, SPAposition(0, 0, z0), SPAposition(0, 0, top),
                                         p.P / 2 + t * (z0 - 3), p.P / 2 + t * (top - 3)));
        check_outcome(api_subtract(sprue, body));

        CutOrderedRunners(hf, L, false, body);

        check_outcome(api_transform_entity(AsEntity(body), rotate_transf(kPi, SPAvector(0, 1, 0)) *
                                                                translate_transf(SPAvector(0, 0, T))));
        // The part number round the collar at half its length.
        FlangeMarking k;
        k.ringDia = 2 * kCollarR;
        k.maxWidth = 2 * kCollarR * 2 / 3;
        k.height = N / 2;
        k.z = T - hf - N / 2;
        EngraveFlange(*this, body, k);
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
