// Two bolt slots 9 wide on a 30 circle, 5 x 12 cap screws, and a conical
// inlet 6.5 (7 from a 2.6 sprue on) wide under the seat to F + 3.
#include "BrondelSeries.h"

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"

using namespace sbalr;

void CSBALR_ModelKETSA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    FlangedLayout f;
    f.taper = TypeIsOneOf({L"KETSA", L"KETZA"});
    f.inletDia = p.P < 2.6 ? 6.5 : 7.0;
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
        // On a flat the text stands 5 high, mid-flange.
        FlangeMarking k = MarkingOf40Flange(p);
        if (k.plate) k.height = k.z = 5;
        EngraveFlange(*this, body, k);
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
