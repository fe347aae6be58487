/*
 * Shapes added-sheath heaters as a sheath along z passed to TurnToOutput, and picks RGIU's lead
 * end by D band.
 */
#include "CHC_ModelRNGI.h"

void HC_AddedSheathHeater::Shape(BODY*& body) {
    AddSheathSegment(body, SPAposition(0, 0, 0), SPAposition(0, 0, m_ModelParam.L), m_ModelParam.D);
    TurnToOutput(body);
}

CString CHC_ModelRGIU::Stem() const {
    const double D = m_ModelParam.D;
    return D <= 8 ? L"Cv_RGIU1" : D <= 10 ? L"Cv_RGIU2" : L"Cv_RGIU3";
}
