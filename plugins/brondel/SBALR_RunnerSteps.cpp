// Runner grooves cut into the tip face: trapezoidal, half-round and U-shaped
// sections along the runs of the ordered layouts. Every run lies in the tip
// plane and ends 50 from the axis, beyond any bushing rim.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "SBALR_Model.h"
#include "SBALR_ProfileSteps.h"
#include "ShapeSteps.h"

using namespace sbalr;
using shape_steps::kPi;
using shape_steps::Rad;

namespace {

// How far the sections reach above the tip plane, so that no cut leaves a
// sliver of the tip face.
constexpr double kAbove = 1.0;

struct Run {
    bool alongX;
    double from, to;  // along the run's axis
};

// Layouts in the order H, I, X, T, J, L, P.
const std::vector<Run> kLayoutRuns[7] = {
    {{true, -50, 50}},                        // H
    {{false, -50, 50}},                       // I
    {{true, -50, 50}, {false, -50, 50}},      // X
    {{true, -50, 50}, {false, 50, 0}},        // T
    {{true, 50, 0}, {false, -50, 50}},        // J
    {{false, 50, 0}},                         // L
    {{true, 50, 0}},                          // P
};

// The mirrored layouts in the order K, E, U, C.
const std::vector<Run> kMirroredRuns[4] = {
    {{true, -50, 50}, {false, -50, 0}},       // K, of T
    {{true, -50, 0}, {false, -50, 50}},       // E, of J
    {{false, -50, 0}},                        // U, of L
    {{true, -50, 0}},                         // C, of P
};

// The runs of the ordered layouts of a table.
std::vector<Run> OrderedRuns(const std::vector<Run>* table, const double* layouts, int count) {
    std::vector<Run> runs;
    for (int i = 0; i < count; ++i)
        if (layouts[i] > 0) runs.insert(runs.end(), table[i].begin(), table[i].end());
    return runs;
}

// Arc from a through the point m to b, as a free edge.
EDGE* Arc(const SPAposition& a, const SPAposition& m, const SPAposition& b) {
    EDGE* e = nullptr;
    api_curve_arc_3pt(a, m, b, false, e);
    return e;
}
EDGE* Line(const SPAposition& a, const SPAposition& b) {
    EDGE* e = nullptr;
    api_curve_line(a, b, e);
    return e;
}

// Covers a closed chain of edges; null when any is missing or the kernel refuses.
BODY* SheetOf(std::vector<EDGE*> edges, outcome* failure = nullptr) {
    for (EDGE* e : edges)
        if (!e) return nullptr;
    BODY* wire = nullptr;
    outcome o = api_make_ewire(static_cast<int>(edges.size()), edges.data(), wire);
    if (failure) *failure = o;
    if (!o.ok() || !wire) return nullptr;
    ENTITY_LIST faces;
    if (!api_cover_wires(wire, faces).ok() || faces.count() == 0) {
        api_del_entity(AsEntity(wire));
        return nullptr;
    }
    return wire;
}

// The y-run copy of an x-run section (plane x = 0) turned a quarter turn about z.
BODY* TurnedCopy(BODY* section) {
    ENTITY* copy = nullptr;
    if (!section || !api_copy_entity(AsEntity(section), copy).ok()) return nullptr;
    api_transform_entity(copy, rotate_transf(kPi / 2, SPAvector(0, 0, 1)));
    return AsBody(copy);
}

}  // namespace

void CSBALR_Model::MakeRunnerProfileW(double W, double t2, double GC, double h_f, double L,
                                      BODY*& xRun, BODY*& yRun) {
    xRun = yRun = nullptr;
    const double z_t = h_f + L, g = Rad(GC), r = 0.5;
    const double bottom = W / 2 - std::tan(g) * t2;  // half width at the bottom
    if (W <= 0 || t2 <= 0 || bottom <= 0) return;
    // Half plane y >= 0, mirrored for the other side: the wall from the top
    // corner down to the bottom corner c, the round of r tangent to wall and
    // bottom (interior angle 90 + GC at c).
    const double half = (kPi / 2 + g) / 2;
    const double k = r / std::tan(half);  // from c to the tangent points
    const double topY = W / 2 + std::tan(g) * kAbove;
    const SPAvector up(0, std::sin(g), std::cos(g));  // along the wall, upwards
    const SPAvector in(0, -1, 0);                     // along the bottom, inwards
    const SPAposition c(0, bottom, z_t - t2);
    API_BEGIN
        std::vector<EDGE*> edges;
        const SPAposition topR(0, topY, z_t + kAbove), topL(0, -topY, z_t + kAbove);
        if (k < bottom) {
            const SPAvector bis = SPAunit_vector(up + in);
            const SPAposition wallEnd = c + k * up, bottomEnd = c + k * in;
            const SPAposition mid = c + (r / std::sin(half) - r) * bis;
            auto mirror = [](const SPAposition& p) { return SPAposition(p.x(), -p.y(), p.z()); };
            edges = {Line(topL, topR),
                     Line(topR, wallEnd),
                     Arc(wallEnd, mid, bottomEnd),
                     Line(bottomEnd, mirror(bottomEnd)),
                     Arc(mirror(bottomEnd), mirror(mid), mirror(wallEnd)),
                     Line(mirror(wallEnd), topL)};
        } else {
            // Too narrow for the rounds: a plain trapezoid.
            edges = {Line(topL, topR), Line(topR, c),
                     Line(c, SPAposition(0, -bottom, z_t - t2)),
                     Line(SPAposition(0, -bottom, z_t - t2), topL)};
        }
        xRun = SheetOf(edges);
        if (!xRun) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        yRun = TurnedCopy(xRun);
        if (!yRun) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
    API_END
    AppendError(result, "MakeRunnerProfileW");
    if (!result.ok()) xRun = yRun = nullptr;
}

