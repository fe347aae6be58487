// Steps of the template parts: the template read from the plug-in's folder of
// the install root, the part number cut into one of its faces and the
// bodies handed out.
#include "ELC_Model.h"
#include "Engraving.h"
#include "EntityRef.h"
#include "InstallPaths.h"
#include "ShapeSteps.h"
#include "TemplateImport.h"

using namespace shape_steps;

BODY* ELC_Model::ImportUnited(const CString& stem) {
    BODY* body = nullptr;
    api_kvz_import_united(TemplatePath(template_folder::Quorrin, stem), body);
    if (body && api_face_count(body) == 0) {
        api_del_entity(AsEntity(body));
        body = nullptr;
    }
    return body;
}

bool ELC_Model::ImportList(const CString& stem, ENTITY_LIST& list) {
    api_kvz_import_step(TemplatePath(template_folder::Quorrin, stem), list);
    return list.count() > 0;
}

BODY* ELC_Model::NthBody(ENTITY_LIST& list, int n) {
    ENTITY* e = nullptr;
    return GetNthEntity(n, list, e) ? AsBody(e) : nullptr;
}

void ELC_Model::MarkFace(BODY* body, double width, double g, const SPAvector& at) {
    if (!body || IsPartNumberOn() != 1) return;
    BODY* text = nullptr;
    api_kvz_engrave_plate(text, m_ModelParam.Order, width, g, 0.1, 0.7, 0);
    if (!text) return;
    api_kvz_rotate_orig_axis(AsEntity(text), SPAposition(0, 0, 0), SPAvector(-1, 0, 0), kPi / 2);
    Move(text, at);
    api_kvz_subtract_text(text, body);
}

void ELC_Model::FinishTemplate(asm_model*& out, ENTITY_LIST& list, const outcome& result) {
    if (Failed(out, result)) return;
    FinishBuild(out, list);
}
