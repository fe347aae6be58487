// Slotted plates FENZ, FENZR, FEN, FENR, FENV, FENVR (one slot) and FENY,
// FENYR (two slots): a plate on z = 0 along +x, the slot's length following
// the ordered stroke SC, chamfers of 3 on the edges the rays from the origin
// meet, and the part number on the long side y = -A/2. The one-slot members
// differ in the thickness, the end hole, the foot step under the hole end,
// where the slot starts and which end edges are chamfered.
#include "EntityRef.h"
#include "ShapeSteps.h"
#include "TessalySeries.h"

using shape_steps::kPi;

struct MOC_SlottedPlate {
    const wchar_t* series;
    double thickness;
    bool endHole;      // a hole d across at the origin, the slot E beyond it
    bool foot;         // a step 1 high under the hole end, F long
    double endRayLow;  // the hole end's ray ends at z = this (the far end's at z = 0)
    bool topEndRays;   // the two end rays again at the top
    double textHeight, textZ;
};

namespace {

// clang-format off
const MOC_SlottedPlate kSlottedPlates[] = {
    {L"FEN",   8,  true,  true,  -1, false, 4, 4.5},
    {L"FENZ",  9,  true,  false,  0, false, 4, 4.5},
    {L"FENR",  15, true,  true,  -1, true,  8, 8},
    {L"FENZR", 16, true,  false,  0, true,  8, 8},
    {L"FENV",  9,  false, false,  0, false, 4, 4.5},
    {L"FENVR", 16, false, false,  0, true,  8, 8},
    // The two-slot plates: no end hole, the slots from x = 0.
    {L"FENY",  9,  false, false,  0, false, 4, 4.5},
    {L"FENYR", 16, false, false,  0, true,  8, 8},
};
// clang-format on
enum { kFEN, kFENZ, kFENR, kFENZR, kFENV, kFENVR, kFENY, kFENYR };

}  // namespace

void MOC_ModelFEN::Build(asm_model*& out) { BuildSlottedPlate(out, kSlottedPlates[kFEN]); }
void MOC_ModelFENZ::Build(asm_model*& out) { BuildSlottedPlate(out, kSlottedPlates[kFENZ]); }
void MOC_ModelFENR::Build(asm_model*& out) { BuildSlottedPlate(out, kSlottedPlates[kFENR]); }
void MOC_ModelFENZR::Build(asm_model*& out) { BuildSlottedPlate(out, kSlottedPlates[kFENZR]); }
void MOC_ModelFENV::Build(asm_model*& out) { BuildSlottedPlate(out, kSlottedPlates[kFENV]); }
void MOC_ModelFENVR::Build(asm_model*& out) { BuildSlottedPlate(out, kSlottedPlates[kFENVR]); }
void MOC_ModelFENY::Build(asm_model*& out) { BuildTwoSlotPlate(out, kSlottedPlates[kFENY]); }
void MOC_ModelFENYR::Build(asm_model*& out) { BuildTwoSlotPlate(out, kSlottedPlates[kFENYR]); }

// A slot B wide between the centres x1 and x2, through the thickness t.
void MOC_Model::SlotTools(std::vector<BODY*>& tools, double x1, double x2, double t) {
    const double B = m_ModelParam.B;
    for (double x : {x1, x2}) {
        BODY* end = nullptr;
        api_kvz_solid_cylinder(end, SPAposition(x, 0, 0), SPAposition(x, 0, t), B / 2);
        tools.push_back(end);
    }
    if (x2 > x1) tools.push_back(shape_steps::Block(SPAposition(x1, B / 2, 0), SPAposition(x2, -B / 2, t)));
}

// Chamfers of 3 on the edges met first by the rays, in turn.
void MOC_Model::ChamferByRays(BODY* body, const std::vector<MOC_Ray>& rays) {
    for (const MOC_Ray& ray : rays) {
        EDGE* edge = nullptr;
        api_kvz_pick_edge(body, ray.from, ray.along, edge);
        if (edge) api_kvz_chamfer_edge(edge, 3, 0);
    }
}

// The plate's end rays, then the four corner rays at z = 7. The rays run from
// the origin to the edges they chamfer, except the two that meet the ends'
// bottom edges: from the origin these would run along the bottom face and
// meet the rim of the hole or the slot first, so they come to the same points
// of the end edges from outside the plate.
std::vector<MOC_Ray> MOC_Model::PlateRays(const MOC_SlottedPlate& plate, double lowEnd) const {
    const ModelParam& p = m_ModelParam;
    const double far = p.L - p.LL, t = plate.thickness;
    const SPAposition origin(0, 0, 0);
    std::vector<MOC_Ray> rays = {{SPAposition(far + 1, 0, -1), SPAvector(-1, 0, 1)},
                                 {SPAposition(-p.LL - 1, 0, lowEnd - 1), SPAvector(1, 0, 1)}};
    if (plate.topEndRays) {
        rays.push_back({origin, SPAvector(far, 0, t)});
        rays.push_back({origin, SPAvector(-p.LL, 0, t)});
    }
    for (const SPAvector& corner : {SPAvector(-p.LL, p.A / 2, 7), SPAvector(-p.LL, -p.A / 2, 7),
                                    SPAvector(far, -p.A / 2, 7), SPAvector(far, p.A / 2, 7)})
        rays.push_back({origin, corner});
    return rays;
}

