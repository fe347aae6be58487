// The mold-opening-controller model base: the base build and the operations
// the series share.
#include "MOC_Model.h"

#include <cmath>

#include "Engraving.h"
#include "EntityRef.h"
#include "InstallPaths.h"
#include "ShapeSteps.h"
#include "TemplateImport.h"

// Exact matches only: D = 16 gives 14, while D = 18 or 16.5 keeps the W passed in.
double MOC_Model::WrenchFlatWidth(double D, double W) {
    if (D == 13) return 11;
    if (D == 16) return 14;
    if (D == 20) return 18;
    if (D == 25) return 23;
    return W;
}

outcome MOC_Model::CutAlteration(BODY* target) {
    // Any other alteration name returns a success outcome without touching the record, the message
    // or target.
    if (m_strAlteration != CString(L"SC")) return outcome();
    ModelParam& p = m_ModelParam;
    p.W = WrenchFlatWidth(p.D, p.W);
    p.LL1 = 20;
    m_strMessage += CString(L"SC<--->") + p.Type + L";";
    // Tested before any geometry, after W and LL1 are already written back; the negated form also
    // refuses a W that is not a number.
    if (!(p.W > 0 && p.W < p.D)) {
        CString why;
        why.Format(L"SC: no wrench flats W=%g on the diameter D=%g;", p.W, p.D);
        m_strMessage += why;
        return outcome(KERR_GEOMETRY, "wrench flats wider than the shank");
    }
    // Worked example: K = 5, L = 40, D = 16 gives x1 = 35 and W = 14, so both flats run from x =
    // 15 to 35.
    const double x1 = ShankEnd() - 10;
    API_BEGIN
        BODY* low = nullptr;
        BODY* high = nullptr;
        // Each block takes the shank material beyond one flat, from ±W/2 out to ±D/2, so the flats
        // stay W apart.
        check_outcome(api_solid_block(SPAposition(x1 - 20, -p.W / 2, p.D / 2),
                                      SPAposition(x1, -p.D / 2, -p.D / 2), low));
        check_outcome(api_solid_block(SPAposition(x1 - p.LL1, p.W / 2, p.D / 2),
                                      SPAposition(x1, p.D / 2, -p.D / 2), high));
        if (target) check_outcome(api_subtract_many({low, high}, target));
    API_END
    return result;
}

outcome MOC_Model::CutHexSocket(BODY* target) {
    const double S = m_ModelParam.S, C = m_ModelParam.C;
    // a = S·tan 30° is the corner radius of a hexagon S across flats; S = 6 gives a ≈ 3.46,
    // corners at z = ±3.46 and flats at y = ±3.
    const double a = S * std::tan(30.0 * shape_steps::kPi / 180.0);
    API_BEGIN
        const SPAposition corners[7] = {
            SPAposition(0, 0, a),          SPAposition(0, S / 2, a / 2),
            SPAposition(0, S / 2, -a / 2), SPAposition(0, 0, -a),
            SPAposition(0, -S / 2, -a / 2), SPAposition(0, -S / 2, a / 2),
            SPAposition(0, 0, a),
        };
        BODY* profile = nullptr;
        // The seventh point repeats the first so the wire closes and api_cover_wires can face it.
        check_outcome(api_make_wire(7, corners, profile));
        ENTITY_LIST faces;
        check_outcome(api_cover_wires(profile, faces));
        sweep_options opts;
        BODY* prism = nullptr;
        const outcome swept =
            api_sweep_with_options(AsEntity(profile), SPAvector(C, 0, 0), &opts, prism);
        AppendError(swept, "api_sweep_with_options");
        check_outcome(swept);
        api_del_entity(AsEntity(profile));
        if (target) check_outcome(api_subtract(prism, target));
    API_END
    return result;
}

void MOC_Model::CutAlterations(BODY* target, bool wrenchFlats) {
    const ModelParam& p = m_ModelParam;
    // Bounded by kMaxAdd as well, so an addCount above the array size never reads past add.
    for (int i = 0; i < p.addCount && i < ModelParam::kMaxAdd; ++i) {
        m_strAlteration = p.add[i];
        // m_strAlteration still holds the last name looked at after the loop.
        if (!wrenchFlats && m_strAlteration == CString(L"SC")) continue;
        CutAlteration(target);
    }
}

bool MOC_Model::HasAlteration(const wchar_t* name) const {
    const ModelParam& p = m_ModelParam;
    for (int i = 0; i < p.addCount && i < ModelParam::kMaxAdd; ++i)
        if (p.add[i] == CString(name)) return true;
    return false;
}

outcome MOC_Model::ImportMerged(const CString& stem, BODY*& body) {
    return api_kvz_import_merged(TemplatePath(template_folder::Tessaly, stem), body);
}

void MOC_Model::ImportList(const CString& stem, ENTITY_LIST& list) {
    api_kvz_import_step(TemplatePath(template_folder::Tessaly, stem), list);
}

// Does nothing when either body is null.
void MOC_Model::CutText(BODY* text, BODY* target) {
    if (text && target) api_kvz_subtract_text(text, target);
}
