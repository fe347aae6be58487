// The sheath D x L is added to the whole lead end; every type but GG-RWGI
// also has a collar of D, 4 long, and a neck of 0.8 D, 4 long, over the lead
// end.
#include "HC_ModelRWGI.h"

CString CHC_ModelRWGI::Stem() const {
    const double D = m_ModelParam.D;
    if (TypeIsOneOf({L"GG-RWGI"})) return D <= 8.1 ? L"Cv_GG-RWGI1" : L"Cv_GG-RWGI2";
    if (TypeIsOneOf({L"G-RWGI"})) return D <= 8.1 ? L"Cv_G-RWGI1" : L"Cv_G-RWGI2";
    return D <= 6.5 ? L"Cv_RWGI1" : D <= 12 ? L"Cv_RWGI2" : L"Cv_RWGI3";
}

void CHC_ModelRWGI::Shape(BODY*& body) {
    const double D = m_ModelParam.D, L = m_ModelParam.L;
    auto z = [](double h) { return SPAposition(0, 0, h); };
    AddSheathSegment(body, z(0), z(L), D);
    if (!TypeIsOneOf({L"GG-RWGI"})) {
        AddSheathSegment(body, z(0), z(-4), D);
        AddSheathSegment(body, z(-4), z(-8), 0.8 * D);
    }
    TurnToOutput(body);
}
