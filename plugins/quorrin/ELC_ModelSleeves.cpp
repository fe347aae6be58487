// Sleeves WIZET, WUSTRO, WAFIN: along x from the start face at x = 0 to x = L,
// with a bore from the start face and a second bore on to the end face; both
// mouths chamfered.
#include "ELC_ModelSleeves.h"

#include "ELC_Checks.h"
#include "QuorrinSeries.h"
#include "ShapeSteps.h"

using namespace shape_steps;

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

// One sleeve of the table: the bore from the start face, the far bore over
// the last farLength on to the end face, and the chamfer on both mouths (a
// fixed size, else the field chamferField); where the bores change is
// reported back in stepField when there is one. A sleeve sized for a screw
// takes its bores from the screw size M (the sent D1 and d for any other
// size) and its chamfer from D; with "HN" ordered its bore d runs through.
struct SleeveRow {
    const char* className;
    double ModelParam::*bore;
    double ModelParam::*farBore;
    double ModelParam::*farLength;
    double chamfer;
    double ModelParam::*chamferField;
    double ModelParam::*stepField;
    bool screwSized;
};

namespace {

const SleeveRow kSleeves[] = {
    {"ELC_ModelWIZET", &ModelParam::d, &ModelParam::D1, &ModelParam::H, 1, nullptr, nullptr, false},
    {"ELC_ModelWUSTRO", &ModelParam::d1, &ModelParam::d2, &ModelParam::t1, 0, &ModelParam::C,
     &ModelParam::t2, false},
    {"ELC_ModelWAFIN", &ModelParam::d, &ModelParam::D1, &ModelParam::H, 0, nullptr, nullptr, true},
};

}  // namespace

void ELC_Model::BuildSleeve(asm_model*& out, const SleeveRow& row) {
    ModelParam& p = m_ModelParam;
    if (row.screwSized) ScrewSleeveBores(p.M, p.D1, p.d);
    const bool through = row.screwSized && p.HN > 0;
    const double step = through ? p.L : p.L - p.*row.farLength;
    if (row.stepField) p.*row.stepField = step;
    const double bore = p.*row.bore, farBore = through ? bore : p.*row.farBore;
    CString why;
    if (!BoresFit(p, bore, step, farBore, why)) return RefuseNamingClass(out, row.className, why);
    const double c = row.screwSized    ? ScrewSleeveChamfer(p.D)
                     : row.chamferField ? p.*row.chamferField
                                        : row.chamfer;
    BuildTurned(
        out,
        [&] {
            BODY* sleeve = Cylinder(0, p.L, p.D / 2);
            Subtract(Cylinder(0, step, bore / 2), sleeve);
            Subtract(Cylinder(step, p.L, farBore / 2), sleeve);  // none when it runs through
            ChamferAt(sleeve, 0, c);
            ChamferAt(sleeve, p.L, c);
            return sleeve;
        },
        [&](BODY* sleeve) { MarkSleeve(sleeve, p.L, p.D); });
}

void ELC_ModelWIZET::Build(asm_model*& out) { BuildSleeve(out, kSleeves[0]); }
void ELC_ModelWUSTRO::Build(asm_model*& out) { BuildSleeve(out, kSleeves[1]); }
void ELC_ModelWAFIN::Build(asm_model*& out) { BuildSleeve(out, kSleeves[2]); }
