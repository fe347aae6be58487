// The stepped gate bushing: head H by T, a middle stage of diameter D2 up to
// where the front starts, the front tip and the flow path. The DYHF series is
// a ready-made bushing read from its template, cut to the ordered length.
#include "MorvathSeries.h"

#include <algorithm>

#include "EntityRef.h"
#include "InstallPaths.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

// Template stems are the first 12 characters of the part number: what follows
// names options such as the cut length.
constexpr int kStemLength = 12;

}  // namespace

void CPPGB_ModelBHGZ::Build(asm_model*& out) {
    out = nullptr;
    if (TypeIsOneOf({L"DYHF"})) return BuildFromTemplate(out);
    ModelParam& p = m_ModelParam;
    if (TypeIsOneOf({L"BHGSZ", L"BHJSZ", L"BHESZ", L"BHWSZ"})) p.G = 0.6, p.B = 3;
    if (!FrontCanBeMade() || !FlowPathCanBeMade()) return;
    if (p.H <= 0) return (void)NotBuilt(L"the head diameter H must be above 0");
    if (p.D2 <= 0) return (void)NotBuilt(L"the middle stage diameter D2 must be above 0");
    const double a = FrontStart(true);
    if (p.T <= 0 || a - p.T <= 0)
        return (void)NotBuilt(L"the head T, front B and tip C leave no middle stage in L");
    const auto outer = [&](double x) {
        return x <= p.T ? p.H / 2 : x <= a ? p.D2 / 2 : FrontRadiusAt(x - a);
    };
    if (!FlowPathFits(outer)) return;

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        check_outcome(api_kvz_solid_step_cylinder(body, SPAposition(0, 0, 0), p.T, p.H / 2, a - p.T,
                                                  p.D2 / 2));
        BODY* front = nullptr;
        check_outcome(MakeFrontShape(front));
        check_outcome(api_transform_entity(AsEntity(front), translate_transf(SPAvector(a, 0, 0))));
        check_outcome(api_unite(front, body));
        BODY* path = nullptr;
        check_outcome(MakeInternalShape(path));
        check_outcome(api_subtract(path, body));
        RoundTowards(body, SPAposition(p.T, p.D2 / 2, 0), 0.1);
        RoundTowards(body, SPAposition(a, p.D / 2, 0), 0.1);
        RunAlterations(body);
        EighthTurn(body);
        // The part number goes round the middle stage, on its own diameter.
        MarkCylinder(body, p.D2, p.T + (a - p.T) / 2, 0.8 * (a - p.T), p.D / 2);
        bodies.add(AsEntity(body));
    API_END
    FinishIfMade(out, bodies, result);
}

void CPPGB_ModelBHGZ::BuildFromTemplate(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const CString stem = p.Order.Left(kStemLength);
    const CString file = TemplatePath(template_folder::Morvath, stem);
    if (file.IsEmpty())
        return (void)NotBuilt(CString(L"no template ") + stem + L".stp in the installation");
    if (p.LAC > 0) p.LA = p.LAC;
    const double v = p.LA - p.A1 - p.A2;

    ENTITY_LIST bodies;
    API_BEGIN
        api_kvz_import_step_attr(file, bodies);
        if (bodies.count() == 0)
            check_outcome(outcome(KERR_FILE, "the template holds no solid body"));
        // The template stands along -z from its head face; the part lies along +x.
        bodies.init();
        for (ENTITY* e = bodies.next(); e; e = bodies.next())
            check_outcome(api_kvz_rotate_orig_axis(e, SPAposition(0, 0, 0), SPAvector(0, -1, 0), kPi / 2));
        ENTITY* first = nullptr;
        GetNthEntity(1, bodies, first);
        BODY* body = AsBody(first);
        if (p.LAC > 1) {
            // Everything beyond the ordered length goes, into the head if it
            // is ordered that short; a part with no shank left is not marked.
            SPAposition low, high;
            check_outcome(api_get_entity_box(first, low, high));
            const double reach = std::max({100.0, -low.y() + 1, high.y() + 1, -low.z() + 1, high.z() + 1});
            BODY* beyond = nullptr;
            check_outcome(api_kvz_solid_cylinder(beyond, SPAposition(p.LAC, 0, 0),
                                                 SPAposition(std::max(150.0, high.x() + 1), 0, 0), reach));
            check_outcome(api_subtract(beyond, body));
        }
        MarkCylinder(body, p.D, p.A1 + p.A2 + v / 2, 0.7 * v, p.D / 2);
    API_END
    FinishIfMade(out, bodies, result);
}
