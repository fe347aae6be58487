// Templates the framework's own tests read: several bodies in a known order,
// and a solid with a loose wire beside it.
#include "template_recipe.h"

// Two blocks: 10 x 20 x 5 at the origin, then 10 x 10 x 10 from x = 20.
KELVARA_TEMPLATE("Tessaly", "Sample_TwoBlocks") {
    BODY* first = nullptr;
    BODY* second = nullptr;
    must(api_solid_block(SPAposition(0, 0, 0), SPAposition(10, 20, 5), first));
    must(api_solid_block(SPAposition(20, 0, 0), SPAposition(30, 10, 10), second));
    out.add(entity(first));
    out.add(entity(second));
}

// One cylinder of diameter 10 and length 30 along z.
KELVARA_TEMPLATE("Morvath", "Sample_Pin") {
    BODY* pin = nullptr;
    must(api_solid_cylinder_cone(SPAposition(0, 0, 0), SPAposition(0, 0, 30), 5, 5, 5, nullptr, pin));
    out.add(entity(pin));
}

// A 10 x 10 x 10 block and, beside it, a loose polyline wire.
KELVARA_TEMPLATE("Halvik", "Sample_SolidAndWire") {
    BODY* block = nullptr;
    BODY* wire = nullptr;
    must(api_solid_block(SPAposition(0, 0, 0), SPAposition(10, 10, 10), block));
    const SPAposition points[3] = {SPAposition(20, 0, 0), SPAposition(30, 0, 0), SPAposition(30, 10, 0)};
    must(api_make_wire(3, points, wire));
    out.add(entity(block));
    out.add(entity(wire));
}
