// Series xodal: every body of the series' template file, turned a quarter
// about y into the plug-in's orientation (the file's point (x, y, z) lands at
// (z, y, -x)), the first body the main one. The part number is cut where the
// series' row puts it (MOC_ModelxodalMarks.cpp), then every body gets the
// series' final turns, whether or not the part number is engraved, so the
// part's orientation never depends on the switch. The ordered alterations
// are cut into the first body; the template has no shank for wrench flats,
// so "SC" is passed over.
#include "TessalySeries.h"

#include "EntityRef.h"
#include "MOC_Modelxodal.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

// The body in place n (1 the first) of the list; null when the file holds
// fewer bodies.
BODY* NthBody(CAPI_Support& api, ENTITY_LIST& list, int n) {
    ENTITY* e = nullptr;
    api.GetNthEntity(n, list, e);
    return e ? AsBody(e) : nullptr;
}

}  // namespace

void MOC_Modelxodal::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const CString stem = XodalStem(p);
    if (!TemplateAvailable(out, L"xodal", XodalStemSizes(p), stem)) return;

    ENTITY_LIST bodies;
    const SPAposition origin(0, 0, 0);
    API_BEGIN
        ImportList(stem, bodies);
        for (int i = 0; i < bodies.count(); ++i)
            api_kvz_rotate_orig_axis(bodies[i], origin, SPAvector(0, 1, 0), kPi / 2);

        if (bodies.count() > 0 && IsPartNumberOn() == 1) {
            for (const XodalText& t : XodalTexts(p)) {
                // A file with fewer bodies than the row names takes no text.
                BODY* target = NthBody(*this, bodies, t.body);
                if (!target) continue;
                BODY* text = nullptr;
                switch (t.wrapper) {
                case XodalWrapper::Plate:
                    api_kvz_engrave_plate(text, p.Order, t.maxWidth, t.g, 0.1, 0.7, 0);
                    break;
                case XodalWrapper::Cylinder:
                    api_kvz_engrave_cylinder(text, p.Order, t.d, t.x0, t.maxWidth, t.g, 0.1, 0.7, 0);
                    break;
                case XodalWrapper::Ring:
                    api_kvz_engrave_ring(text, p.Order, t.d, t.maxWidth, t.g, 0.1, 0.7);
                    break;
                }
                if (text) {
                    for (const XodalTurn& turn : t.turns)
                        api_kvz_rotate_orig_axis(AsEntity(text), origin, turn.axis, turn.angle);
                    api_transform_entity(AsEntity(text), translate_transf(t.move));
                }
                CutText(text, target);
            }
        }

        for (const XodalTurn& turn : XodalFinalTurns(p.Type))
            for (int i = 0; i < bodies.count(); ++i)
                api_kvz_rotate_orig_axis(bodies[i], origin, turn.axis, turn.angle);

        BODY* first = NthBody(*this, bodies, 1);
        for (int i = 0; i < p.addCount && i < ModelParam::kMaxAdd; ++i) {
            if (p.add[i] == CString(L"SC")) continue;
            m_strAlteration = p.add[i];
            CutAlteration(first);
        }
    API_END
    if (Failed(out, result)) return;
    if (bodies.count() == 0) {
        Refuse(out, CString(L"Cannot build xodal: the template ") + stem + L" holds no solid");
        return;
    }
    FinishBuild(out, bodies);
}
