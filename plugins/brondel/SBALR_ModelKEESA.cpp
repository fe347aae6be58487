// The 40 x 10 flange with two (four) slots and cap screws, a conical inlet
// under the seat to F + 3 and a sprue P wide down to there, opening at A
// towards the tip.
#include "BrondelSeries.h"

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"

using namespace sbalr;

void CSBALR_ModelKEESA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    FlangedLayout f;
    f.inletDia = p.P < 2.6 ? 6.5 : 7.0;
    f.straightSprue = true;
    const CString why = CheckFlanged(p, f);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = BuildFlangedBody(*this, f);
        if (!body) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        BODY* a = MakeCapScrew(5, 12, 8.5, 5, 4);
        BODY* b = MakeCapScrew(5, 12, 8.5, 5, 4);
        if (a) api_transform_entity(a, translate_transf(SPAvector(0, 15, 0.49999)));
        if (b) api_transform_entity(b, translate_transf(SPAvector(0, -15, 0.49999)));
        for (BODY* e : {body, a, b}) ToOutputFrame(e, f.hf);
        AddScrews(bodies, a, b, p.BC, p.BN);
        EngraveFlange(*this, body, MarkingOf40Flange(p));
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
