// Locking block: a stepped block with a slanted end, counterbored bolt holes
// by width, an optional bottom chamfer and optional crossed ball-seat grooves
// on the slanted end.
#include "OstraveSeries.h"

#include <cmath>
#include <vector>

#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

// Second bolt-hole pair offset of the widest blocks.
double OuterPairOffset(double A) {
    if (A <= 160) return 57.5;
    if (A <= 170) return 62.5;
    if (A <= 180) return 65;
    if (A <= 190) return 67.5;
    return 72.5;
}

}  // namespace

void CAP_ModelBREVA::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    ENTITY_LIST bodies;
    BODY* block = nullptr;
    API_BEGIN
        const SPAposition origin(0, 0, 0);
        const double e = TypeContainsAfterFirst(L"V") ? 0.05 : TypeContainsAfterFirst(L"-KS") ? 0.5 : 0.15;  // clearance
        const double h = p.H > 0 ? p.H : 4;  // top height
        if (p.a1 > 0) p.a = p.a1;

        // Stepped block with the slanted end.
        block = Block(SPAposition(p.L - p.l1, -p.A / 2, -p.T), SPAposition(-p.l1, p.A / 2, h));
        Subtract(Block(SPAposition(p.L - p.l1, -p.A / 2, 0), SPAposition(p.l - p.l1, p.A / 2, h)),
                 block);
        BODY* slant = Block(SPAposition(-p.l1, -p.A / 2, -e), SPAposition(-p.l1 - p.L, p.A / 2, -2 * p.T));
        api_kvz_rotate_orig_axis(AsEntity(slant), SPAposition(-p.l1, 0, -e), SPAvector(0, 1, 0), -p.G * kDegree);
        Subtract(slant, block);

        // Counterbored bolt holes from the bottom, their number set by the width.
        std::vector<double> ys;
        const double pair = p.a - p.A / 2;
        if (p.A <= 27) {
            ys = {0};
        } else if (p.A <= 107) {
            if (TypeContainsAfterFirst(L"SF") && p.L == 30 && p.A < 33)
                ys = {0};
            else
                ys = {pair, -pair};
        } else if (p.A <= 150) {
            ys = {0, pair, -pair};
        } else if (p.A <= 200) {
            p.a2 = OuterPairOffset(p.A);
            const double outer = p.a2 - p.A / 2;
            ys = {0, pair, -pair, outer, -outer};
        }
        BODY* holes = nullptr;
        for (double y : ys) {
            BODY* bore = nullptr;
            api_kvz_solid_cylinder(bore, SPAposition(0, y, -p.T), SPAposition(0, y, p.t - p.T), p.d1 / 2);
            BODY* hole = nullptr;
            api_kvz_solid_cylinder(hole, SPAposition(0, y, -p.T), SPAposition(0, y, 0), p.d2 / 2);
            Unite(hole, bore);
            if (!holes)
                holes = bore;
            else
                Unite(bore, holes);
        }
        Subtract(holes, block);

        // Chamfer of the bottom edge at the far end.
        if (p.K > 0) {
            EDGE* edge = nullptr;
            api_kvz_pick_edge(block, SPAposition(0, 0, -p.T - 1), SPAvector(p.L - p.l1, 0, 1), edge);
            api_kvz_chamfer_edge(edge, std::tan(p.K * kDegree) * p.t1, p.t1);
        }

        // Two crossed ball-seat grooves of radius 1.25 on the slanted end, with a
        // ball seat at each of their ends.
        if (TypeContainsAfterFirst(L"SM") || TypeContainsAfterFirst(L"MM")) {
            const double xg = -p.l1 - 0.75;
            const SPAposition P1(xg, p.A / 2 - 3, 3 - p.T), P2(xg, p.A / 2 - 3, -3.15),
                P3(xg, 3 - p.A / 2, 3 - p.T), P4(xg, 3 - p.A / 2, -3.15);
            const double phi = std::atan((p.T - 6.15) / (p.A - 6));
            auto groove = [&](const SPAposition& from, const SPAposition& to, const SPAvector& axis) {
                EDGE* circle = nullptr;
                api_curve_ellipse(from, from + SPAvector(1.25, 0, 0), 1.0, 0, 2 * kPi, circle);
                api_kvz_rotate_orig_axis(AsEntity(circle), from, axis, kPi / 2 - phi);
                EDGE* ring[1] = {circle};
                BODY* profile = nullptr;
                api_make_ewire(1, ring, profile);
                ENTITY_LIST faces;
                api_cover_wires(profile, faces);
                ENTITY* copy = nullptr;
                api_copy_entity_contents(AsEntity(profile), copy);
                EDGE* path = nullptr;
                api_curve_line(from, to, path);
                sweep_options opts;
                BODY* swept = nullptr;
                api_sweep_with_options(AsEntity(copy), AsEntity(path), &opts, swept);
                return swept;
            };
            BODY* grooves = groove(P1, P4, SPAvector(1, 0, 0));
            Unite(groove(P2, P3, SPAvector(-1, 0, 0)), grooves);
            for (const SPAposition& c : {P1, P2, P3, P4}) Unite(Sphere(c, 1.25), grooves);
            if (grooves) {
                api_kvz_rotate_orig_axis(AsEntity(grooves), SPAposition(-p.l1, 0, -0.15), SPAvector(0, -1, 0),
                                         p.G * kDegree);
                Subtract(grooves, block);
            }
        }

        // Edge breaks: the four top edges of the tall part, found from the
        // middle of its top face.
        for (const SPAvector& v : {SPAvector(1, 0, 0), SPAvector(-1, 0, 0), SPAvector(0, 1, 0),
                                   SPAvector(0, -1, 0)}) {
            EDGE* edge = nullptr;
            api_kvz_pick_edge(block, SPAposition(p.l / 2 - p.l1, 0, h), v, edge);
            api_kvz_chamfer_edge(edge, 0.5, 0);
        }
        EDGE* edge = nullptr;
        api_kvz_pick_edge(block, origin, SPAvector(-1, 0, 0), edge);
        api_kvz_round_edge(edge, 1);
        EDGE* heel = nullptr;
        api_kvz_pick_edge(block, SPAposition(-p.d1 / 2 - 1, 0, -p.T), SPAvector(-1, 0, 0), heel);
        api_kvz_round_edge(heel, 2);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;

        // Part number on the -y side face.
        p.T = 8;
        if (IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 0.8 * (p.L - p.l1), 4, 0.1, 0.7, 0);
            api_kvz_rotate_orig_axis(AsEntity(text), origin, SPAvector(-1, 0, 0), kPi / 2);
            Move(text, SPAvector(0, -p.A / 2, -4));
            Subtract(text, block);
        }

        bodies.add(AsEntity(block));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
