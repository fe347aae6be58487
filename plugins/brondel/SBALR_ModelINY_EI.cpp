// Hot-runner parts handed out from their template files (folder Brondel):
//   INY-EI   Cv_INY-EI1 (L up to 47), 2 (below 70), 3 (below 90), 4: the
//            fourth body cut off at z = -L - null2 and marked round its Ø50
//            flange at z = 3;
//   INI-SIK  Cv_INI-SIK1 (L up to 30), 2 (to 50), 3 (to 70), 4;
//   INW-SIK  Cv_INW-SIK: both marked round the first body, D1 wide (D when
//            D1 is not given), half way down L;
//   INF-FZ, INF-FU  Cv_INF-FZ: marked along the Ø8 bar at z = 20, x = 85;
//   R-KZ2    Cv_R-KZ2: marked 1 deep into the face y = -5 of the first body
//            about z = 2.3, where that body stands 0.25 behind the face.
// Every body of the file is handed out, in the file's order.
#include "BrondelSeries.h"

#include "EntityRef.h"
#include "Engraving.h"
#include "InstallPaths.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

namespace {

BODY* Nth(int n, ENTITY_LIST& list, CAPI_Support& m) {
    ENTITY* e = nullptr;
    if (list.count() < n || !m.GetNthEntity(n, list, e)) return nullptr;
    return AsBody(e);
}

}  // namespace

void CSBALR_ModelINY_EI::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    const double L = p.L;
    CString stem;
    const bool iny = TypeIsOneOf({L"INY-EI"});
    const bool sik = TypeIsOneOf({L"INI-SIK", L"INW-SIK"});
    const bool inf = TypeIsOneOf({L"INF-FZ", L"INF-FU"});
    const bool rkz = TypeIsOneOf({L"R-KZ2"});
    if (iny)
        stem = L <= 47 ? L"Cv_INY-EI1" : L < 70 ? L"Cv_INY-EI2" : L < 90 ? L"Cv_INY-EI3" : L"Cv_INY-EI4";
    else if (TypeIsOneOf({L"INI-SIK"}))
        stem = L <= 30 ? L"Cv_INI-SIK1" : L <= 50 ? L"Cv_INI-SIK2" : L <= 70 ? L"Cv_INI-SIK3" : L"Cv_INI-SIK4";
    else if (sik)
        stem = L"Cv_INW-SIK";
    else if (inf)
        stem = L"Cv_INF-FZ";
    else if (rkz)
        stem = L"Cv_R-KZ2";
    if (stem.IsEmpty()) return Refuse(out, L"The Type " + p.Type + L" names no hot-runner template: no part");

    ENTITY_LIST bodies;
    api_kvz_import_step(TemplatePath(template_folder::Brondel, stem), bodies);
    if (bodies.count() == 0) return Refuse(out, L"The template " + stem + L".stp is not installed: no part");

    API_BEGIN
        BODY* first = Nth(1, bodies, *this);
        // A file short of its fourth body has nothing to trim or mark.
        BODY* fourth = iny ? Nth(4, bodies, *this) : nullptr;
        if (fourth) {
            BODY* cut = nullptr;
            check_outcome(api_kvz_solid_cylinder(cut, SPAposition(0, 0, -L - 100), SPAposition(0, 0, -L - p.null2), 25));
            check_outcome(api_subtract(cut, fourth));
            double volume = 0, area = 0;
            api_mass_props(fourth, volume, area);
            if (!(volume > 0)) {
                CString why;
                why.Format(L"Cut off at z = %g the nozzle body of %s keeps nothing: no part", -L - p.null2,
                           static_cast<const wchar_t*>(stem));
                m_strMessage += why + L";";
                check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
            }
        }
        if (IsPartNumberOn() == 1) {
            const SPAposition o(0, 0, 0);
            BODY* text = nullptr;
            BODY* target = first;
            if (sik) {
                // D1 when given, else D.
                const double c = p.D1 > 0 ? p.D1 : p.D;
                if (c > 0 && L > 0) {
                    api_kvz_engrave_ring(text, p.Order, c, c * 2 / 3, L / 2, 0.1, 0.7);
                    if (text) api_transform_entity(AsEntity(text), translate_transf(SPAvector(0, 0, -L / 2)));
                }
            } else if (inf) {
                api_kvz_engrave_cylinder(text, p.Order, 8, 85, 11.2, 4, 0.1, 0.7, 0);
                if (text) api_transform_entity(AsEntity(text), translate_transf(SPAvector(0, 0, 20)));
            } else if (iny) {
                p.D1 = 50;
                target = fourth;
                if (fourth) {
                    api_kvz_engrave_ring(text, p.Order, 50, 33.333, 3, 0.1, 0.7);
                    if (text) api_transform_entity(AsEntity(text), translate_transf(SPAvector(0, 0, 3)));
                }
            } else if (rkz) {
                p.D1 = 50;
                BODY* behind = nullptr;
                if (first && api_copy_body(first, behind).ok() && behind) {
                    api_kvz_engrave_plate(text, p.Order, 3, 2, 1, 0.7, 0);
                    if (text) {
                        api_kvz_rotate_orig_axis(AsEntity(text), o, SPAvector(-1, 0, 0), kPi / 2);
                        api_transform_entity(AsEntity(text), translate_transf(SPAvector(0, -5, 2.3)));
                        api_transform_entity(AsEntity(behind), translate_transf(SPAvector(0, -0.25, 0)));
                        // Only the letters inside the body set back by 0.25.
                        if (!api_intersect(behind, text).ok()) {
                            api_del_entity(AsEntity(text));
                            text = nullptr;
                        }
                    } else {
                        api_del_entity(AsEntity(behind));
                    }
                }
            }
            if (text && target)
                api_kvz_subtract_text(text, target);
            else if (text)
                api_del_entity(AsEntity(text));
        }
    API_END
    if (!result.ok()) {
        // The imported bodies lie outside the rolled-back steps.
        for (int i = 0; i < bodies.count(); ++i) api_del_entity(bodies[i]);
    }
    if (!Failed(out, result)) FinishBuild(out, bodies);
}
