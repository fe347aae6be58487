// Machining of the shafts, which lie along +x from the end face x = 0 to the
// end face x = L: the ordered alterations (relocated, two-sided and tapped
// flats, the filled standard flat, wrench flats), tapped holes and end taps.
#include <cmath>

#include "SCU_Model.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

// The flat with its tap ordered as "SCM", by the shaft diameter.
struct TappedFlat {
    double tap, length, height;
};

TappedFlat TappedFlatFor(double D) {
    if (D == 8) return {5, 14, 7.5};
    if (D == 10) return {6, 17, 9.5};
    return {8, 17, 11};
}

// The diameter and length of the stub that "SC" and "SCW" restore at x = 0.
void FlatStub(const ModelParam& p, double& c, double& n) {
    c = p.V > 0.01 ? p.V : p.D;
    n = p.B > 0 ? p.B : 2;
}

}  // namespace

void CSCU_Model::WrenchFlats(double D, double& across, double& length) {
    struct Row {
        double D, across, length;
    };
    // A 16 shaft takes the 13 spanner, between the 10 of the 12 and the 17 of
    // the 20 shaft.
    static const Row rows[] = {{8, 7, 8},     {10, 8, 8},    {12, 10, 10},
                               {16, 13, 10},  {20, 17, 10},  {25, 22, 10}};
    for (const Row& r : rows)
        if (D == r.D) {
            across = r.across;
            length = r.length;
            return;
        }
    across = 27;
    length = 15;
}

CString CSCU_Model::AlterationFault(const CString& name) const {
    const ModelParam& p = m_ModelParam;
    double c = 0, n = 0;
    FlatStub(p, c, n);
    // Without SC-B the flat has no length and only the stub and the rim's
    // chamfer are made; without H (or K) it takes the whole section over
    // SC-B, which leaves the rest of the shaft unless SC-B spans it all.
    if (name == CString(L"SC")) {
        if (p.H_alt <= 0 && p.SCB_alt >= p.L)
            return L"The flat SC with no height H would take the whole shaft over SC-B";
    } else if (name == CString(L"SCW")) {
        if (p.K_alt <= 0 && p.SCB_alt >= p.L)
            return L"The flats SCW with no width K would take the whole shaft over SCW-B";
    } else if (name == CString(L"SCM")) {
        const TappedFlat f = TappedFlatFor(p.D);
        if (f.height >= p.D || f.length >= p.L)
            return L"The tapped flat SCM does not fit this shaft diameter or length";
    } else if (name == CString(L"BHX")) {
        if (p.B <= 0 || p.B > p.L || p.D1 <= 0 || p.D1 >= p.D)
            return L"BHX fills the standard flat: it needs the flat length B and height D1";
    } else if (name == CString(L"SSC") || name == CString(L"WSC")) {
        double w = 0, e = 0;
        WrenchFlats(p.D, w, e);
        const double g = p.L - p.F - (name == CString(L"SSC") ? p.SSC : p.WSC);
        if (w >= p.D) return L"No wrench flats are made on a shaft of this diameter";
        if (g - e < 0 || g > p.L) return L"The wrench flats do not fit within the shaft";
        if (name == CString(L"WSC") && (p.X < 0 || p.X + e > p.L))
            return L"The second pair of wrench flats WSC needs its position X within the shaft";
    }
    return CString();
}

CString CSCU_Model::OrderedAlterationsFault() const {
    const ModelParam& p = m_ModelParam;
    for (int i = 0; i < p.addCount && i < ModelParam::kMaxAdd; ++i) {
        const CString why = AlterationFault(p.add[i]);
        if (!why.IsEmpty()) return why;
    }
    return CString();
}

void CSCU_Model::CutOrderedAlterations(BODY* target) {
    const ModelParam& p = m_ModelParam;
    for (int i = 0; i < p.addCount && i < ModelParam::kMaxAdd; ++i) {
        m_strAlteration = p.add[i];
        CutAlteration(target);
    }
}

outcome CSCU_Model::CutTappedHole(BODY* target, const SPAunit_vector& u, const SPAposition& q,
                                  double t, double s) {
    if (t == 0) t = 2 * s;
    const SPAvector axis(u.x(), u.y(), u.z());
    const double core = 0.425 * s;
    API_BEGIN
        const SPAposition q1 = q + (t + 3) * axis;
        BODY* bore = nullptr;
        BODY* point = nullptr;
        api_kvz_solid_cylinder(bore, q, q1, core);
        api_kvz_solid_cone(point, q1, q1 + core * std::tan(31 * kDegree) * axis, core, 0);
        Unite(point, bore);
        Subtract(bore, target);

        const SPAposition q2 = q + t * axis;
        BODY* thread = nullptr;
        BODY* bottom = nullptr;
        api_kvz_solid_cylinder(thread, q, q2, s / 2);
        api_kvz_solid_cone(bottom, q2, q2 + (s / 2) * std::tan(45 * kDegree) * axis, s / 2, 0);
        Unite(bottom, thread);
        Subtract(thread, target);
    API_END
    return result;
}

