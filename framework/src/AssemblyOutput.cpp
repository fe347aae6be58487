// The last steps of a build: colour the bodies and hand them out as an
// assembly model, one part and one named sub-model per body.
#include <cmath>
#include <memory>
#include <string>

#include "API_Support.h"
#include "ModelColour.h"

namespace {

double Channel(double v) {
    if (!(v > 0)) return 0;  // also for a value that is not a number
    return v >= 1 ? 1 : v;
}

}  // namespace

rgb_color ColourFromAttributes(double red, double green, double blue) {
    return rgb_color(Channel(red / 255), Channel(green / 255), Channel(blue / 255));
}

int CAPI_Support::SetEntitiesColor(ENTITY_LIST& list, const rgb_color& colour) {
    const rgb_color c(Channel(colour.red), Channel(colour.green), Channel(colour.blue));
    list.init();
    for (ENTITY* e = list.next(); e; e = list.next()) api_rh_set_entity_rgb(e, c);
    return 1;
}

int CAPI_Support::MakeAssembly(asm_model*& out, ENTITY_LIST& list, const CString& stem) {
    list.init();
    PART* top_part = nullptr;
    api_part_create(0, top_part);
    active_part::SetActivePart(top_part);
    api_set_active_part(top_part);
    asm_model* top = nullptr;
    auto top_mgr = std::make_unique<acis_pm_entity_mgr>(top_part);
    if (asmi_model_create(top_mgr.get(), true, top).ok()) top_mgr.release();
    out = top;
    int k = 1;
    for (ENTITY* e = list.next(); e; e = list.next(), ++k) {
        PART* part = nullptr;
        if (!api_part_create(0, part).ok()) continue;
        active_part::SetActivePart(part);
        api_set_active_part(part);
        api_part_add_entity(e, part);
        auto mgr = std::make_unique<acis_pm_entity_mgr>(part);
        asm_model_info info;
        mgr->get_model_info(info);
        info.set_model_name(stem.wstr() + L"_" + std::to_wstring(k));
        mgr->set_model_info(info);
        asm_model* sub = nullptr;
        if (!asmi_model_create(mgr.get(), false, sub).ok()) continue;
        mgr.release();  // the model owns its manager
        asm_model_ref* ref = nullptr;
        if (!top || !asmi_model_add_model_ref(top, translate_transf(SPAvector(0, 0, 0)), sub, ref).ok())
            asm_model::release(sub);  // not referenced: nobody else would free it
    }
    return 1;
}
