// The plates with two holes at a pitch: block, holes (one of them drawn out
// into a slot), the colour the Color text asks for and the part number on the
// long side.
#include "EntityRef.h"
#include "MOC_Model.h"
#include "ModelColour.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void MOC_Model::BuildTwoHolePlate(asm_model*& out, MOC_Checks& checks, double t, double dia,
                                  double g, double slot) {
    ModelParam& p = m_ModelParam;
    const double A = p.A, B = p.B, C = p.C;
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
