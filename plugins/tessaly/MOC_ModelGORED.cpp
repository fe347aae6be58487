// Series GORED: a stepped bolt along +x, its head H across and L long, a neck
// 1 under the thread M over T, then the thread up to x = L + E. The head face
// x = 0 has a recess D across and 3 deep with a tapped hole N deep e at its
// bottom; the head's end rim at x = L is chamfered 0.5, and the head has
// two wrench flats F apart between x = 5 and 15. The part number runs round
// the head on its top, away from the flats.
#include "TessalySeries.h"

#include "EntityRef.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

void MOC_ModelGORED::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double H = p.H, L = p.L, M = p.M, T = p.T, E = p.E;
    MOC_Checks checks(L"GORED");
    for (auto [key, v] : {std::pair{L"H", H}, {L"L", L}, {L"M", M}, {L"E", E}, {L"D", p.D}, {L"N", p.N},
                          {L"e", p.e}, {L"F", p.F}})
        checks.Positive(key, v);
    checks.NotNegative(L"T", T);
    CString why;
    why.Format(L"the thread E=%g does not reach beyond the neck T=%g", E, T);
    checks.Require(E > T, why);
    why.Format(L"the neck M=%g has no diameter", M);
    checks.Require(M > 1, why);
    why.Format(L"the recess D=%g and the thread M=%g do not fit in the head H=%g", p.D, M, H);
    checks.Require(p.D < H && M < H && p.N < p.D, why);
    why.Format(L"the wrench flats F=%g between x = 5 and 15 do not fit on the head H=%g L=%g", p.F, H, L);
    checks.Require(p.F < H && L > 15, why);
    why.Format(L"the tapped hole e=%g runs out of the head L=%g", p.e, L);
    checks.Require(3 + p.e < L + E, why);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(L, 0, 0), H / 2);
        BODY* piece = nullptr;
        api_kvz_solid_cylinder(piece, SPAposition(L, 0, 0), SPAposition(L + T, 0, 0), M / 2 - 0.5);
        shape_steps::UniteInto(piece, body);
        piece = nullptr;
        api_kvz_solid_cylinder(piece, SPAposition(L + T, 0, 0), SPAposition(L + E, 0, 0), M / 2);
        shape_steps::UniteInto(piece, body);
        BODY* recess = nullptr;
        api_kvz_solid_cylinder(recess, SPAposition(0, 0, 0), SPAposition(3, 0, 0), p.D / 2);
        shape_steps::Subtract(recess, body);
        BODY* hole = nullptr;
        api_kvz_tap_hole(hole, SPAposition(0, 0, 3), p.N, p.e);
        if (hole) api_kvz_rotate_orig_axis(AsEntity(hole), SPAposition(0, 0, 0), SPAvector(0, 1, 0), kPi / 2);
        shape_steps::Subtract(hole, body);
        EDGE* rim = nullptr;
        api_kvz_pick_edge(body, SPAposition(L, 0, 0), SPAvector(0, 0, 1), rim);
        if (rim) api_kvz_chamfer_edge(rim, 0.5, 0);
        if (body)
            api_subtract_many({shape_steps::Block(SPAposition(5, p.F / 2, H), SPAposition(15, H / 2, -H)),
                               shape_steps::Block(SPAposition(5, -p.F / 2, H), SPAposition(15, -H / 2, -H))},
                              body);
        CutAlterations(body);
        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, H, L / 2, 0.8 * L, H / 2, 0.1, 0.7, 0);
            if (text) api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(1, 0, 0), -kPi / 2);
            CutText(text, body);
        }
        shape_steps::AddSolid(bodies, body);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
