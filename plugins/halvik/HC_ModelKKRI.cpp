// Thermocouple of three parts, each a body of its own: head, tube and tip are
// laid along x; the part number on the tube about x = -46.
#include "HalvikSeries.h"
#include "HC_TemplatePartsSteps.h"
#include "ShapeSteps.h"

using namespace shape_steps;
using namespace hc_steps;

void HC_ModelKKRI::Build(asm_model*& out) {
    out = nullptr;
    const CString stem = L"Cv_KKRI";
    ENTITY_LIST parts;
    bool found = false;
    API_BEGIN
        found = ImportParts(*this, stem, parts);
        for (int n = 1; found && n <= 3; ++n) Turn(*this, Part(*this, parts, n), SPAvector(0, 1, 0), -kPi / 2);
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
