// Flanged sprue bushings with closed counterbored holes, sized by group:
//   1: KUOR, KUOG, KUOL, KUORA, KUOGA, KUOLA, KUORI, KUOGI, KUOLI, KUTR, KUTG,
//      KUTL, KUTRA, KUTGA, KUTLA, KUTRI, KUTGI, KUTLI, G-KUOR, G-KUOL, KEUAF:
//      flange H x 10, holes on the B circle, M5 screws (none for G-KUOR,
//      G-KUOL);
//   2: KEEI, KEEII, KETI, KETII, KEEF, KEEFI, KETF, KETFI, KEEB, KEEBI, KETB,
//      KETBI, KEEA, KEEAF: flange 50 x 15, M6 screws on the Ø38 circle;
//   3: KEEN, KEENI, KETN, KETNI, KEEW, KEEWI, KETW, KETWI, KEEJ, KEEJF:
//      flange 65 x 20, M8 screws on the Ø49 circle.
// Another Type takes the sizes of the group its letters name (KETN, KEEN,
// KEEW, KETW, KEEJ: 3; EE or ET: 2; else 1) and M5 screws.
//
// Groups 2 and 3 and KEUAF round the shank into the flange with R3; that
// round stands where the relief groove would be, so they have none. The key
// bar (codes ending in I but KEEI and KETI) lies in the flange and crosses
// the sprue, which is cut again after it.
#include "BrondelSeries.h"

#include <cmath>
#include <initializer_list>

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"
#include "ShapeSteps.h"

using namespace sbalr;
using shape_steps::kPi;
using shape_steps::Rad;

namespace {

struct Group {
    double Df, hf, cbDepth, holeDia, cbDia, pcd, seat, keyB, pinX;
};

struct Screw {
    double d, len, dk, k, s;
};

CString Text(const wchar_t* format, double a, double b = 0) {
    CString s;
    s.Format(format, a, b);
    return s;
}

}  // namespace

