// The orifice is 3.5 whatever P says. The 40 x 10 flange with an R11 seat and
// cap screws; G-KEESM and G-KEEZM take the flange H x T_ and the seat SR from
// the order, round the shank into the flange instead of the relief groove and
// come without screws. LC, when ordered, is the shank length.
#include "BrondelSeries.h"

#include <cmath>

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"

using namespace sbalr;

void CSBALR_ModelKEES_E::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const bool sized = TypeIsOneOf({L"G-KEESM", L"G-KEEZM"});
    FlangedLayout f;
    if (sized) {
        f.Df = p.H;
        f.hf = p.T_;
        f.roundUnderFlange = true;
    } else {
        p.SR = 11;
    }
    p.P = 3.5;
    if (p.LC > 0) p.L = p.LC;
    f.radialDown = f.hf / 2;
    const CString why = CheckFlanged(p, f);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = BuildFlangedBody(*this, f);
        if (!body) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        BODY *a = nullptr, *b = nullptr;
        if (!sized) {
            a = MakeCapScrew(5, 12, 8.5, 5, 4);
            b = MakeCapScrew(5, 12, 8.5, 5, 4);
            if (a) api_transform_entity(a, translate_transf(SPAvector(0, 15, 0.49999)));
            if (b) api_transform_entity(b, translate_transf(SPAvector(0, -15, 0.49999)));
        }
        for (BODY* e : {body, a, b}) ToOutputFrame(e, f.hf);
        AddScrews(bodies, a, b, p.BC, p.BN);
        // Half the flange high, mid-flange, on the flat or round the rim.
        FlangeMarking k;
        k.height = k.z = f.hf / 2;
        if (p.KC > 0 || p.WKC > 0) {
            k.plate = true;
            k.q = p.WKC > 0 ? p.WKC : p.KC;
            k.maxWidth = FlatTextWidth(f.Df / 2, k.q);
        } else {
            k.ringDia = f.Df;
            k.maxWidth = f.Df * 2 / 3;
        }
        EngraveFlange(*this, body, k);
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
