// Sample templates of the stretched template assembly GVELTTK, drawn at the
// short stroke of their name. Each is one connected solid (the build unites
// the file into one body) with its stroke along +z (NI: along +y, the axis
// its build turns onto z), a constant section across the planes its build
// lengthens it at, and the ports the build refills and re-cuts where it
// expects them. The sizes are the catalog rows' (catalog/tessaly.tsv).
#include "template_recipe.h"

namespace {

BODY* Block(double x1, double y1, double z1, double x2, double y2, double z2) {
    BODY* b = nullptr;
    must(api_solid_block(SPAposition(x1, y1, z1), SPAposition(x2, y2, z2), b));
    return b;
}

BODY* Cone(const SPAposition& p1, const SPAposition& p2, double r1, double r2) {
    BODY* b = nullptr;
    must(api_solid_cylinder_cone(p1, p2, r1, r1, r2, nullptr, b));
    return b;
}
BODY* Cylinder(const SPAposition& p1, const SPAposition& p2, double d) { return Cone(p1, p2, d / 2, d / 2); }

// Cylinder body A x B across (x, y), from z = 0 to `top`, a bolt hole 9
// across through y at z = 10 and the piston rod 16 across standing 20 above
// `top`. The section stays the block's from z = 15 up to the port.
BODY* VelBody(double A, double B, double top) {
    BODY* body = Block(-A / 2, -B / 2, 0, A / 2, B / 2, top);
    must(api_subtract(Cylinder(SPAposition(0, -B / 2, 10), SPAposition(0, B / 2, 10), 9), body));
    must(api_unite(Cylinder(SPAposition(0, 0, top), SPAposition(0, 0, top + 20), 16), body));
    return body;
}

// The port of the PAR series on the face x = A/2 at the height z: 0.5 deep
// 10 across, a cone from 8 to 6 across 3 deep, a bore 5 across 8 deep.
void CutParPort(BODY* body, double A, double z) {
    const double x0 = A / 2, x1 = x0 - 0.5, x2 = x1 - 3, x3 = x2 - 8;
    must(api_subtract(Cylinder(SPAposition(x0, 0, z), SPAposition(x1, 0, z), 10), body));
    must(api_subtract(Cone(SPAposition(x1, 0, z), SPAposition(x2, 0, z), 4, 3), body));
    must(api_subtract(Cylinder(SPAposition(x2, 0, z), SPAposition(x3, 0, z), 5), body));
}

// The NU housing: 50 x 50 from z = 0 to 65, a bolt hole 11 across through x
// at z = 15 and a port 8 across, 12 deep, on the face x = 25 at z = 55.
BODY* NuHousing() {
    BODY* body = Block(-25, -25, 0, 25, 25, 65);
    must(api_subtract(Cylinder(SPAposition(-25, 0, 15), SPAposition(25, 0, 15), 11), body));
    must(api_subtract(Cylinder(SPAposition(25, 0, 55), SPAposition(13, 0, 55), 8), body));
    return body;
}

// The NU rod end: 30 across from z = -40 (the length C) up into the housing.
void NuRodEnd(ENTITY_LIST& out) { out.add(entity(Cylinder(SPAposition(0, 0, -40), SPAposition(0, 0, 1), 30))); }

}  // namespace

// G-VELT-TK, size 40, at the stroke 5: the port 8 across, 12 deep, on the
// face x = 20 at z = L + 5 - RB = 55, just above the stretch plane.
KELVARA_TEMPLATE("Tessaly", "VELT40ST50-F") {
    BODY* body = VelBody(40, 30, 65);
    must(api_subtract(Cylinder(SPAposition(20, 0, 55), SPAposition(8, 0, 55), 8), body));
    out.add(entity(body));
}

// G-VELPAR1 with DDD 80, at the stroke 25: the port at z = L + 25 - RB = 75,
// refilled and cut again at the ordered stroke.
KELVARA_TEMPLATE("Tessaly", "VPAR80ST250-F") {
    BODY* body = VelBody(40, 30, 85);
    CutParPort(body, 40, 75);
    out.add(entity(body));
}

// G-VELTR-TK, size 40: as G-VELT-TK with the rod drawn 150 (the nominal
// length) below z = 0, shortened by the build to the ordered length C.
KELVARA_TEMPLATE("Tessaly", "VELTR40-IN-ST5-C1500-F-N") {
    BODY* body = VelBody(40, 30, 65);
    must(api_subtract(Cylinder(SPAposition(20, 0, 55), SPAposition(8, 0, 55), 8), body));
    must(api_unite(Cylinder(SPAposition(0, 0, -150), SPAposition(0, 0, 0.5), 16), body));
    out.add(entity(body));
}

