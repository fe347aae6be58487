// Series GIBU: template part, one file per height H (11.7, 14.6).
#include "TessalySeries.h"

void MOC_ModelGIBU::Build(asm_model*& out) {
    const double H = m_ModelParam.H;
    CString stem, sizes;
    if (H == 11.7) stem = L"Cv_GIBU1";
    if (H == 14.6) stem = L"Cv_GIBU2";
    sizes.Format(L"H=%.10g", H);
    BuildTemplatePart(out, L"GIBU", sizes, stem, false, nullptr);
}
