// Sample templates of the ejector and leader component plug-in. Each file is
// drawn in the orientation it is stored in; the face that takes the part
// number lies where the class puts the text after its turn of the file.
#include "template_recipe.h"

namespace {

BODY* Block(double x0, double y0, double z0, double x1, double y1, double z1) {
    BODY* body = nullptr;
    must(api_solid_block(SPAposition(x0, y0, z0), SPAposition(x1, y1, z1), body));
    return body;
}
BODY* Cylinder(const SPAposition& a, const SPAposition& b, double r) {
    BODY* body = nullptr;
    must(api_solid_cylinder_cone(a, b, r, r, r, nullptr, body));
    return body;
}

// A half-round pin 16 across along x from 0 to 30, its flat face y = 0 with
// the material on +y, and a 4 mm round nose on its far end's axis.
BODY* HalfRound() {
    BODY* pin = Cylinder(SPAposition(0, 0, 0), SPAposition(30, 0, 0), 8);
    must(api_subtract(Block(-1, -9, -9, 31, 0, 9), pin));
    must(api_unite(Cylinder(SPAposition(30, 0, 0), SPAposition(34, 0, 0), 2), pin));
    return pin;
}

// The stop block of an XPOLD size: C wide across x (face x = C/2 takes the
// text), G long along y and E high, with two guide pins A/5 across standing
// A high on it and a collar ring round the first.
void Xpold(ENTITY_LIST& out, double A, double C, double E, double G) {
    out.add(entity(Block(-C / 2, 0, 0, C / 2, G, E)));
    out.add(entity(Cylinder(SPAposition(0, G / 4, E), SPAposition(0, G / 4, E + A), A / 10)));
    out.add(entity(Cylinder(SPAposition(0, 3 * G / 4, E), SPAposition(0, 3 * G / 4, E + A), A / 10)));
}

}  // namespace

// Class 34: the half-round pin; the text on its flat over x 2..22, z 0.5..1.5.
KELVARA_TEMPLATE("Quorrin", "Cv_XOMBER") { out.add(entity(HalfRound())); }

// Class 35: the half-round pin and a loose washer beyond its nose.
KELVARA_TEMPLATE("Quorrin", "Cv_XAVEL") {
    out.add(entity(HalfRound()));
    BODY* washer = Cylinder(SPAposition(40, 0, 0), SPAposition(43, 0, 0), 6);
    must(api_subtract(Cylinder(SPAposition(40, 0, 0), SPAposition(43, 0, 0), 3), washer));
    out.add(entity(washer));
}

// Class 36: the half-round pin with a hole 2 across and 4 deep in its flat.
KELVARA_TEMPLATE("Quorrin", "Cv_XBORA") {
    BODY* pin = HalfRound();
    must(api_subtract(Cylinder(SPAposition(28, -1, 0), SPAposition(28, 4, 0), 1), pin));
    out.add(entity(pin));
}

// Class 37 and Type XPRICO of class 39 (one file found by both names): a
// base 20 square up to z = 40 carrying a stem 4.8831 across from 40 to 85.
KELVARA_TEMPLATE("Quorrin", "Cv_XPRICO") {
    BODY* part = Block(-10, -10, 0, 10, 10, 40);
    must(api_unite(Cylinder(SPAposition(0, 0, 40), SPAposition(0, 0, 85), 4.8831 / 2), part));
    out.add(entity(part));
}

// Class 38: a holder, then the plate whose face y = -18 takes the text
// (centred on x = -28, z = 8, 36.8 x 5).
KELVARA_TEMPLATE("Quorrin", "Cv_XPRIVA") {
    out.add(entity(Block(0, 0, 0, 20, 20, 10)));
    out.add(entity(Block(-50, -18, 0, -6, -8, 16)));
}

