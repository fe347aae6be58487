// Block assembly: a centre block between two side blocks, joined by stub pins
// and cores through the side blocks. The centre block, its hole and the pin
// ends are painted black face by face; the rest takes the record's colour.
#include "OstraveSeries.h"

#include "ShapeSteps.h"

using namespace shape_steps;

void CAP_ModelGRAUP::Build(asm_model*& out) {
    ModelParam& p = m_ModelParam;
    ENTITY_LIST bodies;
    BODY* body = nullptr;
    API_BEGIN
        const SPAposition origin(0, 0, 0);
        const double drop = p.H - p.h;  // depth below z = 0
        const double half = p.n / 2;

        // Centre block and the two side blocks, 1 apart.
        body = Block(SPAposition(1 - half, -p.f / 2, -0.9 * drop), SPAposition(half - 1, p.f / 2, p.h));
        Unite(Block(SPAposition(-half, -p.L / 2, -drop), SPAposition(-half - p.T, p.L / 2, p.S - drop)),
              body);
        Unite(Block(SPAposition(half, -p.L / 2, -drop), SPAposition(half + p.T, p.L / 2, p.S - drop)),
              body);

        // Stub pins across the gaps.
        for (double s : {-1.0, 1.0}) {
            BODY* stub = nullptr;
            api_kvz_solid_cylinder(stub, SPAposition(s * (half - 1), 0, 0), SPAposition(s * half, 0, 0),
                                   0.3 * p.f);
            Unite(stub, body);
        }

        const rgb_color black(0, 0, 0);
        auto paint = [&](const SPAposition& from, const SPAvector& along) {
            FACE* face = nullptr;
            api_kvz_pick_face(body, from, along, face);
            if (face) api_rh_set_entity_rgb(AsEntity(face), black);
        };
        // The centre block's sides, top and bottom, the stub pins and the
        // centre block's ends.
        for (const SPAvector& v : {SPAvector(0, -1, 0), SPAvector(0, 1, 0), SPAvector(0, 0, 1),
                                   SPAvector(0, 0, -1)})
            paint(origin, v);
        for (double s : {1.0, -1.0}) paint(SPAposition(s * (half - 0.5), 0, 0), SPAvector(0, 0, 1));
        for (double s : {1.0, -1.0}) paint(SPAposition(0, 0, p.h - 0.01), SPAvector(-s, 0, 0));

        // Vertical hole through the centre block, its rims chamfered, painted.
        BODY* hole = nullptr;
        api_kvz_solid_cylinder(hole, SPAposition(0, 0, p.h), SPAposition(0, 0, -drop), p.d / 2);
        Subtract(hole, body);
        for (double s : {1.0, -1.0}) {
            EDGE* rim = nullptr;
            api_kvz_pick_edge(body, SPAposition(0, p.d / 2, 0), SPAvector(0, 0, s), rim);
            api_kvz_chamfer_edge(rim, 0.5, 0);
        }
        for (double s : {1.0, -1.0}) paint(SPAposition(0, p.d / 2 + 0.01, 0), SPAvector(0, 0, s));
        paint(SPAposition(0, -p.d / 2 - 0.01, 0), SPAvector(0, p.d + 0.02, -drop));

        // Each side block: a hole along x with a core 0.2 smaller and 0.5
        // short of the outer face; the core's end is painted.
        for (double s : {-1.0, 1.0}) {
            BODY* bore = nullptr;
            api_kvz_solid_cylinder(bore, SPAposition(s * half, 0, 0), SPAposition(s * (half + p.T), 0, 0),
                                   p.d / 2);
            Subtract(bore, body);
            BODY* core = nullptr;
            api_kvz_solid_cylinder(core, SPAposition(s * half, 0, 0),
                                   SPAposition(s * (half + p.T - 0.5), 0, 0), (p.d - 0.2) / 2);
            Unite(core, body);
            paint(SPAposition(s * (half + p.T / 2), 0, 0), SPAvector(s, 0, 0));
        }

        p.OutPos[0] = p.OutPos[1] = p.OutPos[2] = 0;
        bodies.add(AsEntity(body));
    API_END
    AppendError(result, "Build");
    FinishBuild(out, bodies);
}
