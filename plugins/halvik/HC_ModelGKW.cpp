// The nut is turned 30 degrees about the axis, which brings a flat to
// y = -6.5; the part number stands on it across the nut's height.
#include "HC_ModelGKW.h"

#include "HC_TemplatePartsSteps.h"
#include "ShapeSteps.h"

using namespace shape_steps;
using namespace hc_steps;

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

void HC_ModelGKW::Build(asm_model*& out) {
    // Clearing out first means every early return leaves the caller with no model.
    out = nullptr;
    const CString stem = Stem();
    if (stem.IsEmpty()) {
        // %.12g prints enough digits to show why a value that looks like a listed size did not
        // match.
        m_strMessage.AppendFormat(L"No GKW for D=%.12g: the sizes are 1, 1.6, 2.3, 3.2 and 4.8;", m_ModelParam.D);
        return;
    }
    ENTITY_LIST parts;
    bool found = false;
    API_BEGIN
        found = ImportParts(*this, stem, parts);
        // The file's first body is the nut; the gland stays as it was imported.
        BODY* nut = found ? Part(*this, parts, 1) : nullptr;
        // Turn does nothing on a null nut, so a missing template skips straight to the check
        // below.
        Turn(*this, nut, SPAvector(0, 0, 1), kPi / 6);
        if (nut && IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, m_ModelParam.Order, 6, 6.5, 0.1, 0.7, 0);
            Turn(*this, text, SPAvector(-1, 0, 0), kPi / 2);
            Turn(*this, text, SPAvector(0, -1, 0), kPi / 2);
            // The text plate is set up by two quarter turns, then moved onto the flat at y = -6.5,
            // 5 up the axis, and cut into the nut.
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
