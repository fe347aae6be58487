// Sleeves along x from the start face at x = 0 to x = L, with a bore from the
// start face and a second bore on to the end face; both mouths chamfered.
#include "ELC_ModelSleeves.h"

#include "ELC_Checks.h"
#include "ELC_Shapes.h"

using namespace elc_shapes;

namespace {

// Bore b0 over 0..x, bore b1 over x..L, both inside D.
bool BoresFit(const ModelParam& p, double b0, double x, double b1, CString& why) {
    if (!Holds(p.D > 0 && p.L > 0, why, L"a sleeve needs a diameter D and a length L (D=%g, L=%g)",
               p.D, p.L))
        return false;
    if (!Holds(b0 > 0 && b0 < p.D && b1 > 0 && b1 < p.D, why,
               L"both bores (%g and %g) must lie inside D=%g", b0, b1, p.D))
        return false;
    return Holds(x >= 0 && x <= p.L, why, L"the bores change at x=%g, outside the length L=%g", x,
                 p.L);
}

}  // namespace

bool ScrewSleeveBores(double M, double& D1, double& d) {
    struct Size {
        double M, D1, d;
    };
    static const Size kSizes[] = {{5, 10, 6},   {6, 11, 7},   {8, 14, 9},   {10, 18, 11},
                                  {12, 20, 14}, {16, 26, 18}, {20, 32, 22}};
    for (const Size& s : kSizes)
        if (s.M == M) {
            D1 = s.D1;
            d = s.d;
            return true;
        }
    return false;
}

double ScrewSleeveChamfer(double D) {
    if (D < 20) return 0.5;
    if (D < 55) return 0.8;
    if (D < 100) return 1;
    return 1.5;
}

// Bore d over 0..L - H, counterbore D1 over the last H; chamfers 1.
void ELC_ModelWIZET::Build(asm_model*& out) {
    const ModelParam& p = m_ModelParam;
    CString why;
    if (!BoresFit(p, p.d, p.L - p.H, p.D1, why)) return Refuse(out, "ELC_ModelWIZET", why);
    BuildTurned(
        out,
        [&] {
            BODY* sleeve = Cylinder(0, p.L, p.D / 2);
            Subtract(Cylinder(0, p.L - p.H, p.d / 2), sleeve);
            Subtract(Cylinder(p.L - p.H, p.L, p.D1 / 2), sleeve);
            ChamferAt(sleeve, 0, 1);
            ChamferAt(sleeve, p.L, 1);
            return sleeve;
        },
        [&](BODY* sleeve) { MarkSleeve(sleeve, p.L, p.D); });
}

// Bore d1 over the first L - t1, d2 over the last t1; chamfers C. The step's
// place comes back in t2.
void ELC_ModelWUSTRO::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    p.t2 = p.L - p.t1;
    CString why;
    if (!BoresFit(p, p.d1, p.t2, p.d2, why)) return Refuse(out, "ELC_ModelWUSTRO", why);
    BuildTurned(
        out,
        [&] {
            BODY* bush = Cylinder(0, p.L, p.D / 2);
            Subtract(Cylinder(0, p.t2, p.d1 / 2), bush);
            Subtract(Cylinder(p.t2, p.L, p.d2 / 2), bush);
            ChamferAt(bush, 0, p.C);
            ChamferAt(bush, p.L, p.C);
            return bush;
        },
        [&](BODY* bush) { MarkSleeve(bush, p.L, p.D); });
}

// Bore and counterbore from the screw size M (the sent D1 and d for any
// other size); with "HN" ordered, the bore d runs through.
void ELC_ModelWAFIN::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    ScrewSleeveBores(p.M, p.D1, p.d);
    const bool through = p.HN > 0;
    CString why;
    const bool fits = through ? BoresFit(p, p.d, p.L, p.d, why)
                              : BoresFit(p, p.d, p.L - p.H, p.D1, why);
    if (!fits) return Refuse(out, "ELC_ModelWAFIN", why);
    const double c = ScrewSleeveChamfer(p.D);
    BuildTurned(
        out,
        [&] {
            BODY* sleeve = Cylinder(0, p.L, p.D / 2);
            if (through) {
                Subtract(Cylinder(0, p.L, p.d / 2), sleeve);
            } else {
                Subtract(Cylinder(0, p.L - p.H, p.d / 2), sleeve);
                Subtract(Cylinder(p.L - p.H, p.L, p.D1 / 2), sleeve);
            }
            ChamferAt(sleeve, 0, c);
            ChamferAt(sleeve, p.L, c);
            return sleeve;
        },
        [&](BODY* sleeve) { MarkSleeve(sleeve, p.L, p.D); });
}
