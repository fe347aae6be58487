/*
 * Builds items whose template holds several solid bodies and keeps them as separate parts. Each
 * Build imports the bodies in file order, picks parts by position, turns them about the origin,
 * and cuts the engraved part number into one chosen part. Only after that are all parts passed to
 * FinishBuild. When the template is missing, the message names the file and out stays null.
 */
#include "HC_ModelListedItems.h"

#include "EntityRef.h"
#include "HC_Shapes.h"
#include "InstallPaths.h"

using namespace hc_shapes;

namespace {

// The solid bodies of the template, in file order; false when there are none.
bool ImportParts(CAPI_Support& m, const CString& stem, ENTITY_LIST& parts) {
    // An empty path returns false before any import is tried.
    const CString path = TemplatePath(template_folder::Halvik, stem);
    if (path.IsEmpty()) return false;
    m.api_kvz_import_step(path, parts);
    // A file that imports no bodies counts as not installed.
    return parts.count() > 0;
}

// n goes to GetNthEntity unchanged, and callers here count from 1. When there is no such entry the
// result is null, and the helpers below skip null bodies.
BODY* Part(CAPI_Support& m, ENTITY_LIST& parts, int n) {
    ENTITY* e = nullptr;
    return m.GetNthEntity(n, parts, e) ? AsBody(e) : nullptr;
}

// Rotates about an axis through the origin, so parts that share that origin keep their places
// relative to each other.
void Turn(CAPI_Support& m, BODY* body, const SPAvector& axis, double angle) {
    if (body) m.api_kvz_rotate_orig_axis(AsEntity(body), SPAposition(0, 0, 0), axis, angle);
}

CString NotInstalled(const CString& stem) { return L"The template " + stem + L".stp is not installed;"; }

}  // namespace

// Exact match on D; for example, 4.8 gives Cv_GKW5.
CString HC_ModelGKW::Stem() const {
    const double sizes[] = {1, 1.6, 2.3, 3.2, 4.8};
    for (int i = 0; i < 5; ++i)
        if (m_ModelParam.D == sizes[i]) {
            CString stem;
            stem.Format(L"Cv_GKW%d", i + 1);
            return stem;
        }
    return CString();
}

// The nut is turned 30 degrees about the axis, which brings a flat to
// y = -6.5; the part number stands on it across the nut's height.
void HC_ModelGKW::Build(asm_model*& out) {
    out = nullptr;
    const CString stem = Stem();
    if (stem.IsEmpty()) {
        m_strMessage.AppendFormat(L"No GKW for D=%.12g: the sizes are 1, 1.6, 2.3, 3.2 and 4.8;", m_ModelParam.D);
        return;
    }
    ENTITY_LIST parts;
    bool found = false;
    API_BEGIN
        found = ImportParts(*this, stem, parts);
        BODY* nut = found ? Part(*this, parts, 1) : nullptr;
        Turn(*this, nut, SPAvector(0, 0, 1), kPi / 6);
        if (nut && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, m_ModelParam.Order, 6, 6.5, 0.1, 0.7, 0);
            Turn(*this, text, SPAvector(-1, 0, 0), kPi / 2);
            Turn(*this, text, SPAvector(0, -1, 0), kPi / 2);
            Move(text, SPAvector(0, -6.5, 5));
            Subtract(text, nut);
        }
    API_END
    if (!found) {
        m_strMessage += NotInstalled(stem);
        return;
    }
    FinishBuild(out, parts);
}

// R-IR and G-R-IR share one template; any other type gives an empty stem, and Build refuses it.
CString HC_ModelRIR::Stem() const {
    const CString& t = m_ModelParam.Type;
    if (t == CString(L"R-IR") || t == CString(L"G-R-IR")) return L"Cv_R-IR";
    if (t == CString(L"G-FIRE")) return L"G-FIRE";
    return CString();
}

// The part number runs round the -y side of the band at mid-height.
void HC_ModelRIR::Build(asm_model*& out) {
    out = nullptr;
    const CString stem = Stem();
    if (stem.IsEmpty()) {
        m_strMessage += L"No ring heater of type " + m_ModelParam.Type + L": the types are R-IR, G-R-IR and G-FIRE;";
        return;
    }
    // ir selects the ring radii for the engraving: 41 and 27.333 for the R-IR template, 39.5 and
    // 26.333 for G-FIRE.
    const bool ir = stem == CString(L"Cv_R-IR");
    ENTITY_LIST parts;
    bool found = false;
    API_BEGIN
        found = ImportParts(*this, stem, parts);
        BODY* band = found ? Part(*this, parts, 1) : nullptr;
        if (band && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_ring(text, m_ModelParam.Order, ir ? 41 : 39.5, ir ? 27.333 : 26.333, 5, 0.1, 0.7);
            // Lifts the engraved ring by 5 so that it sits at the band's mid-height before the
            // cut.
            Move(text, SPAvector(0, 0, 5));
            Subtract(text, band);
        }
    API_END
    if (!found) {
        m_strMessage += NotInstalled(stem);
        return;
    }
    FinishBuild(out, parts);
}

// Head, tube and tip are laid along x; the part number on the tube about
// x = -46.
void HC_ModelKKRI::Build(asm_model*& out) {
    out = nullptr;
    const CString stem = L"Cv_KKRI";
    ENTITY_LIST parts;
    bool found = false;
    API_BEGIN
        found = ImportParts(*this, stem, parts);
        // If the file holds fewer than three bodies, Part returns null for the missing ones and
        // Turn skips them.
        for (int n = 1; found && n <= 3; ++n) Turn(*this, Part(*this, parts, n), SPAvector(0, 1, 0), -kPi / 2);
        // The second body is the tube, and only the tube is engraved.
        BODY* tube = found ? Part(*this, parts, 2) : nullptr;
        if (tube && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, m_ModelParam.Order, 4.6, -46, 16, 2.3, 0.1, 0.7, 0);
            Subtract(text, tube);
        }
    API_END
    if (!found) {
        m_strMessage += NotInstalled(stem);
        return;
    }
    FinishBuild(out, parts);
}
