// Series RJGIO, RJGIE, RJGIG and RJGIM: the family's sheath and its table of
// lead end files.
#include "HC_ModelRJGI.h"

#include "EntityRef.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

// Series: RJGIO, RJGIE, RJGIG, RJGIM. RJGIE has no file above 12.
const LeadEndFiles kTurnedLeadFiles[] = {
    {L"Cv_RJGIO", true},
    {L"Cv_RJGIE", false},
    {L"Cv_RJGIG", true},
    {L"Cv_RJGIM", true},
};

}  // namespace

void HC_TurnedLeadHeater::Shape(BODY*& body) {
    const SPAposition origin(0, 0, 0);
    if (body) api_kvz_rotate_orig_axis(AsEntity(body), origin, SPAvector(1, 0, 0), kPi);
    AddSheathSegment(body, origin, SPAposition(0, 0, -m_ModelParam.L), m_ModelParam.D);
    api_kvz_rotate_orig_axis(AsEntity(body), origin, SPAvector(0, 1, 0), kPi / 2);
}

CHC_ModelRJGIO::CHC_ModelRJGIO() : HC_BandedLeadEnd(kTurnedLeadFiles[0]) {}
CHC_ModelRJGIE::CHC_ModelRJGIE() : HC_BandedLeadEnd(kTurnedLeadFiles[1]) {}
CHC_ModelRJGIG::CHC_ModelRJGIG() : HC_BandedLeadEnd(kTurnedLeadFiles[2]) {}
CHC_ModelRJGIM::CHC_ModelRJGIM() : HC_BandedLeadEnd(kTurnedLeadFiles[3]) {}
