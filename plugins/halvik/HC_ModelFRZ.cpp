// The fitting ends 10 - B along x, where the sheath of D runs on for L; the
// part number runs on the shank of E, which reaches C - 10 from the nut.
#include "HC_ModelFRZ.h"

#include <cmath>

CString HC_ModelFRZ::Stem() const {
    const ModelParam& p = m_ModelParam;
    CString stem;
    if (p.A == 2.8 && p.E == 5) stem = L"Cv_FRZ1";
    if (p.A == 4.5 && p.E == 7) stem = L"Cv_FRZ2";
    if (p.A == 7) stem = L"Cv_FRZ3";
    return stem;
}

CString HC_ModelFRZ::NoStemReason() const {
    CString why;
    why.Format(L"No FRZ fitting for A=%g and E=%g: the fittings are A=2.8 E=5, A=4.5 E=7 and A=7;",
               m_ModelParam.A, m_ModelParam.E);
    return why;
}

CString HC_ModelFRZ::Refusal() const {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!(p.D > 0 && p.L > 0 && std::isfinite(p.D) && std::isfinite(p.L)))
        why.Format(L"A thermocouple needs a sheath diameter and length above 0 (D=%g, L=%g);", p.D, p.L);
    return why;
}

void HC_ModelFRZ::Complete(BODY*& body) {
    const ModelParam& p = m_ModelParam;
    AddSheathSegment(body, SPAposition(10 - p.B, 0, 0), SPAposition(10 - p.B - p.L, 0, 0), p.D);
}

bool HC_ModelFRZ::MarkingOf(Marking& m) const {
    const ModelParam& p = m_ModelParam;
    m = {p.E, -(p.C - 10) / 2, 0.8 * (p.C - 10), p.E / 2};
    return true;
}