namespace {

// Sweeps the section standing across each run along it and subtracts them all.
void SweepRuns(CSBALR_Model& m, const std::vector<Run>& runs, BODY* xRun, BODY* yRun,
               BODY* body) {
    if (!body || !xRun || !yRun) return;
    std::vector<BODY*> tools;
    for (const Run& run : runs) {
        BODY* section = run.alongX ? xRun : yRun;
        ENTITY* copy = nullptr;
        if (!api_copy_entity(AsEntity(section), copy).ok()) continue;
        const SPAvector axis = run.alongX ? SPAvector(1, 0, 0) : SPAvector(0, 1, 0);
        api_transform_entity(copy, translate_transf(run.from * axis));
        BODY* swept = SweepSheet(AsBody(copy), (run.to - run.from) * axis);
        api_del_entity(copy);
        if (swept)
            tools.push_back(swept);
        else
            m.AppendError(outcome(KERR_SWEEP, find_err_mess(KERR_SWEEP)), "CutRuns");
    }
    if (tools.empty()) return;
    API_BEGIN
        check_outcome(api_subtract_many(tools, body));
    API_END
    m.AppendError(result, "CutRuns");
}

// A rod of radius R2 on each run's line in the tip plane, subtracted.
void RodRuns(CSBALR_Model& m, const std::vector<Run>& runs, double R2, double z_t, BODY* body) {
    if (!body || R2 <= 0) return;
    std::vector<BODY*> tools;
    for (const Run& run : runs) {
        const SPAvector axis = run.alongX ? SPAvector(1, 0, 0) : SPAvector(0, 1, 0);
        BODY* rod = nullptr;
        m.api_kvz_solid_cylinder(rod, SPAposition(0, 0, z_t) + run.from * axis,
                                 SPAposition(0, 0, z_t) + run.to * axis, R2);
        if (rod) tools.push_back(rod);
    }
    if (tools.empty()) return;
    API_BEGIN
        check_outcome(api_subtract_many(tools, body));
    API_END
    m.AppendError(result, "CutRunnersR");
}

}  // namespace

void CSBALR_Model::CutRuns(const double layouts[7], BODY* xRun, BODY* yRun, BODY* body) {
    SweepRuns(*this, OrderedRuns(kLayoutRuns, layouts, 7), xRun, yRun, body);
}

void CSBALR_Model::CutMirroredRuns(double K, double E, double U, double C, BODY* xRun,
                                   BODY* yRun, BODY* body) {
    const double layouts[4] = {K, E, U, C};
    SweepRuns(*this, OrderedRuns(kMirroredRuns, layouts, 4), xRun, yRun, body);
}

void CSBALR_Model::CutMirroredRunsR(double K, double E, double U, double C, double R2, double L,
                                    double h_f, BODY* body) {
    const double layouts[4] = {K, E, U, C};
    RodRuns(*this, OrderedRuns(kMirroredRuns, layouts, 4), R2, h_f + L, body);
}

void CSBALR_Model::CutRunnersW(double H, double I, double X, double T, double J, double Lr,
                               double P, double L, double h_f, BODY* xRun, BODY* yRun,
                               BODY* body) {
    const double layouts[7] = {H, I, X, T, J, Lr, P};
    (void)L;
    (void)h_f;  // the sections already sit on the tip plane
    CutRuns(layouts, xRun, yRun, body);
}

void CSBALR_Model::CutRunnersR(double H, double I, double X, double T, double J, double Lr,
                               double P, double R2, double L, double h_f, BODY* body) {
    const double layouts[7] = {H, I, X, T, J, Lr, P};
    RodRuns(*this, OrderedRuns(kLayoutRuns, layouts, 7), R2, h_f + L, body);
}

