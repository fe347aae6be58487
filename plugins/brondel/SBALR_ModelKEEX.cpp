// The 30 x 8 flange: Ø5.5 bolt holes on a 22 circle with counterbores 10 wide
// and 5.5 deep opened to the rim, 5 x 12 cap screws; the nozzle seat 2 deep,
// 3 when FC is ordered. Tapered shank for the F series.
#include "BrondelSeries.h"

#include <cmath>

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"

using namespace sbalr;

void CSBALR_ModelKEEX::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    FlangedLayout f;
    f.Df = 30;
    f.hf = 8;
    f.cbDia = 10;
    f.pcd = 22;
    f.taper = TypeIsOneOf({L"KEEXF", L"KEEPF", L"KEEXFK", L"KEEPFK"});
    f.seat = p.FC > 0 ? 3 : 2;
    f.radialDown = 4;
    const CString why = CheckFlanged(p, f);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = BuildFlangedBody(*this, f);
        if (!body) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        BODY* a = MakeCapScrew(5, 12, 8.5, 5, 4);
        BODY* b = MakeCapScrew(5, 12, 8.5, 5, 4);
        if (a) api_transform_entity(a, translate_transf(SPAvector(0, 11, 0.49999)));
        if (b) api_transform_entity(b, translate_transf(SPAvector(0, -11, 0.49999)));
        for (BODY* e : {body, a, b}) ToOutputFrame(e, f.hf);
        AddScrews(bodies, a, b, p.BC, p.BN);
        // 1.25 high just over the shank-side face on a flat, or under four
        // bolts or a radial hole; else 4 high round the middle of the rim.
        FlangeMarking k;
        if (p.KC > 0 || p.WKC > 0) {
            k.plate = true;
            k.q = p.WKC > 0 ? p.WKC : p.KC;
            k.maxWidth = FlatTextWidth(15, k.q);
            k.height = k.z = 1.25;
        } else {
            k.ringDia = 30;
            k.maxWidth = 20;
            k.height = k.z = (p.BC > 0 || p.NC > 0) ? 1.25 : 4;
        }
        EngraveFlange(*this, body, k);
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
