// Notched blocks FODR and FODXZ: a block T high on z = 0 with holes d across
// at x = 0 and x = L, the first opened to the side y = -B/2 by a notch whose
// far flank leans 15 degrees, the two vertical edges of the far end
// chamfered C. FODXZ starts l1 before the first hole (FODR l + 5) and draws
// its second hole out into a slot S long back towards the first. The Color
// text "R", "Y" or "N" sets the colour. FODR carries the part number on the
// notch side near the first hole, FODXZ on its start face.
#include <cmath>

#include "EntityRef.h"
#include "ModelColour.h"
#include "ShapeSteps.h"
#include "TessalySeries.h"

using shape_steps::kPi;
using shape_steps::Rad;

void MOC_Model::ApplyColorText(BODY* body) {
    ModelParam& p = m_ModelParam;
    if (p.Color == CString(L"R")) {
        p.ad_ColorR = 255, p.ad_ColorG = 0, p.ad_ColorB = 0;
    } else if (p.Color == CString(L"Y")) {
        p.ad_ColorR = 255, p.ad_ColorG = 255, p.ad_ColorB = 0;
    } else if (p.Color == CString(L"N")) {
        p.ad_ColorR = 0, p.ad_ColorG = 0, p.ad_ColorB = 0;
    }
    if (body) api_rh_set_entity_rgb(AsEntity(body), ColourFromAttributes(p.ad_ColorR, p.ad_ColorG, p.ad_ColorB));
}

namespace {

// Checks what both blocks share.
void CheckNotchedBlock(MOC_Checks& checks, const ModelParam& p) {
    for (auto [key, v] : {std::pair{L"L", p.L}, {L"B", p.B}, {L"T", p.T}, {L"d", p.d}})
        checks.Positive(key, v);
    checks.NotNegative(L"C", p.C);
    checks.NotNegative(L"l", p.l);
    CString why;
    why.Format(L"the holes d=%g do not fit in the block B=%g at the pitch L=%g", p.d, p.B, p.L);
    checks.Require(p.d < p.B && p.d < p.L, why);
}

}  // namespace

// The block from x = start to l + L, its holes, the notch and the chamfered
// far end.
BODY* MOC_Model::NotchedBlock(double start) {
    const ModelParam& p = m_ModelParam;
    const double L = p.L, B = p.B, T = p.T, r = p.d / 2;
    BODY* body = shape_steps::Block(SPAposition(start, B / 2, 0), SPAposition(p.LL + L, -B / 2, T));
    if (!body) return nullptr;
    std::vector<BODY*> tools;
    for (double x : {L, 0.0}) {
        BODY* hole = nullptr;
        api_kvz_solid_cylinder(hole, SPAposition(x, 0, 0), SPAposition(x, 0, T), r);
        tools.push_back(hole);
    }
    // The notch: from the first hole's back out to the side, its far flank at 15 degrees.
    const double c = std::cos(Rad(15)), s = std::sin(Rad(15)), u = std::tan(Rad(15));
    const SPAposition corners[5] = {SPAposition(-r, 0, 0), SPAposition(-r, -B / 2, 0),
                                    SPAposition(u * B / 2 + c * r, -B / 2, 0), SPAposition(c * r, s * r, 0),
                                    SPAposition(-r, 0, 0)};
    BODY* profile = nullptr;
    if (api_make_wire(5, corners, profile).ok()) {
        ENTITY_LIST faces;
        api_cover_wires(profile, faces);
        sweep_options opts;
        BODY* notch = nullptr;
        const outcome swept = api_sweep_with_options(AsEntity(profile), SPAvector(0, 0, T), &opts, notch);
        AppendError(swept, "api_sweep_with_options");
        api_del_entity(AsEntity(profile));
        tools.push_back(notch);
    }
    api_subtract_many(tools, body);
    for (double y : {B / 2, -B / 2}) {
        EDGE* edge = nullptr;
        api_kvz_pick_edge(body, SPAposition(p.LL + L, y, 1), SPAvector(1, 0, 0), edge);
        if (edge) api_kvz_chamfer_edge(edge, p.C, 0);
    }
    return body;
}

void MOC_ModelFODR::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.LL = p.l;
    MOC_Checks checks(L"FODR");
    CheckNotchedBlock(checks, p);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = NotchedBlock(-(p.l + 5));
        ApplyColorText(body);
        // A block has no shank for wrench flats.
        CutAlterations(body, false);
        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 0.6 * p.A, p.T / 2, 0.1, 0.7, 0);
            if (text) {
                api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
                shape_steps::Move(text, SPAvector(p.C / 2, -p.B / 2, p.T / 2));
            }
            CutText(text, body);
        }
        shape_steps::AddSolid(bodies, body);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}

void MOC_ModelFODXZ::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.LL = p.l;
    p.LL1 = p.l1;
    MOC_Checks checks(L"FODXZ");
    CheckNotchedBlock(checks, p);
    checks.Positive(L"l1", p.l1);
    checks.NotNegative(L"S", p.S);
    CString why;
    why.Format(L"the slot S=%g reaches the first hole at the pitch L=%g", p.S, p.L);
    checks.Require(p.S < p.L - p.d, why);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = NotchedBlock(-p.l1);
        if (body) {
            BODY* end = nullptr;
            api_kvz_solid_cylinder(end, SPAposition(p.L - p.S, 0, 0), SPAposition(p.L - p.S, 0, p.T), p.d / 2);
            api_subtract_many(
                {end, shape_steps::Block(SPAposition(p.L - p.S, -p.d / 2, 0), SPAposition(p.L, p.d / 2, p.T))},
                body);
        }
        ApplyColorText(body);
        // A block has no shank for wrench flats.
        CutAlterations(body, false);
        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 0.6 * p.B, p.T / 2, 0.1, 0.7, 0);
            if (text) {
                const SPAposition origin(0, 0, 0);
                api_kvz_rotate_orig_axis(AsEntity(text), origin, SPAvector(-1, 0, 0), kPi / 2);
                api_kvz_rotate_orig_axis(AsEntity(text), origin, SPAvector(0, 0, -1), kPi / 2);
                shape_steps::Move(text, SPAvector(-p.LL1, 0, p.T / 2));
            }
            CutText(text, body);
        }
        shape_steps::AddSolid(bodies, body);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
