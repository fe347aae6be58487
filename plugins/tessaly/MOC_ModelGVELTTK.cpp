// Series GVELTTK: about 150 series of four lines (G-TARV; G-VELT and G-VELD;
// G-VELPAR and G-VELPOS; F-NO, F-NU and F-NI) built from one short template
// per size. The template named from the part number ordered
// (MOC_GVELTTKNames.cpp) is lengthened to the ordered stroke, given its
// second templates, side parts and rod-end tapped holes
// (MOC_GVELTTKSteps.cpp), then its alterations. No part number is engraved.
#include "TessalySeries.h"

#include "EntityRef.h"
#include "InstallPaths.h"
#include "MOC_GVELTTKNames.h"
#include "MOC_GVELTTKSteps.h"
#include "ShapeSteps.h"

void CMOC_ModelGVELTTK::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const GvelNames names = ComposeGvelNames(p.Type, p.Order, p.DDD, p.ST);
    CString sizes;
    sizes.Format(L"%s with DDD=%.10g", p.Order.c_str(), p.DDD);
    if (names.line == GvelLine::None) {
        Refuse(out, L"Cannot build " + p.Type + L": not a series of GVELTTK");
        return;
    }
    if (!TemplateAvailable(out, p.Type, sizes, names.main)) return;
    if (!names.second.IsEmpty() && !TemplateAvailable(out, p.Type, sizes, names.second)) return;

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* body = gvel_steps::LoadTemplateBody(names.main);
        if (names.line == GvelLine::TarvS) {
            check_outcome(api_kvz_rotate_orig_axis(AsEntity(body), SPAposition(0, 0, 0), SPAvector(1, 0, 0),
                                                   3 * shape_steps::kPi / 2));
            check_outcome(api_kvz_rotate_orig_axis(AsEntity(body), SPAposition(0, 0, 0), SPAvector(0, 1, 0),
                                                   3 * shape_steps::kPi / 2));
        }
        gvel_steps::StretchMain(body, p, names);
        gvel_steps::AddSecondTemplates(body, p, names);
        if (names.line == GvelLine::Ni) gvel_steps::CutNiSideParts(body, p);
        gvel_steps::CutRodEndTaps(body, p, names);
        gvel_steps::TurnAndShiftTarvCore(body, p, names);
        // A template part has no shank for wrench flats.
        CutAlterations(body, false);
        bodies.add(AsEntity(body));
    API_END
    if (Failed(out, result)) return;
    FinishBuild(out, bodies);
}
