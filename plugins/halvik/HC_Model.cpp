// The heating-item model base: the steps on sheaths and templates its
// builders share.
#include "HC_Model.h"

#include <cmath>

#include "HC_CylinderSteps.h"
#include "InstallPaths.h"
#include "ShapeSteps.h"
#include "StretchSteps.h"
#include "TemplateImport.h"

using namespace shape_steps;

void HC_Model::AddSheathSegment(BODY*& body, const SPAposition& p1, const SPAposition& p2, double d) {
    hc_steps::AddCylinder(*this, body, p1, p2, d);
}

// The heaters stretch to any length: the slab is doubled only as often as
// the extra needs.
bool HC_Model::StretchAtSlice(BODY*& body, double z0, double extra, double slice) {
    return StretchAlongZ(body, z0, extra, slice, 0);
}

BODY* HC_Model::ImportTemplateBody(const CString& stem) {
    const CString path = TemplatePath(template_folder::Halvik, stem);
    if (path.IsEmpty()) return nullptr;
    BODY* body = nullptr;
    api_kvz_import_combined(path, body);
    double volume = 0, area = 0;
    if (body && api_mass_props(body, volume, area).ok() && volume > 0) return body;
    if (body) api_del_entity(AsEntity(body));
    return nullptr;
}
