// Shafts along x from the start face at x = 0 to x = L, diameter D, both ends
// chamfered 1.
#include "ELC_ModelShafts.h"

#include <cmath>

#include "ELC_Checks.h"
#include "ELC_Shapes.h"

using namespace elc_shapes;

namespace {

// Depth of a tapped hole M thread deep with its tap drill and point.
double TapReach(double M, double thread) {
    return thread + 2 + 0.85 * M / 2 * std::sqrt(3.0) / 3;
}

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

}  // namespace

// Marked along the length, or, with the flat near the end ordered, along the
// first L - 10 clear of it.
void ELC_ModelWIRA::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!ShaftFits(p, why) || !StartTapFits(p, why)) return Refuse(out, "ELC_ModelWIRA", why);
    bool endFlat = false;
    for (int i = 0; i < p.addCount && i < ModelParam::kMaxAdd; ++i)
        if (p.add[i] == CString(L"AVC")) endFlat = true;
    BuildTurned(
        out,
        [&] {
            BODY* shaft = Cylinder(0, p.L, p.D / 2);
            TapIntoStart(shaft, p.M, p.lEff);
            ChamferAt(shaft, 0, 1);  // the tapped hole's mouth
            ChamferAt(shaft, p.L, 1);
            return shaft;
        },
        [&](BODY* shaft) {
            if (endFlat)
                MarkSleeve(shaft, p.L - 10, p.D);
            else
                MarkSleeve(shaft, p.L, p.D);
        });
}

// The bore d, E deep in the end face, widened by 0.5 in radius over its inner
// quarter and ending in a 120-degree drill point.
BODY* ELC_Model::RelievedEndBore() {
    const ModelParam& p = m_ModelParam;
    const double r = p.d / 2 + 0.5;
    BODY* bore = Cylinder(p.L, p.L - p.E, p.d / 2);
    Unite(Cylinder(p.L - 3 * p.E / 4, p.L - p.E, r), bore);
    Unite(Cone(p.L - p.E, r, p.L - p.E - r * std::sqrt(3.0) / 3, 0), bore);
    return bore;
}

void ELC_ModelWIRCO::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    if (p.d == 0) p.d = 5;
    CString why;
    if (!ShaftFits(p, why) || !StartTapFits(p, why) || !EndBoreFits(p, why))
        return Refuse(out, "ELC_ModelWIRCO", why);
    BuildTurned(
        out,
        [&] {
            BODY* shaft = Cylinder(0, p.L, p.D / 2);
            BODY* bore = RelievedEndBore();
            TapIntoStart(shaft, p.M, p.lEff);
            Subtract(bore, shaft);
            ChamferAt(shaft, 0, 1);
            ChamferAt(shaft, p.L, 1);
            return shaft;
        },
        [&](BODY* shaft) { MarkSleeve(shaft, p.L, p.D); });
}

void ELC_ModelWIRNU::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!ShaftFits(p, why) || !EndBoreFits(p, why)) return Refuse(out, "ELC_ModelWIRNU", why);
    BuildTurned(
        out,
        [&] {
            BODY* shaft = Cylinder(0, p.L, p.D / 2);
            Subtract(RelievedEndBore(), shaft);
            ChamferAt(shaft, 0, 1);
            ChamferAt(shaft, p.L, 1);
            return shaft;
        },
        [&](BODY* shaft) { MarkSleeve(shaft, p.L, p.D); });
}
