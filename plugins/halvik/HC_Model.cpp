// The heating-item model base: the steps on sheaths and templates its
// builders share.
#include "HC_Model.h"

#include <cmath>

#include "HC_CylinderSteps.h"
#include "InstallPaths.h"
#include "ShapeSteps.h"
#include "TemplateImport.h"

using namespace shape_steps;

void HC_Model::AddSheathSegment(BODY*& body, const SPAposition& p1, const SPAposition& p2, double d) {
    hc_steps::AddCylinder(*this, body, p1, p2, d);
}

namespace {

constexpr double kFar = 10000;

// body minus everything between the heights z0 and z1 (z0 < z1).
void CutBetween(BODY* body, double z0, double z1) {
    BODY* cutter = nullptr;
    api_solid_cylinder_cone(SPAposition(0, 0, z0), SPAposition(0, 0, z1), kFar, kFar, kFar, nullptr, cutter);
    Subtract(cutter, body);
}

BODY* CopyOf(BODY* body) {
    BODY* copy = nullptr;
    api_copy_body(body, copy);
    return copy;
}

}  // namespace

bool HC_Model::StretchAtSlice(BODY*& body, double z0, double extra, double slice) {
    if (!body || !std::isfinite(extra) || !(slice > 0) || !std::isfinite(slice)) return false;
    if (std::fabs(extra) <= SPAresabs) return true;
    BODY* lower = CopyOf(body);
    BODY* upper = CopyOf(body);
    if (!lower || !upper) return false;
    CutBetween(lower, z0, kFar);
    CutBetween(upper, -kFar, z0);
    if (extra > 0) {
        BODY* piece = CopyOf(lower);
        if (!piece) return false;
        CutBetween(piece, -kFar, z0 - slice);
        // The slab is doubled until it covers the gap, then laid on the cut face.
        double length = slice;
        while (length < extra) {
            BODY* next = CopyOf(piece);
            if (!next) return false;
            Move(next, SPAvector(0, 0, length));
            Unite(next, piece);
            length *= 2;
        }
        Move(piece, SPAvector(0, 0, slice));
        if (length > extra) CutBetween(piece, z0 + extra, kFar);
        Unite(piece, lower);
    }
    // A negative extra moves the upper part down into the lower one: the
    // body is that much shorter.
    Move(upper, SPAvector(0, 0, extra));
    Unite(upper, lower);
    api_del_entity(AsEntity(body));
    body = lower;
    return true;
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
