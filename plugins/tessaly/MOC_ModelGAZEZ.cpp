// Series GAZEZ: template collar with a bore, one file per diameter D (20, 25,
// 32, 38) and length L (50, 100), cut or lengthened to an ordered length LC.
// The template stands along z; a quarter turn about y lays it along +x, the
// collar from x = 0 to L. An ordered length LC shortens the long collars
// (everything of diameter D beyond LC goes) and lengthens the short one (a
// solid piece of diameter D from x = L - 1 to LC). The part number runs along
// the collar: over x = 2.5 to 22.5 on a collar up to 65 long, else centred on
// the stretch beyond x = 41, 0.8 of it long.
#include "TessalySeries.h"

#include <algorithm>

#include "EntityRef.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

void MOC_ModelGAZEZ::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double D = p.D, L = p.L, LC = p.LC;
    int size = 0;
    if (D == 20) size = 1;
    if (D == 25) size = 2;
    if (D == 32) size = 3;
    if (D == 38) size = 4;
    CString stem, sizes;
    if (size > 0 && (L == 50 || L == 100)) stem.Format(L"Cv_GAZEZ%d", 2 * size - (L == 50 ? 1 : 0));
    sizes.Format(L"D=%.10g L=%.10g", D, L);
    // Lengthening the short collar adds a solid piece from L - 1 on; one not
    // longer than the collar would plug its bore instead. A long collar
    // ordered longer than it is has nothing beyond its end to cut and stays
    // as it is.
    if (LC > 0 && L == 50 && LC <= L) {
        MOC_Checks checks(L"GAZEZ");
        CString t;
        t.Format(L"the ordered length LC=%g does not lengthen the collar L=%g", LC, L);
        checks.Require(false, t);
        Refuse(out, checks.Reason());
        return;
    }
    if (!TemplateAvailable(out, L"GAZEZ", sizes, stem)) return;

    ENTITY_LIST bodies;
    API_BEGIN
        ImportList(stem, bodies);
        const SPAposition origin(0, 0, 0);
        // The second body, then the first.
        for (int i = std::min(bodies.count(), 2) - 1; i >= 0; --i)
            api_kvz_rotate_orig_axis(bodies[i], origin, SPAvector(0, 1, 0), kPi / 2);
        BODY* first = bodies.count() > 0 ? AsBody(bodies[0]) : nullptr;
        if (first && LC > 0) {
            BODY* piece = nullptr;
            if (L != 50) {
                api_kvz_solid_cylinder(piece, SPAposition(LC, 0, 0), SPAposition(L, 0, 0), D / 2);
                if (piece) api_subtract(piece, first);
            } else {
                api_kvz_solid_cylinder(piece, SPAposition(L - 1, 0, 0), SPAposition(LC, 0, 0), D / 2);
                if (piece) api_unite(piece, first);
            }
        }
        // A template part has no shank for wrench flats.
        CutAlterations(first, false);

        if (IsPartNumberOn() == 1 && first) {
            // Laid out on the collar as built.
            const double length = LC > 0 ? (L == 50 ? LC : std::min(LC, L)) : L;
            const double e = length - 41;
            const double x0 = e < 25 ? 12.5 : e / 2 + 41;
            const double width = e < 25 ? 20 : 0.8 * e;
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, D, x0, width, D / 2, 0.1, 0.7, 0);
            CutText(text, first);
        }
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