// Class 39, by Type. Files the build turns by 3 pi/2 about z have their
// text face at x = const with the material on -x.
KELVARA_TEMPLATE("Quorrin", "Cv_xtoha") {  // shank 8 along z, text at z 5.9..13.1
    BODY* pin = Cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, 15), 4);
    must(api_unite(Cylinder(SPAposition(0, 0, 15), SPAposition(0, 0, 20), 8), pin));
    out.add(entity(pin));
}
KELVARA_TEMPLATE("Quorrin", "Cv_xunda") { out.add(entity(Block(0, -15.1, 0, 24, 0, 10))); }
KELVARA_TEMPLATE("Quorrin", "Cv_xunda-k") {
    BODY* block = Block(0, -15.1, 0, 24, 0, 10);
    must(api_subtract(Cylinder(SPAposition(12, -8, -1), SPAposition(12, -8, 11), 2), block));
    out.add(entity(block));
}
KELVARA_TEMPLATE("Quorrin", "Cv_wargel") { out.add(entity(Block(0, -10.3, 0, 24, 0, 12))); }
KELVARA_TEMPLATE("Quorrin", "Cv_wargeli") { out.add(entity(Block(0, -10.3, 0, 30, 0, 12))); }
KELVARA_TEMPLATE("Quorrin", "Cv_xunda-t") { out.add(entity(Block(0, 0, -5, 25, 10, 5))); }
KELVARA_TEMPLATE("Quorrin", "Cv_xunmo") {  // the second body takes the text
    out.add(entity(Block(0, -15, 0, 25, 0, 5)));
    out.add(entity(Block(0, -26.4, 0, 25, -16.4, 20)));
}
KELVARA_TEMPLATE("Quorrin", "Cv_xunri") { out.add(entity(Block(0, -26.4, 0, 25, 0, 20))); }
KELVARA_TEMPLATE("Quorrin", "Cv_xunmo-b") {
    out.add(entity(Block(20, 0, 0, 30, 25, 3)));
    out.add(entity(Block(0, 0, 0, 10, 25, 3)));
}
KELVARA_TEMPLATE("Quorrin", "Cv_xunri-b") { out.add(entity(Block(20, 0, 0, 30, 25, 3))); }
KELVARA_TEMPLATE("Quorrin", "Cv_xunmo-f") {
    out.add(entity(Block(30, -20, -5, 39.7, 0, 5)));
    out.add(entity(Block(0, -20, -5, 20, 0, 5)));
}
KELVARA_TEMPLATE("Quorrin", "Cv_xunri-f") { out.add(entity(Block(30, -20, -5, 39.7, 0, 5))); }
KELVARA_TEMPLATE("Quorrin", "Cv_xprira") { out.add(entity(Block(-10, -20, 0, 0, 0, 15))); }
KELVARA_TEMPLATE("Quorrin", "Cv_xpoldA20") { Xpold(out, 20, 16, 24, 32); }
KELVARA_TEMPLATE("Quorrin", "Cv_xpoldA25") { Xpold(out, 25, 20, 30, 40); }
KELVARA_TEMPLATE("Quorrin", "Cv_xpoldA37") { Xpold(out, 37.5, 30, 45, 60); }
KELVARA_TEMPLATE("Quorrin", "Cv_xpoldA50") { Xpold(out, 50, 40, 60, 80); }

// Variants the tests put in place of a sample file: the half-round pin with
// a loose wire after it, and the holder without its plate.
KELVARA_TEMPLATE("QuorrinVariants", "Cv_XOMBER") {
    out.add(entity(HalfRound()));
    BODY* wire = nullptr;
    const SPAposition points[3] = {SPAposition(40, 0, 0), SPAposition(50, 0, 0), SPAposition(50, 10, 0)};
    must(api_make_wire(3, points, wire));
    out.add(entity(wire));
}
KELVARA_TEMPLATE("QuorrinVariants", "Cv_XPRIVA") { out.add(entity(Block(0, 0, 0, 20, 20, 10))); }
