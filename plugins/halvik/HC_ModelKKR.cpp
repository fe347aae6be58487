// Thermocouples with a stepped shaft (KKR, GG-KKR, KKRU, GG-KKRU): the head
// is laid along x and the shaft built toward -x in three steps, E up to C, A
// up to B and the tip D over L; the part number runs on the E step.
// Spring-loaded thermocouples (Z-KKR): a template of base length 30 or 50
// along +z is stretched just above its cap (at T + 2) to the length L, and a
// protection tube of A over L1 is added below the cap; the part number runs
// along the sheath between T and L.
#include "HC_ModelKKR.h"

#include <cmath>

#include "EntityRef.h"
#include "ShapeSteps.h"

using namespace shape_steps;

bool HC_ModelKKR::IsSteppedType() const {
    const CString& t = m_ModelParam.Type;
    return t == CString(L"KKR") || t == CString(L"GG-KKR") || t == CString(L"KKRU") ||
           t == CString(L"GG-KKRU");
}

CString HC_ModelKKR::Stem() const {
    const ModelParam& p = m_ModelParam;
    if (IsSteppedType())
        return p.Type == CString(L"KKRU") || p.Type == CString(L"GG-KKRU") ? L"Cv_KKRU" : L"Cv_KKR";
    if (p.Type == CString(L"Z-KKR")) return p.L < 50 ? L"Z-KKR-J30" : L"Z-KKR-J50";
    return CString();
}

CString HC_ModelKKR::Refusal() const {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (IsSteppedType()) {
        if (!(p.E > 0 && p.A > 0 && p.D > 0 && p.L > 0 && p.C > 0 && p.B > p.C))
            why.Format(L"A thermocouple shaft needs E, A, D and L above 0 and 0 < C < B "
                       L"(E=%g, A=%g, D=%g, C=%g, B=%g, L=%g);",
                       p.E, p.A, p.D, p.C, p.B, p.L);
    } else if (p.Type == CString(L"Z-KKR")) {
        // Shorter than its template, the sheath is moved down into the cap.
        if (!(p.L > 0 && std::isfinite(p.L) && p.D > 0 && p.T > 0 && p.T + 2 < 30 && p.A >= 0 && p.L1 >= 0))
            why.Format(L"Z-KKR needs a length L and a diameter D above 0 and a cap T below 28 "
                       L"(L=%g, D=%g, T=%g);",
                       p.L, p.D, p.T);
    } else {
        why.Format(L"No thermocouple of type %s;", p.Type.c_str());
    }
    return why;
}

void HC_ModelKKR::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    out = nullptr;
    const CString refusal = Refusal();
    if (!refusal.IsEmpty()) {
        m_strMessage += refusal;
        return;
    }
    const CString stem = Stem();
    const SPAposition origin(0, 0, 0);
    ENTITY_LIST bodies;
    bool found = false;
    API_BEGIN
        BODY* body = ImportTemplateBody(stem);
        found = body != nullptr;
        if (body && IsSteppedType()) {
            api_kvz_rotate_orig_axis(AsEntity(body), origin, SPAvector(0, 1, 0), -kPi / 2);
            auto x = [](double h) { return SPAposition(h, 0, 0); };
            AddSheathSegment(body, x(0), x(-p.C), p.E);
            AddSheathSegment(body, x(-p.C), x(-p.B), p.A);
            AddSheathSegment(body, x(-p.B), x(-p.B - p.L), p.D);
            if (IsPartNumberOn() == 1) {
                BODY* text = nullptr;
                api_kvz_engrave_cylinder(text, p.Order, p.E, -p.C / 2, 0.8 * p.C, p.E / 2, 0.1, 0.7, 0);
                Subtract(text, body);
            }
        } else if (body) {
            const double base = p.L < 50 ? 30 : 50;
            StretchAtSlice(body, p.T + 2, p.L - base, 1);
            if (p.A > 0) AddSheathSegment(body, origin, SPAposition(0, 0, -p.L1), p.A);
            // No sheath beyond the cap leaves no room for the part number.
            if (IsPartNumberOn() == 1 && p.L > p.T) {
                BODY* text = nullptr;
                api_kvz_engrave_cylinder(text, p.Order, p.D, (p.L - p.T) / 2 + p.T, 0.8 * (p.L - p.T),
                                         p.D / 2, 0.1, 0.7, 0);
                if (text) {
                    api_kvz_rotate_orig_axis(AsEntity(text), origin, SPAvector(0, -1, 0), kPi / 2);
                    Subtract(text, body);
                }
            }
        }
        if (body) bodies.add(AsEntity(body));
    API_END
    if (!found) {
        m_strMessage += L"The template " + stem + L".stp is not installed;";
        return;
    }
    FinishBuild(out, bodies);
}
