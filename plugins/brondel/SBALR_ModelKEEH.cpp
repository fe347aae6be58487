// A head 20 wide and T_ high, no bolts; the sprue P wide at the nozzle face
// opening at A; tapered shank for KETH. Relief groove and the flange
// alterations, nothing on the tip.
#include "BrondelSeries.h"

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"

using namespace sbalr;

void CSBALR_ModelKEEH::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    FlangedLayout f;
    f.Df = 20;
    f.hf = p.T_;
    f.bolts = false;
    f.taper = TypeIsOneOf({L"KETH"});
    f.sprueFromFace = true;
    f.tipAlterations = false;
    // An ordered pin hole 15 from the axis lies beyond the 20 wide head and
    // cuts nothing.
    const CString why = CheckFlanged(p, f);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = BuildFlangedBody(*this, f);
        if (!body) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        ToOutputFrame(body, f.hf);
        FlangeMarking k;
        k.ringDia = 20;
        k.maxWidth = 20.0 * 2 / 3;
        k.height = k.z = f.hf / 2;
        k.quarterTurn = false;
        EngraveFlange(*this, body, k);
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
