// The four-bolt series have 8 wide counterbores on a 32 circle and low-head
// screws; the others 9 wide on a 30 circle and 5 x 12 cap screws. Tapered
// shank, conical inlet and key bar by series.
#include "BrondelSeries.h"

#include "EntityRef.h"
#include "SBALR_BushingSteps.h"

using namespace sbalr;

// Builds a flanged sprue bushing whose features are picked by series. The four-bolt series get 8
// wide counterbores on a 32 circle and BC forced on, and the type also sets the taper, inlet and
// key bar. CheckFlanged can refuse the order before any geometry is made. The body is built first,
// then two screws sit on the bolt circle, the same frame change is applied to all three, and the
// screws and engraving follow.
void CSBALR_ModelKEES::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    FlangedLayout f;
    const bool fourBolts = TypeIsOneOf({L"KEER", L"KEERA", L"KEERI", L"KEEL", L"KEELA", L"KEELI",
                                   L"KETR", L"KETRA", L"KETRI", L"KETL", L"KETLA", L"KETLI"});
    if (fourBolts) {
        f.cbDia = 8;
        f.pcd = 32;
        p.BC = 1;
    }
    f.taper = TypeIsOneOf({L"KETS", L"KETZ", L"KETK", L"KETR", L"KETRA", L"KETRI", L"KETL", L"KETLA",
                      L"KETLI", L"KEEMF"});
    // The inlet is 6.5 below P = 2.6 and 7.0 from there up, so P = 2.5 gives 6.5.
    if (TypeIsOneOf({L"KEERA", L"KEELA", L"KETRA", L"KETLA"})) f.inletDia = p.P < 2.6 ? 6.5 : 7.0;
    if (TypeIsOneOf({L"KEERI", L"KEELI", L"KETRI", L"KETLI", L"KEEUI", L"KEECI"})) {
        // Only KEEUI and KEECI take keyA from Y; keyB is 2 when SR is under 4, else 6.
        f.keyA = TypeIsOneOf({L"KEEUI", L"KEECI"}) ? p.Y : 0.5;
        f.keyB = p.SR < 4 ? 2 : 6;
    }
    const CString why = CheckFlanged(p, f);
    if (!why.IsEmpty()) return Refuse(out, why);

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = BuildFlangedBody(*this, f);
        if (!body) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        BODY *a = nullptr, *b = nullptr;
        if (fourBolts) {
            a = MakeLowHeadScrew();
            b = MakeLowHeadScrew();
            // The four-bolt screws lie on the x axis at ±pcd/2 (±16 for pcd 32); the others lie on
            // the y axis.
            if (a) api_transform_entity(a, translate_transf(SPAvector(f.pcd / 2, 0, 0.49999)));
            if (b) api_transform_entity(b, translate_transf(SPAvector(-f.pcd / 2, 0, 0.49999)));
        } else if (!TypeIsOneOf({L"G-KEES", L"G-KEEZ"})) {
            a = MakeCapScrew(5, 12, 8.5, 5, 4);
            b = MakeCapScrew(5, 12, 8.5, 5, 4);
            if (a) api_transform_entity(a, translate_transf(SPAvector(0, f.pcd / 2, 0.49999)));
            if (b) api_transform_entity(b, translate_transf(SPAvector(0, -f.pcd / 2, 0.49999)));
        }
        // Body and screws move together so each screw stays in its counterbore.
        for (BODY* e : {body, a, b}) ToOutputFrame(e, f.hf);
        AddScrews(bodies, a, b, p.BC, p.BN);
        EngraveFlange(*this, body, MarkingOf40Flange(p));
        bodies.add(AsEntity(body));
    API_END
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
