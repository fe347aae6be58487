// Series GIBUR: template part merged into one body, one file per size A (38, 46.5).
// The part number stands on the side y = -W/2, centred at half the height H.
#include "TessalySeries.h"

void MOC_ModelGIBUR::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString stem, sizes;
    if (p.A == 38) stem = L"Cv_GIBUR1";
    if (p.A == 46.5) stem = L"Cv_GIBUR2";
    sizes.Format(L"A=%.10g", p.A);
    const MOC_SideText text{0.6 * p.A1, p.H / 2, SPAvector(0, -p.W / 2, p.H / 2)};
    BuildTemplatePart(out, L"GIBUR", sizes, stem, true, &text);
}
