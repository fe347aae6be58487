// Two-hole plates GALM, GALRM, GALT, GALTX, GALX: block, holes (one of them
// drawn out into a slot), the colour the Color text asks for and the part
// number on the long side. The members differ in the thickness, the hole
// diameter's field, the slot and the height of the part number.
#include "EntityRef.h"
#include "ModelColour.h"
#include "ShapeSteps.h"
#include "TessalySeries.h"

using shape_steps::kPi;

struct MOC_TwoHolePlate {
    const wchar_t* series;
    double thickness;          // 0: the record's T
    const wchar_t* holeKey;    // the hole diameter's field: "d" or "D"
    double ModelParam::*hole;
    bool slot;                 // a third hole at C - S, joined to the one at C
    double textHeight;         // 0: half the thickness
};

namespace {

const MOC_TwoHolePlate kTwoHolePlates[] = {
    {L"GALM", 5, L"d", &ModelParam::d, false, 2},
    {L"GALRM", 12, L"d", &ModelParam::d, false, 6},
    {L"GALT", 6, L"d", &ModelParam::d, true, 3},
    {L"GALTX", 0, L"D", &ModelParam::D, true, 0},
    {L"GALX", 0, L"D", &ModelParam::D, false, 0},
};
enum { kGALM, kGALRM, kGALT, kGALTX, kGALX };

}  // namespace

void MOC_ModelGALM::Build(asm_model*& out) { BuildTwoHolePlate(out, kTwoHolePlates[kGALM]); }
void MOC_ModelGALRM::Build(asm_model*& out) { BuildTwoHolePlate(out, kTwoHolePlates[kGALRM]); }
void MOC_ModelGALT::Build(asm_model*& out) { BuildTwoHolePlate(out, kTwoHolePlates[kGALT]); }
void MOC_ModelGALTX::Build(asm_model*& out) { BuildTwoHolePlate(out, kTwoHolePlates[kGALTX]); }
void MOC_ModelGALX::Build(asm_model*& out) { BuildTwoHolePlate(out, kTwoHolePlates[kGALX]); }

void MOC_Model::BuildTwoHolePlate(asm_model*& out, const MOC_TwoHolePlate& plate) {
    ModelParam& p = m_ModelParam;
    const double A = p.A, B = p.B, C = p.C;
    const double t = plate.thickness > 0 ? plate.thickness : p.T;
    const double dia = p.*plate.hole;
    const double g = plate.textHeight > 0 ? plate.textHeight : t / 2;
    const double slot = plate.slot ? p.S : 0;
    MOC_Checks checks(plate.series);
    checks.Positive(L"A", A);
    checks.Positive(L"B", B);
    checks.Positive(L"C", C);
    checks.Positive(plate.holeKey, dia);
    if (plate.thickness <= 0) checks.Positive(L"T", p.T);
    if (plate.slot) checks.Positive(L"S", p.S);
    CString why;
    why.Format(L"the holes %g across at the pitch C=%g do not fit in the plate A=%g", dia, C, A);
    checks.Require(A - C > dia, why);
    why.Format(L"the holes %g across do not fit in the width B=%g", dia, B);
    checks.Require(dia < B, why);
    // A slot as long as the pitch or longer runs through the first hole, and
    // beyond the plate's end opens it there; the plate keeps its sides.
    if (slot != 0) {
        why.Format(L"the slot S=%g is not above 0", slot);
        checks.Require(slot > 0, why);
    }
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    if (p.Color == CString(L"R")) {
        p.ad_ColorR = 255, p.ad_ColorG = 0, p.ad_ColorB = 0;
    } else if (p.Color == CString(L"Y")) {
        p.ad_ColorR = 255, p.ad_ColorG = 255, p.ad_ColorB = 0;
    } else if (p.Color == CString(L"N")) {
        p.ad_ColorR = 0, p.ad_ColorG = 0, p.ad_ColorB = 0;
    }

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        const double m = (A - C) / 2;
        api_solid_block(SPAposition(-m, B / 2, 0), SPAposition(C + m, -B / 2, t), body);
        std::vector<BODY*> tools;
        auto hole = [&](double x) {
            BODY* h = nullptr;
            api_kvz_solid_cylinder(h, SPAposition(x, 0, 0), SPAposition(x, 0, t), dia / 2);
            tools.push_back(h);
        };
        hole(0);
        hole(C);
        if (slot > 0) {
            hole(C - slot);
            BODY* web = nullptr;
            api_solid_block(SPAposition(C - slot, dia / 2, 0), SPAposition(C, -dia / 2, t), web);
            tools.push_back(web);
        }
        if (body) api_subtract_many(tools, body);
        if (body)
            api_rh_set_entity_rgb(AsEntity(body),
                                  ColourFromAttributes(p.ad_ColorR, p.ad_ColorG, p.ad_ColorB));
        // A plate has no shank for wrench flats.
        CutAlterations(body, false);

        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 0.6 * A, g, 0.1, 0.7, 0);
            if (text) {
                api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0),
                                         SPAvector(-1, 0, 0), kPi / 2);
                api_transform_entity(AsEntity(text),
                                     translate_transf(SPAvector(C / 2, -B / 2, t / 2)));
            }
            CutText(text, body);
        }
        if (body) bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
