// Plain-flange sprue bushings KEKRA, KEFRA, KEKR (series KEKRA, KEFRA,
// KEUMF, KEKMF, Z-KUEG, G-KEKG, G-KEKZ, G-KEESM, G-KEEZM and the tapered
// codes holding GR, TD, TM, TS or TC): each class fills in its layout, one
// build makes the bushing from it.
//
// Build frame: the nozzle face on z = 0, the flange 0 <= z <= hf with the
// spigot in 0 <= z <= 5, the shank to the tip face at hf + L.
#include "SBALR_ModelPlainFlange.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"
#include "ShapeSteps.h"

namespace sbalr {

enum class ShankRoot { Groove, Round1, None };

// One bushing of the family.
struct PlainFlange {
    double Df = 30, hf = 15;  // flange
    double ds = 26;           // spigot, 5 high at the nozzle face
    bool taper = false;       // shank tapering from D to V at the half angle G
    bool inlet = false;       // conical inlet under the seat, to F + 3
    // The seat orders the rest: with SR up to 4 no sprue, flats, radial hole
    // or runners are made.
    bool featuresNeedSeat = true;
    bool spigotWithoutShank = true;
    ShankRoot root = ShankRoot::Groove;
    // Flats: KC one at flatSide * flatQ, WKC both.
    double flatQ = 13, flatSide = 1;
    // Radial hole Ø4 from the rim at y = -Df/2, at height radialZ; with and
    // without a shank.
    bool radialHole = true, radialHoleWithoutShank = true;
    double keyB = 0;  // key bar 0.25 wide and keyB high along y; 0: none
    bool halfTurnAboutZ = false;
    FlangeMarking marking;  // z measured from the nozzle face
    double radialZ() const { return hf - radialDrop; }
    double radialDrop = 5;
};

namespace {

CString Text(const wchar_t* format, double a, double b = 0) {
    CString s;
    s.Format(format, a, b);
    return s;
}

// Why the record cannot make the bushing f, or an empty text.
CString Check(const ModelParam& p, const PlainFlange& f) {
    if (!(f.Df > 0) || !(f.hf > 5))
        return Text(L"The flange %g x %g does not stand above its 5 high spigot: no bushing", f.Df, f.hf);
    const bool seat = p.SR > 4;
    const bool sprue = seat || !f.featuresNeedSeat;
    if (seat && std::sqrt(6 * p.SR - 9) >= std::min(f.ds, f.Df) / 2)
        return Text(L"The nozzle seat SR=%g is wider than the spigot of diameter %g: no bushing", p.SR,
                    std::min(f.ds, f.Df));
    if (sprue && !(p.P > 0)) return Text(L"The sprue diameter P=%g is not above 0: no bushing", p.P);
    if (p.L > 0) {
        if (!(p.D > 0)) return Text(L"The shank diameter D=%g is not above 0: no bushing", p.D);
        if (sprue && p.P >= p.D)
            return Text(L"The sprue diameter P=%g does not fit in the shank of diameter D=%g: no bushing",
                        p.P, p.D);
        if (f.taper && !(p.G > 0))
            return Text(L"The tapered shank needs its half angle G above 0 (G=%g): no bushing", p.G);
        if (f.taper && (!(p.V > (sprue ? p.P : 0)) || p.V > p.D))
            return Text(L"The tip diameter V=%g must lie between the sprue P and the shank D=%g: no bushing",
                        p.V, p.D);
    }
    return CString();
}

void Subtract(BODY* tool, BODY* body) {
    if (tool) check_outcome(api_subtract(tool, body));
}

}  // namespace

}  // namespace sbalr

using namespace sbalr;
using shape_steps::kPi;

