// Series GORTY: template part; the G- series G-GORTY, G-GORTY-PO and
// G-GORTY-VA have templates of their own.
// The part number stands on the side y = -25 (G-GORTY) or y = -28, 12.5 above
// the base.
#include "TessalySeries.h"

void MOC_ModelGORTY::Build(asm_model*& out) {
    const CString& type = m_ModelParam.Type;
    CString stem = L"Cv_GORTY";
    if (type == CString(L"G-GORTY") || type == CString(L"G-GORTY-PO") ||
        type == CString(L"G-GORTY-VA"))
        stem = type;
    const double side = type == CString(L"G-GORTY") ? 25 : 28;
    const MOC_SideText text{16.8, 12, SPAvector(0, -side, 12.5)};
    BuildTemplatePart(out, L"GORTY", CString(), stem, false, &text);
}
