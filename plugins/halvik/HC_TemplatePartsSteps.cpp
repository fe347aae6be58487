/*
 * Imports a template's solid bodies into a list, picks one out by its place from 1, turns a body
 * about the origin and words the message for a missing template. ImportParts fills the list that
 * Part then reads.
 */
#include "HC_TemplatePartsSteps.h"

#include "EntityRef.h"
#include "InstallPaths.h"

namespace hc_steps {

bool ImportParts(CAPI_Support& m, const CString& stem, ENTITY_LIST& parts) {
    const CString path = TemplatePath(template_folder::Halvik, stem);
    if (path.IsEmpty()) return false;
    m.api_kvz_import_step(path, parts);
    // Success is judged by the list's count after the import, so a list passed in already holding
    // bodies reports true even when nothing new arrived.
    return parts.count() > 0;
}

BODY* Part(CAPI_Support& m, ENTITY_LIST& parts, int n) {
    ENTITY* e = nullptr;
    return m.GetNthEntity(n, parts, e) ? AsBody(e) : nullptr;
}

void Turn(CAPI_Support& m, BODY* body, const SPAvector& axis, double angle) {
    if (body) m.api_kvz_rotate_orig_axis(AsEntity(body), SPAposition(0, 0, 0), axis, angle);
}

CString NotInstalled(const CString& stem) { return L"The template " + stem + L".stp is not installed;"; }

}  // namespace hc_steps
