// Cooled sprue bushings KEGZ (and the flanged series sent to it): the
// Ø40 x 10 flange with two slots on the Ø30 circle (four Ø8 slots on the Ø32
// circle for the four-bolt series KEER, KEERA, KEERI, KETK, KETR, KETRA,
// KETRI, KETL, KETLA, KETLI), a straight or tapered shank, the nozzle seat,
// the sprue opening at A towards the tip, the ordered alterations; on the
// shank a water channel CW wide and F deep between two O-ring grooves, and
// the last N of the shank reduced to d. The two O-rings are handed out as
// bodies of their own. The screws: cap screws M5, low-head screws in the
// Ø8 counterbores of the four-bolt series.
//
// Build frame: nozzle face on z = 0, flange 0..10, tip face at L + 10.
// Output: half a turn about y, then up by T_; the O-rings sit in the
// grooves for T_ = 0 and the default land and groove widths.
#include "BrondelSeries.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "EntityRef.h"
#include "RevolvedOutline.h"
#include "SBALR_BushingSteps.h"
#include "ShapeSteps.h"

using namespace sbalr;
using shape_steps::kPi;
using shape_steps::Rad;

namespace {

constexpr double kHf = 10, kDf = 40;

CString Text(const wchar_t* format, double a, double b = 0, double c = 0) {
    CString s;
    s.Format(format, a, b, c);
    return s;
}

// The ring rIn <= r <= rOut over z0 <= z <= z1 as a cutter; null when empty.
BODY* Ring(CSBALR_Model& m, double rIn, double rOut, double z0, double z1) {
    if (!(rOut > rIn) || !(z1 > z0)) return nullptr;
    BODY* ring = nullptr;
    check_outcome(m.api_kvz_solid_cylinder(ring, SPAposition(0, 0, z0), SPAposition(0, 0, z1), rOut));
    BODY* core = nullptr;
    check_outcome(m.api_kvz_solid_cylinder(core, SPAposition(0, 0, z0 - 1), SPAposition(0, 0, z1 + 1), rIn));
    check_outcome(api_subtract(core, ring));
    return ring;
}

}  // namespace

