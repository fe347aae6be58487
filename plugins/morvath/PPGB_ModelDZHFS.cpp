// The template gate-bushing set: every body of the template named by the whole
// part number, the part number cut into the side face of one of them.
#include "MorvathSeries.h"

#include "EntityRef.h"
#include "InstallPaths.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

void CPPGB_ModelDZHFS::Build(asm_model*& out) {
    out = nullptr;
    const ModelParam& p = m_ModelParam;
    const CString file = TemplatePath(template_folder::Morvath, p.Order);
    if (file.IsEmpty())
        return (void)NotBuilt(CString(L"no template ") + p.Order + L".stp in the installation");

    ENTITY_LIST bodies;
    API_BEGIN
        api_kvz_import_step_attr(file, bodies);
        if (bodies.count() == 0)
            check_outcome(outcome(KERR_FILE, "the template holds no solid body"));
        if (IsPartNumberOn() == 1 && p.B > 0) {
            // The sets whose part number goes on the plate (the first body), low
            // down on its side; the others carry it on the side of their second body.
            const bool first = TypeIsOneOf({L"DZHF", L"DZHFS", L"DSHF"});
            ENTITY* target = nullptr;
            GetNthEntity(first ? 1 : 2, bodies, target);
            // A set of one body has nothing to mark when the mark goes on the second.
            if (BODY* body = AsBody(target)) {
                BODY* text = nullptr;
                api_kvz_engrave_plate(text, p.Order, p.B / 2, first ? 1.5 : 3, 0.1, 0.7, 0);
                if (text) {
                    // The text stands on the side face y = -B/2, upright along z.
                    api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
                    const SPAvector place = first ? SPAvector(0, -p.B / 2, 1.5) : SPAvector(p.L / 2, -p.B / 2, 0);
                    api_transform_entity(AsEntity(text), translate_transf(place));
                    api_subtract(text, body);
                }
            }
        }
    API_END
    FinishIfMade(out, bodies, result);
}
