// One lead end per lead kind serves every diameter. The sheath runs from the
// origin to x = -L; on the lead side (+x) a collar by type: D - 2 over 4
// (RGIP), 0.8 D over 5 (the K and Z types), D + 1 over 15 (RMGIM), 0.8 D over
// 4 (G-RGI); the F types have a sheath shortened by 8.5 and a collar of D over
// 13.5.
#include "HC_ModelGRGI.h"

#include "EntityRef.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {
bool FType(const CString& type) { return type == CString(L"RFGIM") || type == CString(L"G-RFGIM"); }
}  // namespace

CString HC_ModelGRGI::Stem() const {
    const ModelParam& p = m_ModelParam;
    if (TypeIsOneOf({L"G-RGI"})) return L"Cv_G-RGI";
    if (p.M4 > 0 && p.G4 < -0.5) return L"Cv_G-RGI1";
    if (p.M4 < -0.5 && p.G4 > 0) return L"Cv_G-RGI2";
    return L"Cv_G-RGI3";
}

CString HC_ModelGRGI::Refusal() const {
    CString why = HC_TemplateHeater::Refusal();
    if (why.IsEmpty() && FType(m_ModelParam.Type) && !(m_ModelParam.L > 8.5))
        why.Format(L"The sheath of %s is L - 8.5 long: L=%g is too short;", m_ModelParam.Type.c_str(),
                   m_ModelParam.L);
    return why;
}

void HC_ModelGRGI::Shape(BODY*& body) {
    const double D = m_ModelParam.D, L = m_ModelParam.L;
    auto x = [](double h) { return SPAposition(h, 0, 0); };
    TurnToOutput(body);
    AddSheathSegment(body, x(0), x(-L), D);
    if (TypeIsOneOf({L"RGIP", L"FH-RGIP"})) {
        AddSheathSegment(body, x(0), x(4), D - 2);
    } else if (TypeIsOneOf({L"RKGIM", L"RZGIM", L"FH-RKGIM", L"G-RKGIM", L"G-RZGIM"})) {
        AddSheathSegment(body, x(0), x(5), 0.8 * D);
    } else if (TypeIsOneOf({L"RMGIM"})) {
        AddSheathSegment(body, x(0), x(15), D + 1);
    } else if (FType(m_ModelParam.Type)) {
        BODY* cutter = nullptr;
        api_kvz_solid_cylinder(cutter, x(0), x(-L - 8.5), 50);
        Subtract(cutter, body);
        AddSheathSegment(body, x(0), x(8.5 - L), D);
        AddSheathSegment(body, x(0), x(13.5), D);
    } else if (TypeIsOneOf({L"G-RGI"})) {
        AddSheathSegment(body, x(0), x(4), 0.8 * D);
    }
}