void CSBALR_ModelPlainFlange::BuildPlain(asm_model*& out, const PlainFlange& f) {
    const ModelParam& p = m_ModelParam;
    const CString why = Check(p, f);
    if (!why.IsEmpty()) return Refuse(out, why);

    const double hf = f.hf, L = p.L, Df = f.Df;
    const bool shank = L > 0.001, seat = p.SR > 4;
    const bool features = seat || !f.featuresNeedSeat;

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = nullptr;
        MakeFlange(Df, hf, 5.5, 5.5, 9, 30, -1, -1, false, body);
        if (!body) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));

        auto cutSpigot = [&] {
            // The ring outside the spigot over its 5 mm; a spigot as wide as
            // the flange leaves nothing to cut.
            if (f.ds >= Df) return;
            BODY* ring = nullptr;
            check_outcome(api_kvz_solid_cylinder(ring, SPAposition(0, 0, -1), SPAposition(0, 0, 5), Df / 2 + 1));
            BODY* inner = nullptr;
            check_outcome(api_kvz_solid_cylinder(inner, SPAposition(0, 0, -2), SPAposition(0, 0, 6), f.ds / 2));
            check_outcome(api_subtract(inner, ring));
            Subtract(ring, body);
        };
        auto cutSeat = [&] {
            if (!seat) return;
            BODY* ball = nullptr;
            check_outcome(api_solid_sphere(SPAposition(0, 0, 3 - p.SR), p.SR, ball));
            if (f.inlet) {
                // From where the seat is ci wide down to P + 2 at F + 3.
                const double ci = p.P < 2.6 ? 6.5 : 7.0;
                const double z0 = 3 - (p.SR - std::sqrt(p.SR * p.SR - ci * ci / 4));
                BODY* cone = nullptr;
                check_outcome(api_kvz_solid_cone(cone, SPAposition(0, 0, z0), SPAposition(0, 0, p.F + 3),
                                                 ci / 2, p.P / 2 + 1));
                check_outcome(api_unite(cone, ball));
            }
            Subtract(ball, body);
        };
        auto cutFlats = [&] {
            const double q = f.flatQ, s = f.flatSide, R = Df / 2;
            if (q >= R) return;  // a flat beyond the rim cuts nothing
            if (p.KC > 0) {
                BODY* flat = nullptr;
                check_outcome(api_solid_block(SPAposition(s * q, R, 0), SPAposition(s * (R + 1), -R, hf), flat));
                Subtract(flat, body);
            }
            if (p.WKC > 0) {
                BODY* flat = nullptr;
                check_outcome(api_solid_block(SPAposition(-q, R, 0), SPAposition(-(R + 1), -R, hf), flat));
                check_outcome(api_kvz_pattern_subtract(flat, body, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 2));
            }
        };
        auto radialHole = [&] { CutRimHole(6, 4, Df, f.radialZ(), -kPi / 2, body); };
        // The key bar stands from the nozzle face into the flange, across
        // the sprue: the seat and the sprue are cut again after it.
        auto keyBar = [&] {
            if (f.keyB <= 0) return;
            AddKeyBar(0.5, f.keyB, kPi / 4, body);
            cutSeat();
            CutSprueHole(hf, p.SR, 3, L, p.P, p.U, p.A, body);
        };

        if (shank) {
            BODY* straight = nullptr;
            if (f.taper)
                MakeTaperShank(p.V, p.D, L, p.G, hf, body);
            else
                check_outcome(api_kvz_solid_cylinder(straight, SPAposition(0, 0, hf), SPAposition(0, 0, hf + L), p.D / 2));
            cutSpigot();
            if (straight) check_outcome(api_unite(straight, body));
            if (features) {
                cutSeat();
                if (p.ZC > 0) AddTipFlare(hf, L, p.U, p.S2, p.T2, body);
                CutSprueHole(hf, p.SR, 3, L, p.P, p.U, p.A, body);
                if (f.root == ShankRoot::Groove && Df / 2 >= p.D / 2 + 0.2) {
                    // The groove runs out on the flange's underside, which a
                    // shank as wide as the flange does not leave.
                    CutReliefGroove(hf, p.D, body);
                } else if (f.root == ShankRoot::Round1) {
                    EDGE* e = nullptr;
                    api_kvz_pick_edge(body, SPAposition(0, p.D / 2 + 1, hf + 1), SPAvector(0, -1, -1), e);
                    api_kvz_round_edge(e, 1);
                }
                cutFlats();
                if (p.RC > 0) {
                    // With the sprue cut, the first edge is its exit, the second
                    // the rim of the tip face.
                    EDGE* rim = PickEdgeSecond(body, SPAposition(0, 0, L + hf), SPAvector(1, 1, 0));
                    if (rim)
                        api_kvz_round_edge(rim, p.RC);
                    else
                        AppendError(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)), "api_kvz_pick_edge_gehf");
                }
                if (f.radialHole) radialHole();
                CutOrderedRunners(hf, L, true, body);
                keyBar();
            }
        } else {
            if (f.spigotWithoutShank) cutSpigot();
            if (features) {
                cutSeat();
                CutSprueHole(hf, p.SR, 3, L, p.P, p.U, p.A, body);
                cutFlats();
                if (f.radialHoleWithoutShank) radialHole();
                keyBar();
            }
        }

        // Nozzle face up, then the marking measured from it, then up by T_.
        check_outcome(api_transform_entity(AsEntity(body), rotate_transf(kPi, SPAvector(0, 1, 0))));
        if (f.halfTurnAboutZ)
            check_outcome(api_transform_entity(AsEntity(body), rotate_transf(kPi, SPAvector(0, 0, 1))));
        EngraveFlange(*this, body, f.marking);
        check_outcome(api_transform_entity(AsEntity(body), translate_transf(SPAvector(0, 0, p.T_))));
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}