// G-VELD-PW, size 40: a foot 20 deep below z = 0 and the mounting hole on
// the face y = 15 at x = -RC = -10, z = RF = 10 (cone 8 to 6 across 3 deep,
// bore 5 across 11 deep), below both stretch planes (z = 48.4 for y >= 0,
// 30.3 for y <= 0).
KELVARA_TEMPLATE("Tessaly", "VELD40ST50-F") {
    BODY* body = Block(-20, -15, -20, 20, 15, 65);
    must(api_subtract(Cone(SPAposition(-10, 15, 10), SPAposition(-10, 12, 10), 4, 3), body));
    must(api_subtract(Cylinder(SPAposition(-10, 15, 10), SPAposition(-10, 4, 10), 5), body));
    out.add(entity(body));
}

// G-TARV, size 16: 30 x 30 about the y axis from y = 0 to 120, stretched at
// y = HA + G + (L + 5)/2 + 13 = 65.5.
KELVARA_TEMPLATE("Tessaly", "G-TARV16-ST5-L60N-FB") { out.add(entity(Block(-15, 0, -15, 15, 120, 15))); }

// G-TARVU, size 16: the same housing with its rod 12 across (MMM) running
// through it along y and standing the nominal length 150 out of both ends;
// the build turns it onto z and moves one rod end by 150 - C.
KELVARA_TEMPLATE("Tessaly", "G-TARVU16-ST5-C150-L60N-FB") {
    BODY* body = Block(-15, 0, -15, 15, 120, 15);
    must(api_unite(Cylinder(SPAposition(0, -150, 0), SPAposition(0, 270, 0), 12), body));
    out.add(entity(body));
}

// G-TARVR, size 16: the G-TARVU housing and rod drawn along z; the build's
// two three-quarter turns at load (about x, then y) bring it onto y.
KELVARA_TEMPLATE("Tessaly", "G-TARVR16-ST5-C150-L6-N-FB") {
    BODY* body = Block(-15, -15, 0, 15, 15, 120);
    must(api_unite(Cylinder(SPAposition(0, 0, -150), SPAposition(0, 0, 270), 12), body));
    out.add(entity(body));
}

// G-VELPAR8 with DDD below 33, at the stroke 5: stretched at z = 59.9 - J.
KELVARA_TEMPLATE("Tessaly", "VPAR8-32ST50-F") { out.add(entity(VelBody(40, 30, 65))); }

// G-VELTUQV-TK, size 40, at the stroke 15: the port at z = L + 15 - RB = 65,
// the rod drawn 150 below z = 0.
KELVARA_TEMPLATE("Tessaly", "VTUQ40ST15-C1500-F-N") {
    BODY* body = VelBody(40, 30, 75);
    must(api_subtract(Cylinder(SPAposition(20, 0, 65), SPAposition(8, 0, 65), 8), body));
    must(api_unite(Cylinder(SPAposition(0, 0, -150), SPAposition(0, 0, 0.5), 16), body));
    out.add(entity(body));
}

// G-VELPARR1 with DDD 80: G-VELPAR1's template with the rod drawn 150 below
// z = 0.
KELVARA_TEMPLATE("Tessaly", "VPARR80ST25-C150-NABC") {
    BODY* body = VelBody(40, 30, 85);
    CutParPort(body, 40, 75);
    must(api_unite(Cylinder(SPAposition(0, 0, -150), SPAposition(0, 0, 0.5), 16), body));
    out.add(entity(body));
}

// F-NU-EX70: the housing 15 (TC) longer for the mount, its port at z = 70.
KELVARA_TEMPLATE("Tessaly", "F-NUJ-EX70-50-5-FA") {
    BODY* body = Block(-25, -25, 0, 25, 25, 80);
    must(api_subtract(Cylinder(SPAposition(25, 0, 70), SPAposition(13, 0, 70), 8), body));
    out.add(entity(body));
}
KELVARA_TEMPLATE("Tessaly", "F-NU-EX70-50-5-FA") {
    BODY* body = Block(-25, -25, 0, 25, 25, 80);
    must(api_subtract(Cylinder(SPAposition(25, 0, 70), SPAposition(13, 0, 70), 8), body));
    out.add(entity(body));
}

