// Shafts WIRA, WIRCO, WIRNU: along x from the start face at x = 0 to x = L,
// diameter D, both ends chamfered 1.
#include <cmath>

#include "ELC_Checks.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

// One shaft of the table: a tapped hole M, lEff deep, in the start face; the
// relieved bore d, E deep, in the end face, with the bore it takes when d is
// not sent (0: none); the part number kept clear of the flat near the end
// when that is ordered ("AVC"), marked along the first L - 10.
struct ShaftRow {
    const char* className;
    bool startTap;
    bool endBore;
    double boreWhenUnsent;
    bool markClearOfEndFlat;
};

namespace {

bool ShaftFits(const ModelParam& p, CString& why) {
    return Holds(p.D > 0 && p.L > 0, why, L"a shaft needs a diameter D and a length L (D=%g, L=%g)",
                 p.D, p.L);
}

// The tapped hole M, lEff deep, must fit in the start face and the length.
bool StartTapFits(const ModelParam& p, CString& why) {
    return Holds(p.M > 0 && p.M < p.D && p.lEff > 0 && TapReach(p.M, p.lEff) < p.L, why,
                 L"the tapped hole M%g, %g deep, must fit in the shaft of D=%g", p.M, p.lEff,
                 p.D);
}

// The bore d, E deep from the end face with its relief and point, must fit.
bool EndBoreFits(const ModelParam& p, CString& why) {
    const double r = p.d / 2 + 0.5;
    return Holds(p.d > 0 && r < p.D / 2 && p.E > 0 && p.E + r * std::sqrt(3.0) / 3 < p.L, why,
                 L"the bore d=%g, E=%g deep, must fit in the shaft of D=%g", p.d, p.E, p.D);
}

const ShaftRow kShafts[] = {
    {"ELC_ModelWIRA", true, false, 0, true},
    {"ELC_ModelWIRCO", true, true, 5, false},
    {"ELC_ModelWIRNU", false, true, 0, false},
};

}  // namespace

// The bore d, E deep in the end face, widened by 0.5 in radius over its inner
// quarter and ending in a 120-degree drill point.
BODY* ELC_Model::RelievedEndBore() {
    const ModelParam& p = m_ModelParam;
    const double r = p.d / 2 + 0.5;
    BODY* bore = Cylinder(p.L, p.L - p.E, p.d / 2);
    UniteInto(Cylinder(p.L - 3 * p.E / 4, p.L - p.E, r), bore);
    UniteInto(Cone(p.L - p.E, r, p.L - p.E - r * std::sqrt(3.0) / 3, 0), bore);
    return bore;
}

void ELC_Model::BuildShaft(asm_model*& out, const ShaftRow& row) {
    ModelParam& p = m_ModelParam;
    if (row.boreWhenUnsent > 0 && p.d == 0) p.d = row.boreWhenUnsent;
    CString why;
    if (!ShaftFits(p, why) || (row.startTap && !StartTapFits(p, why)) ||
        (row.endBore && !EndBoreFits(p, why)))
        return RefuseNamingClass(out, row.className, why);
    bool endFlat = false;
    for (int i = 0; i < p.addCount && i < ModelParam::kMaxAdd; ++i)
        if (p.add[i] == CString(L"AVC")) endFlat = true;
    const double marked = row.markClearOfEndFlat && endFlat ? p.L - 10 : p.L;
    BuildTurned(
        out,
        [&] {
            BODY* shaft = Cylinder(0, p.L, p.D / 2);
            BODY* bore = row.endBore ? RelievedEndBore() : nullptr;
            if (row.startTap) TapIntoStart(shaft, p.M, p.lEff);
            Subtract(bore, shaft);
            ChamferAt(shaft, 0, 1);  // the tapped hole's mouth, else the rim
            ChamferAt(shaft, p.L, 1);
            return shaft;
        },
        [&](BODY* shaft) { MarkSleeve(shaft, marked, p.D); });
}

void ELC_ModelWIRA::Build(asm_model*& out) { BuildShaft(out, kShafts[0]); }
void ELC_ModelWIRCO::Build(asm_model*& out) { BuildShaft(out, kShafts[1]); }
void ELC_ModelWIRNU::Build(asm_model*& out) { BuildShaft(out, kShafts[2]); }
