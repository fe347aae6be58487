// Series FIRA: template part, one file per size A (63, 100).
// The part number stands on the side y = -T, centred 15 below the top.
#include "TessalySeries.h"

void MOC_ModelFIRA::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString stem, sizes;
    if (p.A == 63) stem = L"Cv_FIRA1";
    if (p.A == 100) stem = L"Cv_FIRA2";
    sizes.Format(L"A=%.10g", p.A);
    const MOC_SideText text{0.6 * p.L, 15, SPAvector(0, -p.T, -15)};
    BuildTemplatePart(out, L"FIRA", sizes, stem, false, &text);
}
