// Series RNGIO, RNGIE, RNGIM and RGIU: the family's sheath, its table of lead
// end files and the RGIU files.
#include "HC_ModelRNGI.h"

namespace {

// Series: RNGIO, RNGIE, RNGIM. RNGIE has no file above 12.
const LeadEndFiles kAddedSheathFiles[] = {
    {L"Cv_RNGIO", true},
    {L"Cv_RNGIE", false},
    {L"Cv_RNGIM", true},
};

}  // namespace

void HC_AddedSheathHeater::Shape(BODY*& body) {
    AddSheathSegment(body, SPAposition(0, 0, 0), SPAposition(0, 0, m_ModelParam.L), m_ModelParam.D);
    TurnToOutput(body);
}

CHC_ModelRNGIO::CHC_ModelRNGIO() : HC_BandedLeadEnd(kAddedSheathFiles[0]) {}
CHC_ModelRNGIE::CHC_ModelRNGIE() : HC_BandedLeadEnd(kAddedSheathFiles[1]) {}
CHC_ModelRNGIM::CHC_ModelRNGIM() : HC_BandedLeadEnd(kAddedSheathFiles[2]) {}

CString CHC_ModelRGIU::Stem() const {
    const double D = m_ModelParam.D;
    return D <= 8 ? L"Cv_RGIU1" : D <= 10 ? L"Cv_RGIU2" : L"Cv_RGIU3";
}
