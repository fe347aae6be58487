// Template part: the solid bodies of the file "Cv_XPRIVA", each handed out;
// the ordered alterations machined into the first, the part number cut into
// the second's face y = -18 (material on +y), centred on x = -28, z = 8. A
// file without a second body goes out unmarked.
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void ELC_ModelXPRIVA::Build(asm_model*& out) {
    const CString stem(L"Cv_XPRIVA");
    ENTITY_LIST bodies;
    API_BEGIN
        if (ImportList(stem, bodies)) {
            BODY* first = NthBody(bodies, 1);
            MachineAlterations(first);
            MarkFace(NthBody(bodies, 2), 36.8, 5, SPAvector(-28, -18, 8));
        }
    API_END
    if (result.ok() && bodies.count() == 0) return RefuseMissingTemplate(out, "ELC_ModelXPRIVA", stem);
    FinishTemplate(out, bodies, result);
}