void CSBALR_ModelKUOR::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    int group = 1;
    for (const wchar_t* code : {L"KETN", L"KEEN", L"KEEW", L"KETW", L"KEEJ"})
        if (TypeContains(code)) group = 3;
    if (group == 1 && (TypeContains(L"EE") || TypeContains(L"ET"))) group = 2;
    Group g;
    if (group == 1)
        g = {p.H, 10, 5.5, 5.5, 8.9, p.B, 2.5, p.SR < 4 ? 2.0 : 7.0, p.B / 2};
    else if (group == 2)
        g = {50, 15, 6.5, 6.5, 11, 38, 5, 6, 19};
    else
        g = {65, 20, 9, 9, 14, 49, 5, 6, 19};
    // The screws follow the named series only.
    Screw screw = {5, 12, 8.5, 5, 4};
    bool screws = !TypeIsOneOf({L"G-KUOR", L"G-KUOL"});
    if (TypeIsOneOf({L"KEEI", L"KEEII", L"KETI", L"KETII", L"KEEF", L"KEEFI", L"KETF", L"KETFI", L"KEEB", L"KEEBI",
                     L"KETB", L"KETBI", L"KEEA", L"KEEAF"}))
        screw = {6, 15, 10, 6, 5};
    if (TypeIsOneOf({L"KEEN", L"KEENI", L"KETN", L"KETNI", L"KEEW", L"KEEWI", L"KETW", L"KETWI", L"KEEJ", L"KEEJF"}))
        screw = {8, 20, 13, 8, 6};
    const bool taper = TypeIsOneOf({L"KUTR", L"KUTG", L"KUTL", L"KUTRA", L"KUTGA", L"KUTLA", L"KUTRI", L"KUTGI",
                                    L"KUTLI", L"KETI", L"KETII", L"KETF", L"KETFI", L"KETB", L"KETBI", L"KETN",
                                    L"KETNI", L"KETW", L"KETWI", L"KEEAF", L"KEUAF", L"KEEJF"});
    const bool inlet = TypeIsOneOf({L"KUOGA", L"KUORA", L"KUOLA", L"KUTGA", L"KUTRA", L"KUTLA"});
    const bool round3 = group > 1 || TypeIsOneOf({L"KEUAF"});
    const CString& type = p.Type;
    const bool keyBar = type.GetLength() > 0 && type[type.GetLength() - 1] == L'I' &&
                        !TypeIsOneOf({L"KEEI", L"KETI"});
    const double L = p.L, hf = g.hf;
    const bool shank = L > 0, seat = p.SR > 4;

    FlangedLayout f;
    f.Df = g.Df;
    f.hf = hf;
    f.cbDepth = g.cbDepth;
    f.holeDia = g.holeDia;
    f.cbDia = g.cbDia;
    f.pcd = g.pcd;
    f.taper = taper;
    CString why = CheckFlanged(p, f);
    // The shank at the flange: D, or narrower where the taper is longer than it.
    double rootR = p.D / 2;
    if (why.IsEmpty() && shank && taper) {
        const double run = (p.D - p.V) / (2 * std::tan(Rad(p.G)));
        if (run > L) rootR = p.V / 2 + L * std::tan(Rad(p.G));
    }
    if (why.IsEmpty() && p.BN <= 0) {
        if (g.pcd / 2 + g.cbDia / 2 >= g.Df / 2)
            why = Text(L"The counterbores on the %g circle do not fit in the flange of diameter %g: no bushing", g.pcd,
                       g.Df);
        else if (shank && g.pcd / 2 - g.cbDia / 2 <= rootR + (round3 ? 3 : 0))
            why = Text(L"The bolt holes on the %g circle cut into the shank of diameter %g: no bushing", g.pcd, p.D);
    }
    if (why.IsEmpty() && seat && std::sqrt(2 * p.SR * g.seat - g.seat * g.seat) >= g.Df / 2 - 1)
        why = Text(L"The nozzle seat SR=%g is as wide as the flange: no bushing", p.SR);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = nullptr;
        MakeFlangeRoundHoles(g.Df, hf, g.cbDepth, g.holeDia, g.cbDia, g.pcd, p.BN, p.BC, body);
        if (!body) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        auto seatAndInlet = [&] {
            if (!seat) return;
            CutNozzleSeat(p.SR, g.seat, body);
            if (!inlet) return;
            const double ci = p.P < 2.6 ? 6.5 : 7.0;
            const double z0 = 2.5 - (p.SR - std::sqrt(p.SR * p.SR - ci * ci / 4));
            BODY* cone = nullptr;
            check_outcome(api_kvz_solid_cone(cone, SPAposition(0, 0, z0), SPAposition(0, 0, p.F + 2.5), ci / 2,
                                             p.P / 2 + 1));
            check_outcome(api_subtract(cone, body));
        };
        // The key bar stands from the nozzle face into the flange, across
        // the sprue: the seat and the sprue are cut again after it, so that
        // the sprue stays open.
        auto key = [&] {
            if (!keyBar) return;
            AddKeyBar(0.5, g.keyB, 0, body);
            if (seat) CutNozzleSeat(p.SR, g.seat, body);
            CutSprueHole(hf, p.SR, g.seat, L, p.P, p.U, p.A, body);
        };
        if (shank) {
            if (taper) {
                MakeTaperShank(p.V, p.D, L, p.G, hf, body);
            } else {
                BODY* cyl = nullptr;
                check_outcome(api_kvz_solid_cylinder(cyl, SPAposition(0, 0, hf), SPAposition(0, 0, hf + L), p.D / 2));
                check_outcome(api_unite(cyl, body));
            }
            seatAndInlet();
            if (p.ZC > 0) AddTipFlare(hf, L, p.U, p.S2, p.T2, body);
            CutSprueHole(hf, p.SR, g.seat, L, p.P, p.U, p.A, body);
            if (round3) {
                EDGE* e = nullptr;
                api_kvz_pick_edge(body, SPAposition(0, rootR + 1, hf + 1), SPAvector(0, -1, -1), e);
                api_kvz_round_edge(e, 3);
            } else if (g.Df / 2 >= p.D / 2 + 0.2) {
                CutReliefGroove(hf, p.D, body);
            }
            key();
            if (seat) CutNozzleSeat(p.SR, g.seat, body);
            CutFlangeFeatures(p.KP, p.KC, p.WKC, p.RC, hf, g.Df, L, g.pinX, 6, body);
            if (p.NC > 0) CutRadialHole(6, 4, g.Df, hf, hf / 2, body);
            CutOrderedRunners(hf, L, false, body);
        } else {
            seatAndInlet();
            CutSprueHole(hf, p.SR, g.seat, L, p.P, p.U, p.A, body);
            key();
            if (seat) CutNozzleSeat(p.SR, g.seat, body);
            CutFlangeFeatures(p.KP, p.KC, p.WKC, p.RC, hf, g.Df, L, g.pinX, 6, body);
        }

        // The heads' undersides on the counterbore floors.
        BODY* a = nullptr;
        BODY* b = nullptr;
        if (screws && p.BN <= 0) {
            a = MakeCapScrew(screw.d, screw.len, screw.dk, screw.k, screw.s);
            b = MakeCapScrew(screw.d, screw.len, screw.dk, screw.k, screw.s);
            shape_steps::Move(a, SPAvector(0, g.pcd / 2, g.cbDepth - screw.k - 0.00001));
            shape_steps::Move(b, SPAvector(0, -g.pcd / 2, g.cbDepth - screw.k - 0.00001));
        }
        for (BODY* e : {body, a, b})
            if (e) check_outcome(api_transform_entity(AsEntity(e), rotate_transf(kPi, SPAvector(0, 1, 0))));
        // The part number, placed from the nozzle face.
        FlangeMarking k;
        if (p.KC > 0 || p.WKC > 0) {
            k.plate = true;
            k.q = p.WKC > 0 ? p.WKC : p.KC;
            k.maxWidth = FlatTextWidth(g.Df / 2, k.q);
            k.height = (hf - g.cbDepth) / 2;
            k.z = -g.cbDepth - k.height;
        } else {
            k.ringDia = g.Df;
            k.maxWidth = g.Df * 2 / 3;
            k.height = p.NC > 0 ? hf / 3 : hf / 2;
            k.z = p.NC > 0 ? -hf / 4 : -hf / 2;
        }
        EngraveFlange(*this, body, k);
        for (BODY* e : {body, a, b})
            if (e) check_outcome(api_transform_entity(AsEntity(e), translate_transf(SPAvector(0, 0, p.T_))));
        AddScrews(bodies, a, b, p.BC, p.BN);
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
