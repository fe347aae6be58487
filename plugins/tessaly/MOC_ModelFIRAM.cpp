// Series FIRAM: template part, one file per size A (36, 52).
// The part number stands on the side y = -T, centred 15 below the top.
#include "TessalySeries.h"

void MOC_ModelFIRAM::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString stem, sizes;
    if (p.A == 36) stem = L"Cv_FIRAM1";
    if (p.A == 52) stem = L"Cv_FIRAM2";
    sizes.Format(L"A=%.10g", p.A);
    const MOC_SideText text{0.45 * p.L, 15, SPAvector(0, -p.T, -15)};
    BuildTemplatePart(out, L"FIRAM", sizes, stem, false, &text);
}
