// Headed pin along x from the start face at x = 0: head H x T, shank D to L,
// a groove under the head and the end chamfered 1. The special orders
// "TIWU-MWF-908186-XRUTHO" and "TIWU-MWF-908186-XRUTLI" take a tapped hole M,
// 2M deep, in the end face.
#include <cmath>

#include "ELC_Checks.h"
#include "ELC_HeadedPinSteps.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

// The special orders' tapped hole M: the thread 2M deep, a run-out 0.075 M
// long to the core drill 0.85 M, and its 118-degree point.
struct SpecialTap {
    double r;      // core drill radius
    double depth;  // to the drill point's tip
};
SpecialTap SpecialTapFor(double M) {
    const double r = 0.85 * M / 2;
    return {r, std::tan(kPi / 6) * r + 0.0375 * M + 2 * M + 1.5};
}

}  // namespace

void ELC_ModelXRUTHA::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!HeadedPinFits(p, p.T, why)) return RefuseNamingClass(out, "ELC_ModelXRUTHA", why);
    const bool tapped =
        TypeIsOneOf({L"TIWU-MWF-908186-XRUTHO", L"TIWU-MWF-908186-XRUTLI"});
    const SpecialTap tap = SpecialTapFor(p.M);
    if (tapped && !Holds(p.M > 0 && p.M < p.D && tap.depth < p.L - p.T, why,
                         L"the tapped hole M%g, %g deep, must fit in the shank D=%g", p.M, tap.depth,
                         p.D))
        return RefuseNamingClass(out, "ELC_ModelXRUTHA", why);
    const double point = std::tan(31 * kDegree) * tap.r;  // 118 degrees included
    BuildTurned(
        out,
        [&] {
            BODY* pin = HeadedPin(p.T);
            CutGrooveUnderHead(pin, p.T);
            ChamferAt(pin, p.L, 1);
            if (pin && tapped) {
                // Built along +z from the origin, then turned to run along -x
                // from the end face.
                const double M = p.M;
                auto z = [](double h) { return SPAposition(0, 0, h); };
                BODY* tool = nullptr;
                api_kvz_solid_cylinder(tool, z(0), z(2 * M), M / 2);
                BODY* piece = nullptr;
                api_kvz_solid_cone(piece, z(2 * M), z(2 * M + 0.075 * M), M / 2, tap.r);
                UniteInto(piece, tool);
                piece = nullptr;
                api_kvz_solid_cylinder(piece, z(0), z(tap.depth - point), tap.r);
                UniteInto(piece, tool);
                piece = nullptr;
                api_kvz_solid_cone(piece, z(tap.depth - point), z(tap.depth), tap.r, 0);
                UniteInto(piece, tool);
                if (tool) {
                    api_kvz_rotate_orig_axis(AsEntity(tool), z(0), SPAvector(0, 1, 0), -kPi / 2);
                    Move(tool, SPAvector(p.L, 0, 0));
                    Subtract(tool, pin);
                }
            }
            return pin;
        },
        [&](BODY* pin) { MarkAlong(pin, p.D, (p.L - p.T) / 2 + p.T, 0.8 * (p.L - p.T), p.D / 2); });
}
