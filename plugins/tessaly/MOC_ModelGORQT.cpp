// Series GORQT: template pin, one file per diameter D1 (16, 20, 25, 30),
// merged into one body and turned onto the x axis.
// The template stands along z; a half turn about (0, 1, 1) and a quarter turn
// about -z lay it along x. The part number runs along the pin of diameter D1,
// centred at BL/2.
#include "TessalySeries.h"

#include "EntityRef.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

void MOC_ModelGORQT::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString stem, sizes;
    if (p.D1 == 16) stem = L"Cv_gorqt1";
    if (p.D1 == 20) stem = L"Cv_gorqt2";
    if (p.D1 == 25) stem = L"Cv_gorqt3";
    if (p.D1 == 30) stem = L"Cv_gorqt4";
    sizes.Format(L"D1=%.10g", p.D1);
    if (!TemplateAvailable(out, L"GORQT", sizes, stem)) return;

    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        ImportMerged(stem, body);
        const SPAposition origin(0, 0, 0);
        if (body) api_kvz_rotate_orig_axis(AsEntity(body), origin, SPAvector(0, 1, 1), kPi);
        // A template part has no shank for wrench flats.
        CutAlterations(body, false);
        if (body) api_kvz_rotate_orig_axis(AsEntity(body), origin, SPAvector(0, 0, -1), kPi / 2);

        if (IsPartNumberOn() == 1 && body) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, p.D1, p.BL / 2, 0.8 * p.BL, p.D1 / 2, 0.1, 0.7, 0);
            CutText(text, body);
        }
        if (body) bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
