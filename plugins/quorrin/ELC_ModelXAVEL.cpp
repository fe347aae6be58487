// Template part: the solid bodies of the file "Cv_XAVEL", each handed out;
// the ordered alterations machined into the first and the part number cut
// into its face y = 0 (material on +y), centred on x = 15, z = 1.
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

void ELC_ModelXAVEL::Build(asm_model*& out) {
    const CString stem(L"Cv_XAVEL");
    ENTITY_LIST bodies;
    API_BEGIN
        if (ImportList(stem, bodies)) {
            BODY* first = NthBody(bodies, 1);
            MachineAlterations(first);
            MarkFace(first, 24, 1, SPAvector(15, 0, 1));
        }
    API_END
    if (result.ok() && bodies.count() == 0) return RefuseMissingTemplate(out, "ELC_ModelXAVEL", stem);
    FinishTemplate(out, bodies, result);
}
