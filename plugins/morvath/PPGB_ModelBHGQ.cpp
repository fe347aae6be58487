// The headed gate bushing: the head runs from x = 0 to where the front starts,
// the front tip sits on it and the flow path runs through both to the gate.
#include "MorvathSeries.h"

#include "EntityRef.h"

void CPPGB_ModelBHGQ::Build(asm_model*& out) {
    out = nullptr;
    ModelParam& p = m_ModelParam;
    // The short-gate series: a gate 0.6 long behind a front 3 long.
    if (TypeIsOneOf({L"BHGS", L"BHJS", L"BHES", L"BHWS"})) p.G = 0.6, p.B = 3;
    if (!FrontCanBeMade() || !FlowPathCanBeMade()) return;
    if (p.H <= 0) return (void)NotBuilt(L"the head diameter H must be above 0");
    const double a = FrontStart(false);
    if (a <= 0) return (void)NotBuilt(L"the front B and tip C leave no head in L");
    const auto outer = [&](double x) { return x <= a ? p.H / 2 : FrontRadiusAt(x - a); };
    if (!FlowPathFits(outer)) return;

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        check_outcome(api_kvz_solid_cylinder(body, SPAposition(0, 0, 0), SPAposition(a, 0, 0), p.H / 2));
        BODY* front = nullptr;
        check_outcome(MakeFrontShape(front));
        check_outcome(api_transform_entity(AsEntity(front), translate_transf(SPAvector(a, 0, 0))));
        check_outcome(api_unite(front, body));
        BODY* path = nullptr;
        check_outcome(MakeInternalShape(path));
        check_outcome(api_subtract(path, body));
        // The inner corner where the front leaves the head.
        RoundTowards(body, SPAposition(a, p.D / 2, 0), 0.1);
        RunAlterations(body);
        EighthTurn(body);
        // The head keeps clear of the chamfer an ordered CC puts on its end.
        const double c = p.CC == 1 ? HeadChamferSize(p.D) : 0;
        MarkCylinder(body, p.H, (a - c) / 2, 0.8 * (a - c), p.H / 2);
        bodies.add(AsEntity(body));
    API_END
    FinishIfMade(out, bodies, result);
}
