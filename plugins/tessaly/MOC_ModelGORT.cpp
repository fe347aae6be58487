// Series GORT: template part, one file.
// The part number stands on the side y = -W, centred on the origin.
#include "TessalySeries.h"

void MOC_ModelGORT::Build(asm_model*& out) {
    const MOC_SideText text{16.8, 12, SPAvector(0, -m_ModelParam.W, 0)};
    BuildTemplatePart(out, L"GORT", CString(), L"Cv_GORT", false, &text);
}