// The further VEL and PAR/POS sets: the plain body drawn at the stroke of
// the name, the shortened ones with their rod drawn the nominal length below
// z = 0.
static void VelWithRodBelow(ENTITY_LIST& out, double top, double nominal) {
    BODY* body = VelBody(40, 30, top);
    must(api_unite(Cylinder(SPAposition(0, 0, -nominal), SPAposition(0, 0, 0.5), 16), body));
    out.add(entity(body));
}
KELVARA_TEMPLATE("Tessaly", "VTRQ40ST5-C1500-NAB") { VelWithRodBelow(out, 65, 150); }
KELVARA_TEMPLATE("Tessaly", "VTRQ25ST5-C1200-NAB") { VelWithRodBelow(out, 65, 120); }
KELVARA_TEMPLATE("Tessaly", "VPR8-40ST10-C150-NABC") { VelWithRodBelow(out, 70, 150); }
KELVARA_TEMPLATE("Tessaly", "VPSR8-40ST15-C150-NABC") { VelWithRodBelow(out, 75, 150); }
KELVARA_TEMPLATE("Tessaly", "VPOS8-40ST150-F") { out.add(entity(VelBody(40, 30, 75))); }
KELVARA_TEMPLATE("Tessaly", "VTAI40ST50-F") { out.add(entity(VelBody(40, 30, 65))); }
KELVARA_TEMPLATE("Tessaly", "VDOE40ST50-F") { out.add(entity(VelBody(40, 30, 65))); }

KELVARA_TEMPLATE("Tessaly", "F-NU-TK70-50-5-FA") { out.add(entity(NuHousing())); }
// F-NU-PW70: the housing with the mounting pocket 10 deep in the face
// y = -25 from z = KA = 40 to K + KA = 60, across the stretch plane 49.9.
KELVARA_TEMPLATE("Tessaly", "F-NU-PW70-50-5-FA") {
    BODY* body = Block(-25, -25, 0, 25, 25, 65);
    must(api_subtract(Block(-25, -25, 40, 25, -15, 60), body));
    must(api_subtract(Cylinder(SPAposition(25, 0, 55), SPAposition(13, 0, 55), 8), body));
    out.add(entity(body));
}
KELVARA_TEMPLATE("Tessaly", "F-NUJ-TK70-50-5-FA") { out.add(entity(NuHousing())); }
KELVARA_TEMPLATE("Tessaly", "F-NU-TK70-50-5") { out.add(entity(NuHousing())); }
KELVARA_TEMPLATE("Tessaly", "F-NU-50-FA-IS") { NuRodEnd(out); }
KELVARA_TEMPLATE("Tessaly", "F-NU-50-FA-IS-CRD") { NuRodEnd(out); }
KELVARA_TEMPLATE("Tessaly", "F-NU-50-IS") { NuRodEnd(out); }
KELVARA_TEMPLATE("Tessaly", "F-NU-50-IN") { NuRodEnd(out); }

// F-NI-TK70, size 40, at the stroke 5: 40 x 40 about the y axis from y = 0
// to 115 (flanges HA 10, G 15, L 60), plain so the build places its ports.
KELVARA_TEMPLATE("Tessaly", "F-NI-TK70-40-5") { out.add(entity(Block(-20, 0, -20, 20, 115, 20))); }
KELVARA_TEMPLATE("Tessaly", "F-NI-EX70-40-5") { out.add(entity(Block(-20, 0, -20, 20, 115, 20))); }
KELVARA_TEMPLATE("Tessaly", "F-NI-TK210-40-5") { out.add(entity(Block(-20, 0, -20, 20, 115, 20))); }
// F-NI-TK70 ordered with the insert "-IN": the main name loses its last
// three characters to the insert code, which names the second template.
KELVARA_TEMPLATE("Tessaly", "F-NI-TK70-40-") { out.add(entity(Block(-20, 0, -20, 20, 115, 20))); }
KELVARA_TEMPLATE("Tessaly", "F-NI-40-IN5") {
    out.add(entity(Cylinder(SPAposition(0, -30, 0), SPAposition(0, 1, 0), 20)));
}
KELVARA_TEMPLATE("Tessaly", "F-NI-40-IS-210") {
    out.add(entity(Cylinder(SPAposition(0, -30, 0), SPAposition(0, 1, 0), 20)));
}
KELVARA_TEMPLATE("Tessaly", "F-NIJ-EX70-40-5") { out.add(entity(Block(-20, 0, -20, 20, 115, 20))); }
KELVARA_TEMPLATE("Tessaly", "F-NIJ-TK70-40-5") { out.add(entity(Block(-20, 0, -20, 20, 115, 20))); }
// The NI rod end: 20 across, 30 out of the face y = 0.
KELVARA_TEMPLATE("Tessaly", "F-NI-40-IS") {
    out.add(entity(Cylinder(SPAposition(0, -30, 0), SPAposition(0, 1, 0), 20)));
}
