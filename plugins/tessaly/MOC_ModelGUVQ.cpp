// Series GUVQ: template stop with a bore, one file per head size A (16, 18,
// 24, 27) and length L (13, 20), "Cv_GUVQ1" (A 16, L 13) to "Cv_GUVQ8". The
// template stands along z; a quarter turn about y lays every body along +x,
// the shank's free end at x = 0. An ordered length LC takes the first LC of
// the shank away (a cylinder D across from x = 0 to LC). The part number runs
// round the shank, D across, centred at x = L/2 + E.
#include "TessalySeries.h"

#include "EntityRef.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

void MOC_ModelGUVQ::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double A = p.A, L = p.L, D = p.D;
    int size = 0;
    if (A == 16) size = 1;
    if (A == 18) size = 2;
    if (A == 24) size = 3;
    if (A == 27) size = 4;
    CString stem, sizes;
    if (size > 0 && (L == 13 || L == 20)) stem.Format(L"Cv_GUVQ%d", 2 * size - (L == 13 ? 1 : 0));
    sizes.Format(L"A=%.10g L=%.10g", A, L);
    MOC_Checks checks(L"GUVQ");
    checks.Positive(L"D", D);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }
    if (!TemplateAvailable(out, L"GUVQ", sizes, stem)) return;

    ENTITY_LIST bodies;
    API_BEGIN
        ImportList(stem, bodies);
        for (int i = 0; i < bodies.count(); ++i)
            api_kvz_rotate_orig_axis(bodies[i], SPAposition(0, 0, 0), SPAvector(0, 1, 0), kPi / 2);
        BODY* first = bodies.count() > 0 ? AsBody(bodies[0]) : nullptr;
        if (first && p.LC > 0) {
            BODY* piece = nullptr;
            api_kvz_solid_cylinder(piece, SPAposition(0, 0, 0), SPAposition(p.LC, 0, 0), D / 2);
            shape_steps::Subtract(piece, first);
        }
        // A template part has no shank for wrench flats.
        CutAlterations(first, false);
        if (IsPartNumberOn() == 1 && first) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, D, L / 2 + p.E, 0.8 * L, D / 2, 0.1, 0.7, 0);
            CutText(text, first);
        }
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
