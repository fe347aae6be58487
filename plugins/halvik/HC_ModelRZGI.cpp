/*
 * Builds the collar heaters of both series. Stem picks the lead end file from the type, D and lead
 * kind. Shape trims the imported lead end by type, adds sheath and collar, and lets TurnToOutput
 * lay the result along x as its last step. TypeIsCode appends the series letter, so one Shape
 * serves RZGIO and RZGIE.
 */
#include "HC_ModelRZGI.h"

#include "EntityRef.h"
#include "ShapeSteps.h"

using namespace shape_steps;

bool HC_CollarHeater::TypeIsCode(const wchar_t* code) const {
    return m_ModelParam.Type == CString(code) + CString(std::wstring(1, m_series));
}

void HC_CollarHeater::Shape(BODY*& body) {
    const double D = m_ModelParam.D, L = m_ModelParam.L;
    auto z = [](double h) { return SPAposition(0, 0, h); };
    auto cut = [&](double z0, double z1) {
        BODY* cutter = nullptr;
        api_kvz_solid_cylinder(cutter, z(z0), z(z1), 24);
        Subtract(cutter, body);
    };
    const bool gM = TypeIsCode(L"G-RMGI"), gF = TypeIsCode(L"G-RFGI"), zK = TypeIsCode(L"Z-RKGI");

    // Everything within radius 24 above z = 0 is removed, up to well past the sheath end: for L =
    // 100 the cut reaches z = 2090.5.
    cut(0, L - 9.5 + 2000);
    if (!gM && !gF && !zK) {
        // The collar zone of the file is replaced by the sheath itself.
        cut(-9.5, -1.5);
        AddSheathSegment(body, z(-9.5), z(L - 9.5), D);
    }
    // These types also pass the step above, so their sheath runs from -9.5 all the way to L
    // instead of stopping at L - 9.5.
    if (TypeIsCode(L"RKGI") || TypeIsCode(L"RZGI") || TypeIsCode(L"RMGI") || TypeIsCode(L"FH-RKGI") ||
        TypeIsCode(L"G-RKGI") || TypeIsCode(L"G-RZGI"))
        AddSheathSegment(body, z(-9.5), z(L), D);
    if (gM || zK) AddSheathSegment(body, z(0), z(L), D);
    if (gF) AddSheathSegment(body, z(-6.5), z(L), D);

    const CString& type = m_ModelParam.Type;
    if (TypeIsCode(L"RMGI")) {
        AddSheathSegment(body, z(-1.5), z(-4), D - 1);
        AddSheathSegment(body, z(-4), z(-19), D + 1);
    } else if (type.Find(L'F') >= 0 && type.Find(L"FH-") != 0 && !gF) {
        AddSheathSegment(body, z(-1.5), z(-14.5), D);
    } else if (!zK && !gM && !gF) {
        AddSheathSegment(body, z(-1.5), z(-9.5), D);
        AddSheathSegment(body, z(-9.5), z(-14.5), 0.8 * D);
    }
    TurnToOutput(body);
}

CString CHC_ModelRZGIO::Stem() const {
    const ModelParam& p = m_ModelParam;
    const int v = LeadVariant();
    if (v < 0) return CString();
    if (TypeIsOneOf({L"G-RKGIO", L"G-RZGIO", L"G-RMGIO", L"G-RFGIO"}))
        return BandStem(L"Cv_" + p.Type, {8.1, 12.1, 16.1}, false);
    if (TypeIsOneOf({L"Z-RKGIO"})) return Numbered(L"Cv_Z-RKGIO", (p.D <= 12.1 ? 1 : 2) + 2 * v);
    // There are three files per diameter band, one per lead kind: D = 10 with G4 gives band 1 and
    // Cv_RZGIO6. A D above 16 gives no file, so Build makes the sheath alone.
    const int b = Band(p.D, {6, 12, 16}, false);
    return b < 0 ? CString() : Numbered(L"Cv_RZGIO", 3 * b + v + 1);
}

CString CHC_ModelRZGIE::Stem() const {
    const ModelParam& p = m_ModelParam;
    const int v = LeadVariant();
    if (v < 0) return CString();
    if (TypeIsOneOf({L"G-RKGIE", L"G-RZGIE", L"G-RMGIE", L"G-RFGIE"}))
        return BandStem(L"Cv_" + p.Type, {6.6, 8.1, 12.1, 16.1}, false);
    if (TypeIsOneOf({L"Z-RKGIE"})) return Numbered(L"Cv_Z-RKGIE", v + 1);
    return Numbered(L"Cv_RZGIE", v + 1);
}
