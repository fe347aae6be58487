// Headless angular pin whose ends are machined by type: flats, a tapped hole
// or a stud on top, a hexagon socket or a screw-head end below, and a collar.
#include "OstraveSeries.h"

#include <cmath>

#include "AP_PinEngraveSteps.h"
#include "ShapeSteps.h"

using namespace shape_steps;

namespace {

// Diameters (r, c) of the screw-head end and of the bore round it, by thread size.
void ScrewHeadEnd(double M, double& r, double& c) {
    struct Row {
        double M, r, c;
    };
    static const Row rows[] = {{5, 8.5, 9.5}, {6, 10, 11},  {8, 13, 14},
                               {10, 16, 17},  {12, 18, 19}, {16, 24, 25}};
    r = 7;
    c = 8;
    for (const Row& row : rows)
        if (std::fabs(M - row.M) < 1e-9) {
            r = row.r;
            c = row.c;
        }
}

}  // namespace

void CAP_ModelDURIN::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    ENTITY_LIST bodies;
    BODY* pin = nullptr;
    API_BEGIN
        const SPAposition origin(0, 0, 0);
        const bool slim = TypeContainsAfterFirst(L"S");
        const double e = slim ? (p.DC > 0 ? p.DC : p.D - 1) : p.D;  // shank diameter
        TurnedOutline outline;
        outline.Add(0, -p.L, e);

        // Shank with a ball end, flat S below the ball's centre.
        api_kvz_solid_cylinder(pin, origin, SPAposition(0, 0, -p.L), e / 2);
        Unite(Sphere(SPAposition(0, 0, -p.L), e / 2), pin);
        if (e / 2 > p.S)
            Subtract(Block(SPAposition(-e / 2, -e / 2, -p.L - p.S),
                           SPAposition(e / 2, e / 2, -p.L - e / 2 - 2)),
                     pin);

        // Collar of the full diameter at the top of a slim pin, its lower rim
        // chamfered down to the shank.
        if (slim && (p.D - e) / 2 + 0.5 < p.N) {
            BODY* collar = nullptr;
            api_kvz_solid_cylinder(collar, origin, SPAposition(0, 0, -p.N), p.D / 2);
            EDGE* rim = nullptr;
            api_kvz_pick_edge(collar, origin, SPAvector(0, p.D / 2, -p.N), rim);
            api_kvz_chamfer_edge(rim, (p.D - e) / 2, 0);
            Unite(collar, pin);
            outline.Add(0, -p.N, p.D);
        }

        EDGE* top = nullptr;
        api_kvz_pick_edge(pin, origin, SPAvector(0, 1, 0), top);
        api_kvz_chamfer_edge(top, 0.5, 0);

        // Two flats facing +-x near the lower end, and two more facing +-y on order.
        if ((TypeContainsAfterFirst(L"U") || TypeContainsAfterFirst(L"M")) && p.Type != CString(L"TIWU-MWF-908186-DOPHX")) {
            const double z1 = 10 - p.L + p.l1, z2 = 10 - p.L;
            Subtract(Block(SPAposition(p.W / 2, -p.D / 2, z1), SPAposition(p.D / 2, p.D / 2, z2)), pin);
            Subtract(Block(SPAposition(-p.W / 2, -p.D / 2, z1), SPAposition(-p.D / 2, p.D / 2, z2)),
                     pin);
            if (p.WSC > 0) {
                Subtract(Block(SPAposition(-p.D / 2, p.W / 2, z1), SPAposition(p.D / 2, p.D / 2, z2)),
                         pin);
                Subtract(Block(SPAposition(-p.D / 2, -p.W / 2, z1), SPAposition(p.D / 2, -p.D / 2, z2)),
                         pin);
            }
        }

        // Tapped hole in the top.
        if (TypeContainsAfterFirst(L"PU") || TypeContainsAfterFirst(L"PH"))
            CutTapHole(pin, origin, SPAvector(0, 0, -1), p.M, p.l,
                       p.l + 1.5 + 0.0375 * p.M + std::tan(31 * kDegree) * 0.425 * p.M);

        // Threaded stud on top: a neck and the thread diameter.
        if (TypeContainsAfterFirst(L"PM")) {
            if (p.MLC > 0) {
                if (p.D <= 10) {
                    p.E = 12;
                    p.l = 10;
                } else if (p.D <= 13) {
                    p.E = 14;
                    p.l = 12;
                } else if (p.D <= 16) {
                    p.E = 22;
                    p.l = 19;
                } else if (p.D <= 20) {
                    p.E = 27;
                    p.l = 24;
                }
            }
            BODY* neck = nullptr;
            api_kvz_solid_cylinder(neck, origin, SPAposition(0, 0, p.E - p.l), 0.4 * p.M);
            BODY* thread = nullptr;
            api_kvz_solid_cylinder(thread, SPAposition(0, 0, p.E - p.l), SPAposition(0, 0, p.E),
                                   p.M / 2);
            Unite(neck, pin);
            Unite(thread, pin);
            EDGE* edge = nullptr;
            api_kvz_pick_edge(pin, SPAposition(0, p.M / 2 + 1, p.E - p.l), SPAvector(0, -1, 0), edge);
            api_kvz_chamfer_edge(edge, 0.5, 0);
            EDGE* rim = nullptr;
            api_kvz_pick_edge(pin, SPAposition(0, 0, p.E), SPAvector(0, 1, 0), rim);
            api_kvz_chamfer_edge(rim, 0.5, 0);
        }

        // Hexagon socket in the flat end.
        if (TypeContainsAfterFirst(L"PHX"))
            CutHexHole(pin, SPAposition(0, 0, -p.L - p.S), SPAvector(0, 0, 1), p.B, p.B);

        // Screw-head end: a thread-size collar down the pin, and at the end a
        // head of diameter r in a bore of diameter c.
        if (TypeContainsAfterFirst(L"PX")) {
            BODY* collar = nullptr;
            api_kvz_solid_cylinder(collar, origin, SPAposition(0, 0, p.H + p.BL - p.S - p.L), p.M / 2);
            Unite(collar, pin);
            double r = 0, c = 0;
            ScrewHeadEnd(p.M, r, c);
            BODY* bore = nullptr;
            api_kvz_solid_cylinder(bore, SPAposition(0, 0, p.H - p.S - p.L),
                                   SPAposition(0, 0, -p.L - p.S), c / 2);
            Subtract(bore, pin);
            BODY* head = nullptr;
            api_kvz_solid_cylinder(head, SPAposition(0, 0, p.H - p.S - p.L),
                                   SPAposition(0, 0, 0.5 - p.S - p.L), r / 2);
            Unite(head, pin);
            outline.Add(0, p.H + p.BL - p.S - p.L, p.M);
            outline.Add(p.H - p.S - p.L, 0.5 - p.S - p.L, r);
        }

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;

        // Part number: along the pin; with the extra flats between the collar
        // and the flats; for the slim collar types below the collar when there
        // is room for it.
        double zc = -p.L / 2, w = 0.8 * p.L, g = p.D / 2;
        if (p.WSC > 0) {
            const double b = p.L - 10 - p.l1 - 0.5;
            if (2 * p.N < b) {
                zc = -p.N - (b - p.N) / 2;
                g = (p.D - 1) / 2;
                w = 0.8 * (b - p.N);
            } else if (p.N > b) {
                zc = -0.5 - b / 2;
                w = 0.8 * b;
            } else {
                zc = -0.5 - (p.N - 0.5) / 2;
                w = 0.8 * (p.N - 0.5);
            }
        }
        const CString& type = p.Type;
        if (type == CString(L"DOPUS") || type == CString(L"DOPHXS") || type == CString(L"DOPMS") ||
            type == CString(L"DOPXS")) {
            if (2 * p.N < p.L) {
                zc = -p.N - (p.L - p.N) / 2;
                g = (p.D - 1) / 2;
                w = 0.8 * (p.L - p.N);
            } else {
                zc = -p.N / 2;
                g = p.D / 2;
                w = 0.8 * p.N;
            }
        }
        EngraveAlongAxis(*this, pin, outline.DiameterAt(zc, p.D), w, g, zc);

        bodies.add(AsEntity(pin));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