void CSBALR_ModelKEGZ::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const bool fourBolts = TypeIsOneOf({L"KEER", L"KEERA", L"KEERI", L"KETK", L"KETR", L"KETRA", L"KETRI", L"KETL",
                                        L"KETLA", L"KETLI"});
    const double cb = fourBolts ? 8 : 9, pcd = fourBolts ? 32 : 30;
    if (fourBolts) p.BC = 1;
    const bool taper = TypeIsOneOf({L"KETS", L"KETZ", L"KETK", L"KETR", L"KETRA", L"KETRI", L"KETL", L"KETLA",
                                    L"KETLI"});
    const bool keyBar = TypeIsOneOf({L"KEERI", L"KEELI", L"KETRI", L"KETLI", L"KEEUI", L"KEECI"});
    const double keyA = TypeIsOneOf({L"KEEUI", L"KEECI"}) ? p.Y : 0.5, keyB = p.SR < 4 ? 2 : 6;
    const double L = p.L, D = p.D, d = p.d, N = p.N, CW = p.CW, F = p.F;
    const double CC = p.CC > 0 ? p.CC : 3;
    const bool shank = L > 0, seat = p.SR > 4, cooled = shank && seat;
    const double z0 = L + kHf - N - CC - CW;  // the channel's lower wall
    const double t = std::tan(Rad(p.A / 2));
    // Widest the sprue gets inside the shank.
    const double sprueR = p.P / 2 + t * (L + kHf + p.U + 1);

    FlangedLayout f;
    f.cbDia = cb;
    f.pcd = pcd;
    f.taper = taper;
    CString why = CheckFlanged(p, f);
    if (why.IsEmpty() && cooled) {
        if (!(t < p.P / 2))
            why = Text(L"The sprue angle A=%g closes the sprue P=%g at the nozzle seat: no bushing", p.A, p.P);
        else if (!(N > 0) || !(CW > 0) || !(F > 0) || !(d > 0) || d >= D)
            why = Text(L"The water channel CW=%g x F=%g and the end section N x d=%g need sizes above 0, d below D: no bushing",
                       CW, F, d);
        else if (z0 - 3 - std::max(p.J1, 0.0) <= kHf + 2)
            why = Text(L"The channel, its lands and grooves (N=%g, CW=%g) do not fit on the shank under the flange: no bushing",
                       N, CW);
        else if (D / 2 - F <= sprueR + 0.5 || d / 2 - std::max(p.K2, 0.0) <= sprueR + 0.5 ||
                 D / 2 - std::max(p.K1, 0.0) <= sprueR + 0.5)
            why = Text(L"The channel F=%g or a groove cuts into the sprue (shank D=%g): no bushing", F, D);
    }
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = nullptr;
        MakeFlangeSlots(kDf, kHf, 5.5, 5.5, cb, pcd, p.BN > 0 ? 0 : (p.BC > 0 ? 4 : 2), body);
        if (!body) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        auto sprue = [&] {
            if (!seat) {
                CutSprueHole(kHf, p.SR, 3, L, p.P, p.U, p.A, body);
                return;
            }
            // P wide 3 above the nozzle face, opening at A/2 towards the tip;
            // under that it lies in the seat.
            const double top = L + kHf + p.U + 1;
            BODY* hole = nullptr;
            check_outcome(api_kvz_solid_cone(hole, SPAposition(0, 0, 2), SPAposition(0, 0, top), p.P / 2 - t,
                                             p.P / 2 + t * (top - 3)));
            check_outcome(api_subtract(hole, body));
        };
        // The key bar stands from the nozzle face into the flange, across
        // the sprue: the seat and the sprue are cut again after it.
        auto key = [&] {
            if (!keyBar) return;
            AddKeyBar(keyA, keyB, 0, body);
            CutNozzleSeat(p.SR, 3, body);
            sprue();
        };
        if (shank) {
            if (taper) {
                MakeTaperShank(p.V, D, L, p.G, kHf, body);
            } else {
                BODY* cyl = nullptr;
                check_outcome(api_kvz_solid_cylinder(cyl, SPAposition(0, 0, kHf), SPAposition(0, 0, kHf + L), D / 2));
                check_outcome(api_unite(cyl, body));
            }
            if (seat) CutNozzleSeat(p.SR, 3, body);
            if (p.ZC > 0) AddTipFlare(kHf, L, p.U, p.S2, p.T2, body);
            sprue();
            CutReliefGroove(kHf, D, body);
            key();
            CutNozzleSeat(p.SR, 3, body);
            CutFlangeFeatures(p.KP, p.KC, p.WKC, p.RC, kHf, kDf, L, 15, 6, body);
            if (p.NC > 0) CutRadialHole(6, 4, kDf, kHf, 5, body);
            CutOrderedRunners(kHf, L, false, body);
        } else {
            if (seat) CutNozzleSeat(p.SR, 3, body);
            CutSprueHole(kHf, p.SR, 3, L, p.P, p.U, p.A, body);
            CutFlangeFeatures(p.KP, p.KC, p.WKC, p.RC, kHf, kDf, L, 15, 6, body);
            key();
            CutNozzleSeat(p.SR, 3, body);
        }
        if (cooled) {
            const double outer = D / 2 + 1;
            // The channel, its bottom corners rounded 2 where it is wide and
            // deep enough for them.
            if (CW >= 4 && F >= 2) {
                const double r = D / 2 - F;
                auto at = [](double y, double z) { return SPAposition(0, y, z); };
                BODY* channel = nullptr;
                check_outcome(RevolveOutline({LineTo(at(outer, z0)), LineTo(at(r + 2, z0)),
                                              ArcTo(at(r, z0 + 2), at(r + 2, z0 + 2)), LineTo(at(r, z0 + CW - 2)),
                                              ArcTo(at(r + 2, z0 + CW), at(r + 2, z0 + CW - 2)),
                                              LineTo(at(outer, z0 + CW))},
                                             SPAposition(0, 0, 0), SPAvector(0, 0, 1), channel));
                check_outcome(api_subtract(channel, body));
            } else if (BODY* channel = Ring(*this, D / 2 - F, outer, z0, z0 + CW)) {
                check_outcome(api_subtract(channel, body));
            }
            const double upper = z0 + CW + CC + 3;
            if (BODY* g = Ring(*this, d / 2 - p.K2, outer, upper, upper + p.J2)) check_outcome(api_subtract(g, body));
            if (BODY* g = Ring(*this, D / 2 - p.K1, outer, z0 - 3 - p.J1, z0 - 3)) check_outcome(api_subtract(g, body));
            if (BODY* g = Ring(*this, d / 2, outer, L + kHf - N, L + kHf)) check_outcome(api_subtract(g, body));
        }

        BODY* a = nullptr;
        BODY* b = nullptr;
        if (p.BN <= 0) {
            // The Ø8 counterbores of the four-bolt series take the low-head
            // screws (head Ø7), the Ø9 ones the cap screws (head Ø8.5).
            a = fourBolts ? MakeLowHeadScrew() : MakeCapScrew(5, 12, 8.5, 5, 4);
            b = fourBolts ? MakeLowHeadScrew() : MakeCapScrew(5, 12, 8.5, 5, 4);
            shape_steps::Move(a, SPAvector(0, pcd / 2, 0.49999));
            shape_steps::Move(b, SPAvector(0, -pcd / 2, 0.49999));
        }
        for (BODY* e : {body, a, b})
            if (e) check_outcome(api_transform_entity(AsEntity(e), rotate_transf(kPi, SPAvector(0, 1, 0))));
        // The part number, placed from the nozzle face.
        FlangeMarking k;
        if (p.KC > 0 || p.WKC > 0) {
            k.plate = true;
            k.q = p.WKC > 0 ? p.WKC : p.KC;
            k.maxWidth = FlatTextWidth(kDf / 2, k.q);
            k.height = 5;
            k.z = -10.5;
        } else {
            k.ringDia = kDf;
            k.maxWidth = 26.667;
            const bool busy = p.BC > 0 || p.NC > 0;
            k.height = busy ? 2.25 : 5;
            k.z = busy ? -7.75 : -5;
        }
        EngraveFlange(*this, body, k);
        for (BODY* e : {body, a, b})
            if (e) check_outcome(api_transform_entity(AsEntity(e), translate_transf(SPAvector(0, 0, p.T_))));
        AddScrews(bodies, a, b, p.BC, p.BN);

        // The O-rings, where the grooves lie for T_ = 0 and the default
        // widths: the lower one on the shank, the upper one on the end section.
        const double u = D > 17 ? 15.5 : 11.5, e = D < 17 ? 2.5 : 3.2;
        BODY* lower = nullptr;
        check_outcome(api_solid_torus(SPAposition(0, 0, N - (L + kHf) + CW + 6 + 1.6), u / 2 + 0.75, 0.75, lower));
        BODY* upper = nullptr;
        check_outcome(api_solid_torus(SPAposition(0, 0, N - (L + kHf) - 3 - e / 2), 6.5, 0.75, upper));
        bodies.add(AsEntity(lower));
        bodies.add(AsEntity(upper));
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
