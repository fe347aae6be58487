/*
 * Builds an item by importing its whole template, turning it a quarter turn about y, letting the
 * series complete it and, when it carries a marking, engraving the order text into it. A refusal
 * or an empty stem stops before any import. A failed import leaves out null.
 */
#include "HC_WholeTemplateSteps.h"

#include "EntityRef.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void HC_WholeTemplateItem::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    out = nullptr;
    const CString refusal = Refusal();
    if (!refusal.IsEmpty()) {
        m_strMessage += refusal;
        return;
    }
    const CString stem = Stem();
    if (stem.IsEmpty()) {
        m_strMessage += NoStemReason();
        return;
    }
    ENTITY_LIST bodies;
    bool found = false;
    API_BEGIN
        BODY* body = ImportTemplateBody(stem);
        found = body != nullptr;
        if (body) {
            // A turn of -pi/2 about y swings the template's +z axis onto -x, so the item lies
            // along x, where MarkingOf places the text.
            api_kvz_rotate_orig_axis(AsEntity(body), SPAposition(0, 0, 0), SPAvector(0, 1, 0), -kPi / 2);
            Complete(body);
            Marking m{};
            // Engraving needs a positive width and IsPartNumberOn() returning exactly 1; otherwise
            // the body is kept unmarked.
            if (body && MarkingOf(m) && m.width > 0 && IsPartNumberOn() == 1) {
                BODY* text = nullptr;
                api_kvz_engrave_cylinder(text, p.Order, m.d, m.x0, m.width, m.height, 0.1, 0.7, 0);
                Subtract(text, body);
            }
            if (body) bodies.add(AsEntity(body));
        }
    API_END
    if (!found) {
        m_strMessage += L"The template " + stem + L".stp is not installed;";
        return;
    }
    FinishBuild(out, bodies);
}
