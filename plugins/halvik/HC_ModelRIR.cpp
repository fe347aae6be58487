// The part number runs round the -y side of the band at mid-height.
#include "HC_ModelRIR.h"

#include "HC_TemplatePartsSteps.h"
#include "ShapeSteps.h"

using namespace shape_steps;
using namespace hc_steps;

// R-IR and G-R-IR share the template Cv_R-IR and G-FIRE has its own. Any other type gives an empty
// stem, which Build turns into a message and no model.
CString HC_ModelRIR::Stem() const {
    const CString& t = m_ModelParam.Type;
    if (t == CString(L"R-IR") || t == CString(L"G-R-IR")) return L"Cv_R-IR";
    if (t == CString(L"G-FIRE")) return L"G-FIRE";
    return CString();
}

void HC_ModelRIR::Build(asm_model*& out) {
    out = nullptr;
    const CString stem = Stem();
    if (stem.IsEmpty()) {
        m_strMessage += L"No ring heater of type " + m_ModelParam.Type + L": the types are R-IR, G-R-IR and G-FIRE;";
        return;
    }
    // The ring sizes handed to the engraving follow the template: 41 and 27.333 for Cv_R-IR, 39.5
    // and 26.333 for G-FIRE.
    const bool ir = stem == CString(L"Cv_R-IR");
    ENTITY_LIST parts;
    bool found = false;
    API_BEGIN
        found = ImportParts(*this, stem, parts);
        // Only the body Part returns for 1 is engraved; the other parts pass on as imported.
        BODY* band = found ? Part(*this, parts, 1) : nullptr;
        if (band && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_ring(text, m_ModelParam.Order, ir ? 41 : 39.5, ir ? 27.333 : 26.333, 5, 0.1, 0.7);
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