void CSCU_Model::CutEndTap(BODY* target, double m, bool farEnd) {
    if (!target || m <= 0) return;
    BODY* tool = nullptr;
    BODY* point = nullptr;
    const double core = 0.425 * m;
    if (!farEnd) {
        api_kvz_solid_step_cylinder(tool, SPAposition(0, 0, 0), 2 * m, m / 2, m / 2, core);
        api_kvz_solid_cone(point, SPAposition(2.5 * m, 0, 0), SPAposition(2.75 * m, 0, 0), core,
                           0);
    } else {
        const double L = m_ModelParam.L;
        api_kvz_solid_step_cylinder(tool, SPAposition(L - 2.5 * m, 0, 0), m / 2, core, 2 * m,
                                    m / 2);
        api_kvz_solid_cone(point, SPAposition(L - 2.5 * m, 0, 0),
                           SPAposition(L - 2.75 * m, 0, 0), core, 0);
    }
    Unite(point, tool);
    Subtract(tool, target);
}

outcome CSCU_Model::CutAlteration(BODY* target) {
    const ModelParam& p = m_ModelParam;
    const CString& name = m_strAlteration;
    const double D = p.D;
    double c = 0, n = 0;
    FlatStub(p, c, n);
    API_BEGIN
        if (!target) {
            // Nothing to cut into.
        } else if (name == CString(L"SC")) {
            // A flat H above the underside, SC-B long from the end face x = 0,
            // on a stub of diameter c restored over the standard flat.
            BODY* stub = nullptr;
            api_kvz_solid_cylinder(stub, SPAposition(0, 0, 0), SPAposition(n, 0, 0), c / 2);
            Unite(stub, target);
            Subtract(Block(SPAposition(0, -100, p.H_alt - c / 2), SPAposition(p.SCB_alt, 100, 500)),
                     target);
            ChamferByRay(target, SPAposition(p.SCB_alt, 0, 0), SPAvector(-p.SCB_alt, -c / 2, 0),
                         p.C, 0);
        } else if (name == CString(L"SCW")) {
            // Two parallel flats K apart, SCW-B long.
            BODY* stub = nullptr;
            api_kvz_solid_cylinder(stub, SPAposition(0, 0, 0), SPAposition(n, 0, 0), c / 2);
            Unite(stub, target);
            ChamferByRay(target, SPAposition(p.SCB_alt, 0, 0), SPAvector(-p.SCB_alt, c / 2, 0),
                         p.C, 0);
            Subtract(Block(SPAposition(0, -100, p.K_alt / 2), SPAposition(p.SCB_alt, 100, 500)),
                     target);
            Subtract(Block(SPAposition(0, -100, -500), SPAposition(p.SCB_alt, 100, -p.K_alt / 2)),
                     target);
        } else if (name == CString(L"SCM")) {
            // A flat with a small tap in the end face x = 0.
            const TappedFlat f = TappedFlatFor(D);
            BODY* stub = nullptr;
            api_kvz_solid_cylinder(stub, SPAposition(0, 0, 0), SPAposition(f.length, 0, 0), D / 2);
            Unite(stub, target);
            Subtract(Block(SPAposition(0, -D / 2, f.height - D / 2),
                           SPAposition(f.length, D / 2, D / 2)),
                     target);
            CutTappedHole(target, SPAunit_vector(1, 0, 0), SPAposition(0, 0, 0), 1.5 * f.tap,
                          f.tap);
        } else if (name == CString(L"BHX")) {
            // The standard flat filled again: the part of a B long stub above
            // the flat height D1 goes back on.
            BODY* stub = nullptr;
            api_kvz_solid_cylinder(stub, SPAposition(0, 0, 0), SPAposition(p.B, 0, 0), D / 2);
            Subtract(Block(SPAposition(0, -D / 2, -D / 2), SPAposition(p.B, D / 2, p.D1 - D / 2)),
                     stub);
            Unite(stub, target);
        } else if (name == CString(L"SSC") || name == CString(L"WSC")) {
            // Wrench flats w apart over e, ending SSC (or WSC) before the end
            // form; WSC adds a second pair from X on.
            double w = 0, e = 0;
            WrenchFlats(D, w, e);
            const double g = p.L - p.F - (name == CString(L"SSC") ? p.SSC : p.WSC);
            const double starts[2] = {g - e, p.X};
            const int pairs = name == CString(L"SSC") ? 1 : 2;
            for (int i = 0; i < pairs; ++i) {
                const double x0 = starts[i], x1 = starts[i] + e;
                Subtract(Block(SPAposition(x0, -D / 2, -D / 2), SPAposition(x1, -w / 2, D / 2)),
                         target);
                Subtract(Block(SPAposition(x0, w / 2, -D / 2), SPAposition(x1, D / 2, D / 2)),
                         target);
            }
        }
        // Any other name ("PMC" among them) cuts nothing here.
    API_END
    return result;
}
