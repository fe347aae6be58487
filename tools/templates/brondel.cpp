// Templates of the sprue-bushing plug-in: the hot-runner parts it hands out
// as they are drawn, trimmed and marked by its builder.
//
// Cv_INY-EI1..4: a hot-runner nozzle in four bodies along the z axis: the
//   locating ring above z = 6 (as high as 10 + the file's number), the heater
//   sleeve, the thermocouple, and the nozzle body: a Ø50 flange on
//   0 <= z <= 6, where the part number goes round it at z = 3, on a Ø20 stem
//   reaching 20 below the longest L of the file's band (47, 70, 90, 130), so
//   that the builder trims it to the ordered length.
// Cv_INI-SIK1..4, Cv_INW-SIK: a nozzle sprue bushing: a head Ø20 on
//   0 <= z <= 8 + the file's number (INW-SIK: 8) over a Ø12 stem down to the
//   longest L of the band (30, 50, 70, 100; INW-SIK 100), which carries the
//   part number half way down; and its tip insert under it.
// Cv_INF-FZ: a manifold: a block round the axis and a Ø8 runner bar along x
//   at z = 20 to x = 100, whose part number stands at x = 85; the drop nozzle
//   under the bar's end.
// Cv_R-KZ2: a runner plug: a 20 x 10 x 10 block whose face y = -5 carries the
//   part number about z = 2.3, and its pin on top.
// Cv_INY-EI-3BODY: the first three bodies of Cv_INY-EI1 alone, a file short
//   of the nozzle body.
#include "template_recipe.h"

namespace {

BODY* Cylinder(const SPAposition& a, const SPAposition& b, double r) {
    BODY* body = nullptr;
    must(api_solid_cylinder_cone(a, b, r, r, r, nullptr, body));
    return body;
}
BODY* OnZ(double r, double z0, double z1) { return Cylinder(SPAposition(0, 0, z0), SPAposition(0, 0, z1), r); }
BODY* Tube(double rIn, double rOut, double z0, double z1) {
    BODY* tube = OnZ(rOut, z0, z1);
    must(api_subtract(OnZ(rIn, z0 - 1, z1 + 1), tube));
    return tube;
}

void NozzleParts(ENTITY_LIST& out, int number) {
    out.add(entity(Tube(8, 30, 6, 16 + number)));                          // locating ring
    out.add(entity(Tube(11, 14, -40, -5)));                                // heater sleeve
    out.add(entity(Cylinder(SPAposition(18, 0, -30), SPAposition(18, 0, -1), 2)));  // thermocouple
}

void HotRunnerNozzle(ENTITY_LIST& out, int number, double longestL) {
    NozzleParts(out, number);
    BODY* body = OnZ(25, 0, 6);
    must(api_unite(OnZ(10, -longestL - 20, 0.5), body));
    must(api_subtract(OnZ(2, -longestL - 21, 7), body));
    out.add(entity(body));
}

void NozzleBushing(ENTITY_LIST& out, double head, double longestL) {
    BODY* body = OnZ(10, 0, head);
    must(api_unite(OnZ(6, -longestL, 0.5), body));
    must(api_subtract(OnZ(1.5, -longestL - 1, head + 1), body));
    out.add(entity(body));
    BODY* tip = nullptr;
    must(api_solid_cylinder_cone(SPAposition(0, 0, -longestL - 8), SPAposition(0, 0, -longestL - 1), 2, 2, 5,
                                 nullptr, tip));
    out.add(entity(tip));
}

}  // namespace

KELVARA_TEMPLATE("Brondel", "Cv_INY-EI1") { HotRunnerNozzle(out, 1, 47); }
KELVARA_TEMPLATE("Brondel", "Cv_INY-EI2") { HotRunnerNozzle(out, 2, 70); }
KELVARA_TEMPLATE("Brondel", "Cv_INY-EI3") { HotRunnerNozzle(out, 3, 90); }
KELVARA_TEMPLATE("Brondel", "Cv_INY-EI4") { HotRunnerNozzle(out, 4, 130); }
KELVARA_TEMPLATE("Brondel", "Cv_INY-EI-3BODY") { NozzleParts(out, 1); }

KELVARA_TEMPLATE("Brondel", "Cv_INI-SIK1") { NozzleBushing(out, 9, 30); }
KELVARA_TEMPLATE("Brondel", "Cv_INI-SIK2") { NozzleBushing(out, 10, 50); }
KELVARA_TEMPLATE("Brondel", "Cv_INI-SIK3") { NozzleBushing(out, 11, 70); }
KELVARA_TEMPLATE("Brondel", "Cv_INI-SIK4") { NozzleBushing(out, 12, 100); }
KELVARA_TEMPLATE("Brondel", "Cv_INW-SIK") { NozzleBushing(out, 8, 100); }

KELVARA_TEMPLATE("Brondel", "Cv_INF-FZ") {
    BODY* manifold = nullptr;
    must(api_solid_block(SPAposition(-10, -10, 0), SPAposition(10, 10, 30), manifold));
    must(api_unite(Cylinder(SPAposition(9, 0, 20), SPAposition(100, 0, 20), 4), manifold));
    out.add(entity(manifold));
    out.add(entity(Cylinder(SPAposition(100, 0, -20), SPAposition(100, 0, 10), 5)));
}

KELVARA_TEMPLATE("Brondel", "Cv_R-KZ2") {
    BODY* plug = nullptr;
    must(api_solid_block(SPAposition(-10, -5, 0), SPAposition(10, 5, 10), plug));
    out.add(entity(plug));
    out.add(entity(OnZ(3, 10, 20)));
}
