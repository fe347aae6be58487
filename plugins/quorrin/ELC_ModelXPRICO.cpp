// Template part: the file "Cv_XPRICO" united into one body and turned so
// that its stem runs along +x from 40; a pin 10 across from x = 40 to L + 40
// united over the stem; the ordered alterations machined into it and the part
// number cut along the pin.
#include "ELC_Checks.h"
#include "EntityRef.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void ELC_ModelXPRICO::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!Holds(p.L > 0, why, L"the pin needs a length L (L=%g)", p.L))
        return RefuseNamingClass(out, "ELC_ModelXPRICO", why);
    const CString stem(L"Cv_XPRICO");
    ENTITY_LIST bodies;
    API_BEGIN
        BODY* part = ImportUnited(stem);
        if (part) {
            api_kvz_rotate_orig_axis(AsEntity(part), SPAposition(0, 0, 0), SPAvector(0, 1, 0), kPi / 2);
            BODY* pin = nullptr;
            api_kvz_solid_cylinder(pin, SPAposition(40, 0, 0), SPAposition(p.L + 40, 0, 0), 5);
            UniteInto(pin, part);
            MachineAlterations(part);
            MarkAlong(part, 8, p.L / 2 + 35, 0.8 * p.L, 4);
            bodies.add(AsEntity(part));
        }
    API_END
    if (result.ok() && bodies.count() == 0) return RefuseMissingTemplate(out, "ELC_ModelXPRICO", stem);
    FinishTemplate(out, bodies, result);
}
