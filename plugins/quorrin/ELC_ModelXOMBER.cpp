// Template part: the file "Cv_XOMBER", its solid bodies united into one, the
// ordered alterations machined into it and the part number cut into its face
// y = 0 (material on +y), centred on x = 12, z = 1.
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void ELC_ModelXOMBER::Build(asm_model*& out) {
    const CString stem(L"Cv_XOMBER");
    ENTITY_LIST bodies;
    API_BEGIN
        BODY* part = ImportUnited(stem);
        if (part) {
            MachineAlterations(part);
            MarkFace(part, 20, 1, SPAvector(12, 0, 1));
            bodies.add(AsEntity(part));
        }
    API_END
    if (result.ok() && bodies.count() == 0) return RefuseMissingTemplate(out, "ELC_ModelXOMBER", stem);
    FinishTemplate(out, bodies, result);
}