void CSBALR_Model::MakeRunnerProfileQ(double Qh, double L, double h_f, BODY*& yRun,
                                      BODY*& xRun) {
    yRun = xRun = nullptr;
    if (Qh <= 0) return;
    // Drawn in the xy plane about the arc's centre, then moved so that the top
    // (the height of the arc's top) lies on the tip plane, and stood upright.
    const double z_t = h_f + L, a = Rad(5);
    const SPAposition right(Qh * std::cos(a), -Qh * std::sin(a), 0);
    const SPAposition left(-right.x(), right.y(), 0);
    const double rise = Qh + kAbove - right.y();  // wall from the arc up past the top
    const SPAposition topR(right.x() + std::tan(a) * rise, Qh + kAbove, 0);
    const SPAposition topL(-topR.x(), topR.y(), 0);
    outcome arcFailure, wireFailure;
    API_BEGIN
        EDGE* arc = nullptr;
        const SPAunit_vector normal(0, 0, 1);
        arcFailure = api_curve_arc_center_edge(SPAposition(0, 0, 0), left, right, &normal, arc);
        BODY* section = SheetOf({Line(topL, left), arc, Line(right, topR), Line(topR, topL)},
                                &wireFailure);
        if (!section) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
        // Top of the arc (y = Qh) to the tip plane, then y up to z.
        check_outcome(api_transform_entity(
            AsEntity(section), translate_transf(SPAvector(0, -Qh, 0)) *
                                   rotate_transf(kPi / 2, SPAvector(1, 0, 0)) *
                                   translate_transf(SPAvector(0, 0, z_t))));
        yRun = section;
        xRun = TurnedCopy(section);
        if (!xRun) check_outcome(outcome(KERR_GEOMETRY, find_err_mess(KERR_GEOMETRY)));
    API_END
    AppendError(arcFailure, "api_curve_arc_center_edge");
    AppendError(wireFailure, "api_make_ewire!");
    if (!result.ok()) yRun = xRun = nullptr;
}

void CSBALR_Model::CutRunnersQ(double I, double H, double X, double T, double J, double Lr,
                               double P, BODY* yRun, BODY* xRun, double L, double h_f,
                               BODY* body) {
    const double layouts[7] = {H, I, X, T, J, Lr, P};
    (void)L;
    (void)h_f;  // the sections already sit on the tip plane
    CutRuns(layouts, xRun, yRun, body);
}

void CSBALR_Model::CutOrderedRunners(double h_f, double L, bool mirrored, BODY* body) {
    const ModelParam& p = m_ModelParam;
    auto any = [](std::initializer_list<double> fields) {
        for (double f : fields)
            if (f > 0) return true;
        return false;
    };
    const double noMirror = -1;
    const double AKW = mirrored ? p.AKW : noMirror, AEW = mirrored ? p.AEW : noMirror;
    const double AUW = mirrored ? p.AUW : noMirror, ACW = mirrored ? p.ACW : noMirror;
    const double CKQ = mirrored ? p.CKQ : noMirror, CEQ = mirrored ? p.CEQ : noMirror;
    const double CUQ = mirrored ? p.CUQ : noMirror, CCQ = mirrored ? p.CCQ : noMirror;
    if (any({p.AHW, p.AIW, p.AXW, p.ATW, p.AJW, p.ALW, p.APW, AKW, AEW, AUW, ACW})) {
        BODY *xRun = nullptr, *yRun = nullptr;
        MakeRunnerProfileW(p.W, p.t2, p.GC, h_f, L, xRun, yRun);
        CutRunnersW(p.AHW, p.AIW, p.AXW, p.ATW, p.AJW, p.ALW, p.APW, L, h_f, xRun, yRun, body);
        CutMirroredRuns(AKW, AEW, AUW, ACW, xRun, yRun, body);
        if (xRun) api_del_entity(AsEntity(xRun));
        if (yRun) api_del_entity(AsEntity(yRun));
    }
    CutRunnersR(p.BHR, p.BIR, p.BXR, p.BTR, p.BJR, p.BLR, p.BPR, p.R2, L, h_f, body);
    if (mirrored) CutMirroredRunsR(p.BKR, p.BER, p.BUR, p.BCR, p.R2, L, h_f, body);
    if (any({p.CIQ, p.CHQ, p.CXQ, p.CTQ, p.CJQ, p.CLQ, p.CPQ, CKQ, CEQ, CUQ, CCQ})) {
        BODY *yRun = nullptr, *xRun = nullptr;
        MakeRunnerProfileQ(p.Qh, L, h_f, yRun, xRun);
        CutRunnersQ(p.CIQ, p.CHQ, p.CXQ, p.CTQ, p.CJQ, p.CLQ, p.CPQ, yRun, xRun, L, h_f, body);
        CutMirroredRuns(CKQ, CEQ, CUQ, CCQ, xRun, yRun, body);
        if (xRun) api_del_entity(AsEntity(xRun));
        if (yRun) api_del_entity(AsEntity(yRun));
    }
}
