// Series GAZE: a collar along +x, D across and 50 long, bored for its
// hexagon-socket cap screw: a bore M + 1 across from x = 0, a counterbore
// d + 1 across and t deep from the far end, both rims chamfered 0.5. The
// counterbore depth t picks the thread M (13: 6, 15: 8, 18: 10) and the
// thread the screw's head height E, head diameter A and socket B; all go back
// in the record. The screw's head (d across) sits at the bottom of the
// counterbore, its shank leaves the face x = 0 by l; its socket is a
// hexagonal prism E/2 deep ending in a point E/4 further. The screw is handed
// out first, then the collar, which carries the part number round its middle.
#include "TessalySeries.h"

#include <cmath>

#include "EntityRef.h"
#include "ShapeSteps.h"

using shape_steps::kPi;

void MOC_ModelGAZE::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    if (p.t == 13) p.M = 6;
    if (p.t == 15) p.M = 8;
    if (p.t == 18) p.M = 10;
    if (std::fabs(p.M - 6) < 0.1) p.E = 6, p.A = 10, p.B = 5;
    if (std::fabs(p.M - 8) < 0.1) p.E = 8, p.A = 13, p.B = 6;
    if (std::fabs(p.M - 10) < 0.1) p.E = 10, p.A = 16, p.B = 8;
    const double D = p.D, d = p.d, M = p.M, t = p.t, E = p.E, B = p.B, seat = 50 - t;
    MOC_Checks checks(L"GAZE");
    for (auto [key, v] : {std::pair{L"D", D}, {L"d", d}, {L"t", t}, {L"M", M}, {L"E", E}, {L"B", B}})
        checks.Positive(key, v);
    checks.NotNegative(L"l", p.l);
    CString why;
    why.Format(L"the counterbore d=%g leaves no wall in D=%g", d, D);
    checks.Require(d + 1 < D, why);
    why.Format(L"the screw M=%g does not fit under its head d=%g", M, d);
    checks.Require(M < d, why);
    why.Format(L"the counterbore t=%g does not fit in the collar (50)", t);
    checks.Require(t < 50, why);
    why.Format(L"the socket B=%g does not fit in the head d=%g", B, d);
    checks.Require(B / std::sin(kPi / 3) < d, why);
    if (!checks.Ok()) {
        Refuse(out, checks.Reason());
        return;
    }

    ENTITY_LIST bodies;
    API_BEGIN
        BODY* collar = nullptr;
        api_kvz_solid_cylinder(collar, SPAposition(0, 0, 0), SPAposition(50, 0, 0), D / 2);
        BODY* bore = nullptr;
        BODY* counterbore = nullptr;
        api_kvz_solid_cylinder(bore, SPAposition(0, 0, 0), SPAposition(seat, 0, 0), M / 2 + 0.5);
        api_kvz_solid_cylinder(counterbore, SPAposition(seat, 0, 0), SPAposition(50, 0, 0), d / 2 + 0.5);
        if (collar) api_subtract_many({bore, counterbore}, collar);
        for (double x : {0.0, 50.0}) {
            EDGE* rim = nullptr;
            api_kvz_pick_edge(collar, SPAposition(x, 0, 0), SPAvector(0, 0, 1), rim);
            if (rim) api_kvz_chamfer_edge(rim, 0.5, 0);
        }

        BODY* screw = nullptr;
        api_kvz_solid_cylinder(screw, SPAposition(seat + E, 0, 0), SPAposition(seat, 0, 0), d / 2);
        BODY* shank = nullptr;
        api_kvz_solid_cylinder(shank, SPAposition(seat, 0, 0), SPAposition(-p.l, 0, 0), M / 2);
        shape_steps::UniteInto(shank, screw);
        // The socket tool stands on z = 0 and is laid along -x into the head.
        const double corner = (B / 2) / std::sin(kPi / 3);
        BODY* socket = nullptr;
        BODY* point = nullptr;
        api_make_prism(E / 2, corner, corner, 6, socket);
        api_make_pyramid(E / 4, corner, corner, 0, 6, point);
        shape_steps::Move(socket, SPAvector(0, 0, E / 4));
        shape_steps::Move(point, SPAvector(0, 0, E / 2 + E / 8));
        shape_steps::Unite(point, socket);
        if (socket) {
            api_kvz_rotate_orig_axis(AsEntity(socket), SPAposition(0, 0, 0), SPAvector(0, 1, 0), -kPi / 2);
            shape_steps::Move(socket, SPAvector(seat + E, 0, 0));
        }
        shape_steps::Subtract(socket, screw);
        shape_steps::AddSolid(bodies, screw);

        CutAlterations(collar);
        if (IsPartNumberOn() == 1 && collar) {
            BODY* text = nullptr;
            api_kvz_engrave_cylinder(text, p.Order, D, 25, 40, D / 2, 0.1, 0.7, 0);
            CutText(text, collar);
        }
        shape_steps::AddSolid(bodies, collar);
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
