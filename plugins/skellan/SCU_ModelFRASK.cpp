// The template part named after the ordered part number: every solid body of
// its file, the part number cut into the body its series names (the marking
// table), and for some series the whole part turned a quarter about +x into
// its place (with engraving on or off alike).
#include "SkellanSeries.h"

#include "Engraving.h"
#include "EntityRef.h"
#include "InstallPaths.h"
#include "SCU_TemplateNames.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void CSCU_ModelFRASK::Mark(ENTITY_LIST& bodies, const MarkingPlan& plan) {
    ENTITY* target = nullptr;
    if (!GetNthEntity(plan.body, bodies, target)) return;
    const ModelParam& p = m_ModelParam;
    BODY* text = nullptr;
    if (plan.cylinder)
        api_kvz_engrave_cylinder(text, p.Order, plan.diameter, plan.offset, plan.width, plan.height,
                                 0.1, 0.7, 0);
    else
        api_kvz_engrave_plate(text, p.Order, plan.width, plan.height, 0.1, 0.7, 0);
    if (!text) return;
    for (const char* turn = plan.turns; *turn; ++turn) {
        const SPAvector axis = *turn == 'X' ? SPAvector(-1, 0, 0)
                               : *turn == 'Y' ? SPAvector(0, -1, 0)
                                              : SPAvector(0, 0, -1);
        api_kvz_rotate_orig_axis(text, SPAposition(0, 0, 0), axis, kPi / 2);
    }
    Move(text, plan.move);
    api_kvz_subtract_text(text, AsBody(target));
}

void CSCU_ModelFRASK::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
    const CString stem = FraskStem(p.Order, p.Type);
    if (!IsPlainTemplateStem(stem))
        return Refuse(out, CString(L"The Order \"") + p.Order + L"\" names no template file");
    const CString path = TemplatePath(template_folder::SkellanParts, stem);
    if (path.IsEmpty()) return Refuse(out, CString(L"The template ") + stem + L".stp is not installed");

    MarkingPlan plan;
    const bool marked = PlanMarking(p, plan);
    ENTITY_LIST bodies;
    API_BEGIN
        api_kvz_import_step_attr(path, bodies);
        if (marked && IsPartNumberOn() == 1) Mark(bodies, plan);
        if (marked && plan.turnWholePart) {
            bodies.init();
            for (ENTITY* e = bodies.next(); e; e = bodies.next())
                api_kvz_rotate_orig_axis(e, SPAposition(0, 0, 0), SPAvector(1, 0, 0), kPi / 2);
        }
    API_END
    if (Failed(out, result)) return;
    if (bodies.count() == 0)
        return Refuse(out, CString(L"The template ") + stem + L".stp holds no solid body");
    FinishBuild(out, bodies);
}
