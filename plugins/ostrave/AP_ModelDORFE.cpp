// Bent bar: a B-by-A section swept straight down for F, then leaning by K
// degrees towards +y down to -L, with a tapped hole in the top.
#include "OstraveSeries.h"

#include <cmath>

#include "ShapeSteps.h"

using namespace shape_steps;

void CAP_ModelDORFE::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    ENTITY_LIST bodies;
    BODY* bar = nullptr;
    API_BEGIN
        const SPAposition origin(0, 0, 0);
        // The foot's shift in y over the leaning length L − F; for example K = 10, L = 60, F = 20
        // gives tan 10° · 40 ≈ 7.05.
        const double lean = std::tan(p.K * kDegree) * (p.L - p.F);
        const SPAposition kink(0, 0, -p.F), foot(0, lean, -p.L);

        // Section in the plane z = 0.
        const SPAposition corners[5] = {{-p.B / 2, -p.A / 2, 0},
                                        {p.B / 2, -p.A / 2, 0},
                                        {p.B / 2, p.A / 2, 0},
                                        {-p.B / 2, p.A / 2, 0},
                                        {-p.B / 2, -p.A / 2, 0}};
        // The wire closes by repeating the first corner (five points, four edges) and is covered
        // so that the sweep gets a face.
        BODY* section = nullptr;
        api_make_wire(5, corners, section);
        ENTITY_LIST faces;
        api_cover_wires(section, faces);

        EDGE* upper = nullptr;
        api_curve_line(origin, kink, upper);
        EDGE* lower = nullptr;
        api_curve_line(kink, foot, lower);
        sweep_options opts;
        api_sweep_with_options(AsEntity(section), AsEntity(upper), &opts, bar);
        // A copy of the section, moved down F to the kink, starts the lower sweep, so the two
        // pieces meet at z = −F and unite into one bar.
        ENTITY* second = nullptr;
        api_copy_entity_contents(AsEntity(section), second);
        Move(second, SPAvector(0, 0, -p.F));
        BODY* leaning = nullptr;
        api_sweep_with_options(AsEntity(second), AsEntity(lower), &opts, leaning);
        Unite(leaning, bar);

        auto chamfer = [&](const SPAposition& from, const SPAvector& along, double d) {
            EDGE* edge = nullptr;
            api_kvz_pick_edge(bar, from, along, edge);
            api_kvz_chamfer_edge(edge, d, 0);
        };
        auto round = [&](const SPAposition& from, const SPAvector& along, double r) {
            EDGE* edge = nullptr;
            api_kvz_pick_edge(bar, from, along, edge);
            api_kvz_round_edge(edge, r);
        };
        const SPAvector sides[4] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}};
        // Each edge is picked by a ray from the given point along the given direction; the four
        // top edges are met from the centre of the top face.
        for (const SPAvector& v : sides) chamfer(origin, v, 0.5);       // top edges
        for (double s : {1.0, -1.0}) round(kink, SPAvector(0, s, 0), 0.2);  // kink
        for (const SPAvector& v : sides) round(foot, v, 1);            // lower end
        // The vertical edges are met on both x faces: at z = −1 just under the top, and at z = −F
        // − 5, five below the kink on the leaning part.
        for (double sx : {1.0, -1.0})                                   // vertical edges
            for (double z : {-1.0, -p.F - 5})
                for (double sy : {1.0, -1.0})
                    chamfer(SPAposition(sx * p.B / 2, 0, z), SPAvector(0, sy, 0), 0.5);

        // The size 6 is written back into the record before the hole is cut; the depths passed are
        // 2M = 12 and 2M + 3 = 15.
        p.M = 6;
        CutTapHole(bar, origin, SPAvector(0, 0, -1), p.M, 2 * p.M, 2 * p.M + 3);

        // This removes all material with y between GC − A/2 and GC + A/2, over the full width and
        // height.
        if (p.GC > 0)
            Subtract(Block(SPAposition(-p.B / 2, p.GC - p.A / 2, -p.L),
                           SPAposition(p.B / 2, p.GC + p.A / 2, 0)),
                     bar);

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;

        // Part number on the -y face of the straight part, reading down it.
        p.T = 8;
        if (IsPartNumberOn() == 1) {
            BODY* text = nullptr;
            api_kvz_engrave_plate(text, p.Order, 0.8 * p.F, p.A / 2, 0.1, 0.7, 0);
            // The plate is turned a quarter turn about −x and then about +y to stand on the −y
            // face, and is then moved to the middle of the straight part.
            api_kvz_rotate_orig_axis(AsEntity(text), origin, SPAvector(-1, 0, 0), kPi / 2);
            api_kvz_rotate_orig_axis(AsEntity(text), origin, SPAvector(0, 1, 0), kPi / 2);
            Move(text, SPAvector(0, -p.A / 2, -p.F / 2));
            Subtract(text, bar);
        }

        bodies.add(AsEntity(bar));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
