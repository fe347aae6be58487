// Pin along x from the start face at x = 0 with a 15-degree lead-in over its
// first 4 mm, delivered with an open retaining ring (300 degrees, open over
// 60) that sits from 19 - t to 19 around the outside diameter D1. The output
// holds the ring, then the pin.
#include <cmath>

#include "ELC_Checks.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

// Where the ring's faces sit: its far face at 19 from the start face.
constexpr double kRingFar = 19;
// The lead-in narrows the diameter by this over its 4 mm.
const double kLeadInNarrowing = 8 * std::tan(kPi / 12);

// The ring's bore for the pin D; a D not listed takes 0.925 D, which is
// within 0.1 of every listed bore.
double RingBore(double D) {
    struct Row {
        double D, bore;
    };
    static const Row kRows[] = {{10, 9.3}, {13, 12}, {16, 14.7}, {20, 18.5}, {25, 23.2}};
    for (const Row& r : kRows)
        if (D == r.D) return r.bore;
    return 0.925 * D;
}

}  // namespace

void ELC_ModelWIRPA::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    const double bore = RingBore(p.D);
    const double s = (p.D1 - bore) / 2, xr = kRingFar - p.t;
    CString why;
    if (!Holds(p.D > kLeadInNarrowing && p.L > kRingFar, why,
               L"the pin needs a diameter D above its lead-in's narrowing and a length L beyond the ring at 19 (D=%g, L=%g)",
               p.D, p.L))
        return RefuseNamingClass(out, "ELC_ModelWIRPA", why);
    if (!Holds(p.t > 0 && p.t < kRingFar && s > 0, why,
               L"the retaining ring needs a width t below 19 and an outside diameter D1 above its bore %g (t=%g, D1=%g)",
               bore, p.t, p.D1))
        return RefuseNamingClass(out, "ELC_ModelWIRPA", why);
    bool endFlat = false;
    for (int i = 0; i < p.addCount && i < ModelParam::kMaxAdd; ++i)
        if (p.add[i] == CString(L"AVC")) endFlat = true;
    const double marked = p.L - kRingFar - (endFlat ? 10 : 0);

    ENTITY_LIST bodies;
    API_BEGIN
        // The ring: a t-by-s section with its corner at (xr, 0, D1/2), swept
        // 300 degrees round the x axis, open over 60.
        static const char* const kLabels[5] = {"api_face_plane", "api_curve_ellipse",
                                               "api_kvz_rotate_orig_axis", "api_copy_entity_contents",
                                               "api_sweep_with_options"};
        BODY* ring = SweepOpenRing(SPAposition(xr, 0, 0), p.D1 / 2, p.t, s, kPi / 2, 6.806784082777885,
                                   kLabels);
        AddSolid(bodies, ring);

        BODY* pin = Cone(0, (p.D - kLeadInNarrowing) / 2, 4, p.D / 2);
        UniteInto(Cylinder(4, p.L, p.D / 2), pin);
        if (pin) MachineAlterations(pin);
        MarkAlong(pin, p.D, kRingFar + marked / 2, 0.8 * marked, p.D / 2);
        AddSolid(bodies, pin);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
