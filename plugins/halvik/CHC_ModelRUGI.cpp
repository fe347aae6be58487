// Lead end files of the RUGI series. Standard files come in four diameter
// bands (up to 8, 10, 12, above; RUGIE has none above 12) for each lead kind;
// the G- variants have their own bands.
#include "CHC_ModelRUGI.h"

CString CHC_ModelRUGIO::Stem() const {
    const double D = m_ModelParam.D;
    if (TypeIsOneOf({L"G-RUGIO", L"G-RZUGIO"})) return BandStem(L"Cv_G-RUGIO", {8, 12}, true);
    if (TypeIs(L"G-RFKUGIO")) return D <= 8.1 ? L"Cv_G-RFKUGIO1" : L"Cv_G-RFKUGIO2";
    if (TypeIs(L"G-RGIU")) return D <= 8.1 ? L"Cv_G-RGIU1" : L"Cv_G-RGIU2";
    return BandStem(L"Cv_RUGIO", {8, 10, 12}, true);
}

CString CHC_ModelRUGIM::Stem() const {
    const double D = m_ModelParam.D;
    if (TypeIsOneOf({L"G-RUGIM", L"G-RZUGIM"})) return BandStem(L"Cv_G-RUGIM", {8, 12}, true);
    if (TypeIs(L"G-RFKUGIM")) return D <= 8.1 ? L"Cv_G-RFKUGIM1" : L"Cv_G-RFKUGIM2";
    return BandStem(L"Cv_RUGIM", {8, 10, 12}, true);
}

CString CHC_ModelRUGIE::Stem() const {
    const double D = m_ModelParam.D;
    if (TypeIsOneOf({L"G-RUGIE", L"G-RZUGIE"})) return BandStem(L"Cv_G-RUGIE", {6.6, 8.1, 12.1}, true);
    if (TypeIs(L"G-RFKUGIE")) return D <= 6.1 ? L"Cv_G-RFKUGIE1" : D <= 8.1 ? L"Cv_G-RFKUGIE2" : L"Cv_G-RFKUGIE3";
    return BandStem(L"Cv_RUGIE", {8, 10, 12}, false);
}