namespace {

// KEKRA and KEFRA: the Ø30 x 15 flange, Ø26 spigot, flats at 13, the
// radial hole 5 under the flange's shank-side face; the text 5 high, 10
// under the nozzle face, on the flat or round the rim.
PlainFlange Kekra(const ModelParam& p, bool taper) {
    PlainFlange f;
    f.taper = taper;
    f.inlet = true;
    f.spigotWithoutShank = !taper;
    FlangeMarking& k = f.marking;
    if (p.KC > 0 || p.WKC > 0) {
        k.plate = true;
        k.q = 13;
        k.maxWidth = FlatTextWidth(15, 13);
    } else {
        k.ringDia = 30;
        k.maxWidth = 20;
    }
    k.height = 5;
    k.z = -10;
    return f;
}

}  // namespace

void CSBALR_ModelKEKRA::Build(asm_model*& out) { BuildPlain(out, Kekra(m_ModelParam, false)); }
void CSBALR_ModelKEFRA::Build(asm_model*& out) { BuildPlain(out, Kekra(m_ModelParam, true)); }

void CSBALR_ModelKEKR::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    if (p.H < 0.001) p.H = 15;
    p.KP = 1;
    p.BC = -1;
    PlainFlange f;
    double kb = 5, cb = 5.5;
    // The series rows, applied in this order.
    if (TypeIsOneOf({L"KEUMF", L"Z-KUEG"})) {
        f.Df = 40, f.hf = p.H, f.ds = 35, f.radialDrop = p.H - 10, kb = 4, cb = 5.5;
    }
    if (TypeIsOneOf({L"G-KEESM", L"G-KEEZM"})) f.hf = p.T_, f.ds = 35;
    const bool rounded = TypeIsOneOf({L"G-KEKG", L"G-KEKZ"});
    if (rounded) f.Df = 40, f.hf = p.T_, f.ds = 35, cb = 5.0;
    const bool zkueg = TypeIsOneOf({L"Z-KUEG"});
    if (zkueg) {
        f.Df = 35, f.hf = 25, f.ds = 30, cb = 5.5;
        p.L -= 25;
    }
    // Taper markers first: any code holding one is tapered.
    f.taper = TypeIsOneOf({L"KEKMF", L"KEUMF"});
    for (const wchar_t* marker : {L"GR", L"TD", L"TM", L"TS", L"TC"})
        if (TypeContains(marker)) f.taper = true;
    f.featuresNeedSeat = false;
    if (rounded || TypeIsOneOf({L"G-KEESM", L"G-KEEZM"}))
        f.root = ShankRoot::Round1;
    else if (zkueg)
        f.root = ShankRoot::None;
    f.flatQ = f.ds / 2;
    f.flatSide = -1;
    f.radialHole = !rounded && !zkueg;
    f.radialHoleWithoutShank = !rounded;
    if (TypeIsOneOf({L"KEERI", L"KEELI", L"KETRI", L"KETLI", L"KEEUI", L"KEECI"})) f.keyB = kb;
    f.halfTurnAboutZ = true;
    // The text on the flat, or round the rim: under the radial hole when NC
    // is ordered, else mid-flange under the spigot.
    FlangeMarking& k = f.marking;
    if (p.KC > 0 || p.WKC > 0) {
        k.plate = true;
        k.q = f.flatQ;
        k.maxWidth = FlatTextWidth(f.Df / 2, f.flatQ);
        k.height = (f.hf - 5) / 2;
        k.z = -k.height - 5;
    } else {
        k.ringDia = f.Df;
        k.maxWidth = f.Df * 2 / 3;
        if (p.NC > 0) {
            k.height = (f.hf - cb - 5) / 2;
            k.z = -cb - 5 - k.height;
        } else {
            k.height = f.hf / 2;
            k.z = -(f.hf - 5) / 2 - 5;
        }
    }
    BuildPlain(out, f);
}
