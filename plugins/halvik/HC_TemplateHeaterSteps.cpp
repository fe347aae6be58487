/*
 * Holds the steps shared by the template heaters. Build rejects a bad D or L through Refusal,
 * takes the file name from the subclass Stem and imports it. It then lets the subclass Shape
 * reshape the body and engraves the part number. Band, BandStem and Numbered give the usual file
 * numbering, with LeadVariant as the lead kind offset.
 */
#include "HC_TemplateHeaterSteps.h"

#include <cmath>

#include "EntityRef.h"
#include "ShapeSteps.h"

using namespace shape_steps;

int HC_TemplateHeater::LeadVariant() const {
    const bool m4 = m_ModelParam.M4 > 0, g4 = m_ModelParam.G4 > 0;
    if (m4 && g4) return -1;
    return m4 ? 1 : g4 ? 2 : 0;
}

CString HC_TemplateHeater::Refusal() const {
    const ModelParam& p = m_ModelParam;
    // The test is written as a positive one so that a NaN, which fails every comparison, is
    // refused too.
    if (!(p.D > 0 && p.L > 0 && std::isfinite(p.D) && std::isfinite(p.L))) {
        CString text;
        text.Format(L"A heater needs a sheath diameter and length above 0 (D=%g, L=%g);", p.D, p.L);
        return text;
    }
    return CString();
}

CString HC_TemplateHeater::Numbered(const CString& prefix, int n) {
    if (n < 1) return CString();
    CString stem;
    stem.Format(L"%s%d", prefix.c_str(), n);
    return stem;
}

// A D equal to a limit stays in that band. With limits 8, 10, 12, D = 10 gives 1, and D = 13 gives
// 3 when openTop, else -1.
int HC_TemplateHeater::Band(double D, const double* limits, int count, bool openTop) {
    int b = 0;
    for (int i = 0; i < count; ++i) {
        if (D <= limits[i]) return b;
        ++b;
    }
    return openTop ? b : -1;
}

CString HC_TemplateHeater::BandStem(const CString& prefix, const double* limits, int count,
                                    bool openTop) const {
    const int bands = count + (openTop ? 1 : 0);
    const int b = Band(m_ModelParam.D, limits, count, openTop);
    const int v = LeadVariant();
    if (b < 0 || v < 0) return CString();
    // With limits 8, 10, 12 open at the top there are 4 bands, so D = 9 with G4 gives 1 + 1 + 4 x
    // 2 = 10.
    return Numbered(prefix, b + 1 + bands * v);
}

void HC_TemplateHeater::TurnToOutput(BODY* body) {
    if (body) api_kvz_rotate_orig_axis(AsEntity(body), SPAposition(0, 0, 0), SPAvector(0, 1, 0), -kPi / 2);
}

void HC_TemplateHeater::RebuildSheath(BODY*& body) {
    const ModelParam& p = m_ModelParam;
    BODY* cutter = nullptr;
    // A cutter of radius 10000 removes the template from z = 0 to L + 1000, leaving only what lies
    // below z = 0.
    api_kvz_solid_cylinder(cutter, SPAposition(0, 0, 0), SPAposition(0, 0, p.L + 1000), 10000);
    Subtract(cutter, body);
    AddSheathSegment(body, SPAposition(0, 0, 0), SPAposition(0, 0, p.L), p.D);
    TurnToOutput(body);
}

void HC_TemplateHeater::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    out = nullptr;
    const CString refusal = Refusal();
    if (!refusal.IsEmpty()) {
        m_strMessage += refusal;
        return;
    }
    // A size or lead combination the series has no lead end file for gives the
    // sheath (with its collars) alone.
    const CString stem = Stem();

    ENTITY_LIST bodies;
    // An empty stem counts as found, so Shape builds on a null body. Only a named file that fails
    // to import stops the build.
    bool found = stem.IsEmpty();
    API_BEGIN
        BODY* body = stem.IsEmpty() ? nullptr : ImportTemplateBody(stem);
        if (body) found = true;
        if (found) {
            Shape(body);
            if (IsPartNumberOn() == 1 && body) {
                BODY* text = nullptr;
                api_kvz_engrave_cylinder(text, p.Order, p.D, -p.L / 2, 0.8 * p.L, p.D / 2, 0.1, 0.7, 0);
                Subtract(text, body);
            }
            if (body) bodies.add(AsEntity(body));
        }
    API_END
    if (!found) {
        // Without its lead end the part would be a bare tube, not the heater ordered.
        m_strMessage += L"The lead end template " + stem + L".stp is not installed;";
        return;
    }
    FinishBuild(out, bodies);
}
