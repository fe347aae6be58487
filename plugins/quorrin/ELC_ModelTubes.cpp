// Tubes WOPLIC, WUMBA, WIRAN: along x from the start face at x = 0 to x = L,
// bored through.
#include "ELC_Checks.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

// One tube of the table: its outer diameter and bore are these fields of the
// record; the bore's mouths are chamfered by chamfer (0: none). The part
// number runs along the whole length.
struct TubeRow {
    const char* className;
    double ModelParam::*outer;
    double ModelParam::*bore;
    double chamfer;
};

namespace {

const TubeRow kTubes[] = {
    {"ELC_ModelWOPLIC", &ModelParam::D, &ModelParam::d, 0},
    {"ELC_ModelWUMBA", &ModelParam::d, &ModelParam::d1, 0},
    {"ELC_ModelWIRAN", &ModelParam::D, &ModelParam::d, 1},
};

}  // namespace

void ELC_Model::BuildTube(asm_model*& out, const TubeRow& row) {
    const ModelParam& p = m_ModelParam;
    const double outer = p.*row.outer, bore = p.*row.bore;
    CString why;
    if (!Holds(outer > bore && bore > 0 && p.L > 0, why,
               L"a tube needs a bore between 0 and its diameter %g, and a length (bore %g, L=%g)",
               outer, bore, p.L))
        return RefuseNamingClass(out, row.className, why);
    BuildTurned(
        out,
        [&] {
            BODY* tube = Cylinder(0, p.L, outer / 2);
            Subtract(Cylinder(0, p.L, bore / 2), tube);
            if (row.chamfer > 0) {
                ChamferAt(tube, 0, row.chamfer);
                ChamferAt(tube, p.L, row.chamfer);
            }
            return tube;
        },
        [&](BODY* tube) { MarkSleeve(tube, p.L, outer); });
}

void ELC_ModelWOPLIC::Build(asm_model*& out) { BuildTube(out, kTubes[0]); }
void ELC_ModelWUMBA::Build(asm_model*& out) { BuildTube(out, kTubes[1]); }
void ELC_ModelWIRAN::Build(asm_model*& out) { BuildTube(out, kTubes[2]); }
