// Series KKRE: the template named by the exact flange diameter D.
#include "HC_ModelKKRE.h"

// Matches the flange diameter exactly: D = 35 gives Cv_KKRE3, and D = 36 gives an empty stem.
CString HC_ModelKKRE::Stem() const {
    const double sizes[] = {25, 30, 35, 40, 45, 50};
    for (int i = 0; i < 6; ++i)
        if (m_ModelParam.D == sizes[i]) {
            CString stem;
            stem.Format(L"Cv_KKRE%d", i + 1);
            return stem;
        }
    return CString();
}

// The sizes listed in this message must match the table in Stem.
CString HC_ModelKKRE::NoStemReason() const {
    CString why;
    why.Format(L"No KKRE flange of D=%g: the flanges are 25, 30, 35, 40, 45 and 50;", m_ModelParam.D);
    return why;
}

bool HC_ModelKKRE::MarkingOf(Marking& m) const {
    // The marking is the same for all six flanges; it does not depend on D.
    m = {8, -17, 28, 4};
    return true;
}