void MOC_Model::FinishSlottedPlate(asm_model*& out, BODY* body, const MOC_SlottedPlate& plate) {
    const ModelParam& p = m_ModelParam;
    ENTITY_LIST bodies;
    API_BEGIN
        ChamferByRays(body, PlateRays(plate, plate.endRayLow));
        // The stroke is the slot's length here, not wrench flats.
        CutAlterations(body, false);
        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 0.6 * p.L, plate.textHeight, 0.1, 0.7, 0);
            if (text) {
                api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
                shape_steps::Move(text, SPAvector(p.L / 2 - p.LL, -p.A / 2, plate.textZ));
            }
            CutText(text, body);
        }
        shape_steps::AddSolid(bodies, body);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}

void MOC_Model::BuildSlottedPlate(asm_model*& out, const MOC_SlottedPlate& plate) {
    ModelParam& p = m_ModelParam;
    // An ordered stroke sets the slot's length; the plate grows with it.
    if (p.SC > 0) {
        p.L = p.L + (p.SC - p.S);
        p.S = p.SC;
    }
    const double t = plate.thickness, start = plate.endHole ? p.E : 0;
    const double end = plate.endHole ? p.S + p.E + p.LL : p.S + p.LL;
    MOC_Checks checks(plate.series);
    checks.Positive(L"A", p.A);
    checks.Positive(L"B", p.B);
    checks.Positive(L"LL", p.LL);
    checks.NotNegative(L"S", p.S);
    CString why;
    why.Format(L"the slot B=%g is not narrower than the plate A=%g", p.B, p.A);
    checks.Require(p.B < p.A, why);
    if (plate.endHole) {
        checks.Positive(L"d", p.d);
        why.Format(L"the hole d=%g does not fit in the plate A=%g", p.d, p.A);
        checks.Require(p.d < p.A, why);
        why.Format(L"the slot E=%g B=%g runs into the hole d=%g", p.E, p.B, p.d);
        checks.Require(p.E - p.B / 2 > p.d / 2, why);
    }
    if (plate.foot) checks.Positive(L"F", p.F);
    why.Format(L"the plate L=%g does not reach beyond the hole end LL=%g", p.L, p.LL);
    checks.Require(p.L > p.LL, why);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    BODY* body = nullptr;
    API_BEGIN
        body = shape_steps::Block(SPAposition(-p.LL, p.A / 2, 0), SPAposition(end, -p.A / 2, t));
        if (plate.foot)
            shape_steps::Unite(shape_steps::Block(SPAposition(-p.LL, p.A / 2, 0),
                                                  SPAposition(p.F - p.LL, -p.A / 2, -1)),
                               body);
        std::vector<BODY*> tools;
        if (plate.endHole) {
            BODY* hole = nullptr;
            const double low = plate.foot ? -1 : 0, high = plate.foot ? t + 1 : t;
            api_kvz_solid_cylinder(hole, SPAposition(0, 0, low), SPAposition(0, 0, high), p.d / 2);
            tools.push_back(hole);
        }
        SlotTools(tools, start, start + p.S, t);
        if (body) api_subtract_many(tools, body);
    API_END
    if (Failed(out, result)) return;
    FinishSlottedPlate(out, body, plate);
}

void MOC_Model::BuildTwoSlotPlate(asm_model*& out, const MOC_SlottedPlate& plate) {
    ModelParam& p = m_ModelParam;
    if (p.SC > 0) p.S = p.SC;
    if (p.EC > 0) p.E = p.EC;
    if (p.TC > 0) p.T = p.TC;
    // The slots lie emin apart: what the length leaves, or E for the plates
    // ordered by their slot distance.
    p.emin = p.L - 2 * p.l - p.T - p.S;
    if (TypeIsOneOf({L"FEND", L"FENDH"})) p.emin = p.E;
    p.L = 2 * p.LL + p.S + p.T + p.emin;
    const double t = plate.thickness;
    MOC_Checks checks(plate.series);
    checks.Positive(L"A", p.A);
    checks.Positive(L"B", p.B);
    checks.Positive(L"LL", p.LL);
    checks.NotNegative(L"S", p.S);
    checks.NotNegative(L"T", p.T);
    CString why;
    why.Format(L"the slot B=%g is not narrower than the plate A=%g", p.B, p.A);
    checks.Require(p.B < p.A, why);
    why.Format(L"the slots S=%g and T=%g at the distance emin=%g leave no plate", p.S, p.T, p.emin);
    checks.Require(p.L > 0, why);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    BODY* body = nullptr;
    API_BEGIN
        body = shape_steps::Block(SPAposition(-p.LL, p.A / 2, 0), SPAposition(p.L - p.LL, -p.A / 2, t));
        std::vector<BODY*> tools;
        SlotTools(tools, 0, p.S, t);
        SlotTools(tools, p.S + p.emin, p.S + p.emin + p.T, t);
        if (body) api_subtract_many(tools, body);
    API_END
    if (Failed(out, result)) return;
    FinishSlottedPlate(out, body, plate);
}
