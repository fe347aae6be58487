// Sample templates of the mold-opening-controller plug-in: simplified catalog
// parts with the bodies, order, axes and sizes its template builders expect.
#include "template_recipe.h"

namespace {

BODY* Block(double x1, double y1, double z1, double x2, double y2, double z2) {
    BODY* b = nullptr;
    must(api_solid_block(SPAposition(x1, y1, z1), SPAposition(x2, y2, z2), b));
    return b;
}

BODY* Cylinder(const SPAposition& p1, const SPAposition& p2, double d) {
    BODY* b = nullptr;
    must(api_solid_cylinder_cone(p1, p2, d / 2, d / 2, d / 2, nullptr, b));
    return b;
}

// Flanged bush standing on z = 0: flange D across and 3 thick, body D - 6
// across up to the height H, bored d through.
void FlangedBush(ENTITY_LIST& out, double D, double H, double d) {
    BODY* bush = Cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, 3), D);
    must(api_unite(Cylinder(SPAposition(0, 0, 3), SPAposition(0, 0, H), D - 6), bush));
    must(api_subtract(Cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, H), d), bush));
    out.add(entity(bush));
}

// Guide plate A long (x), W wide (y) and H thick on z = 0, two bolt holes 6
// in from its ends, and a boss W/2 across standing 5 above its top, drawn as a
// second body sunk 1 into the plate.
void GuidePlate(ENTITY_LIST& out, double A, double W, double H) {
    BODY* plate = Block(-A / 2, -W / 2, 0, A / 2, W / 2, H);
    for (double x : {-(A / 2 - 6), A / 2 - 6})
        must(api_subtract(Cylinder(SPAposition(x, 0, 0), SPAposition(x, 0, H), 6.6), plate));
    out.add(entity(plate));
    out.add(entity(Cylinder(SPAposition(0, 0, H - 1), SPAposition(0, 0, H + 5), W / 2)));
}

// Stop plate L long (x), T thick (y from -T to 0) and A high (z from -A to
// 0), bolted through its thickness 10 in from its ends; the second body is
// the stop pin, 16 across, standing 15 out of the face y = 0 at mid-height.
void StopPlate(ENTITY_LIST& out, double A, double L, double T) {
    BODY* plate = Block(-L / 2, -T, -A, L / 2, 0, 0);
    for (double x : {-(L / 2 - 10), L / 2 - 10})
        must(api_subtract(Cylinder(SPAposition(x, -T, -A / 2), SPAposition(x, 0, -A / 2), 9), plate));
    out.add(entity(plate));
    out.add(entity(Cylinder(SPAposition(0, 0, -A / 2), SPAposition(0, 15, -A / 2), 16)));
}

// Stop block 40 long, 2 Y wide (y from -Y to Y) and 25 high on z = 0, two
// bolt holes along z.
void StopBlock(ENTITY_LIST& out, double Y) {
    BODY* block = Block(-20, -Y, 0, 20, Y, 25);
    for (double x : {-14.0, 14.0})
        must(api_subtract(Cylinder(SPAposition(x, 0, 0), SPAposition(x, 0, 25), 6.6), block));
    out.add(entity(block));
}

// Headed pin standing along z: a head D1 + 8 across and 6 high below z = 0,
// the pin D1 across up to z = BL, drawn as two bodies overlapping by 1.
void HeadedPin(ENTITY_LIST& out, double D1, double BL) {
    out.add(entity(Cylinder(SPAposition(0, 0, -6), SPAposition(0, 0, 0), D1 + 8)));
    out.add(entity(Cylinder(SPAposition(0, 0, -1), SPAposition(0, 0, BL), D1)));
}

// Stop plate P long (x), A thick (y from -A to 0) and H high (z from -H to
// 0), bolted down through its height 8 in from its ends.
void FirpaPlate(ENTITY_LIST& out, double P, double A, double H) {
    BODY* plate = Block(-P / 2, -A, -H, P / 2, 0, 0);
    for (double x : {-(P / 2 - 8), P / 2 - 8})
        must(api_subtract(Cylinder(SPAposition(x, -A / 2, -H), SPAposition(x, -A / 2, 0), 9), plate));
    out.add(entity(plate));
}

// A block given by its extent after the part is turned by -90 degrees about
// z (x from x1 to x2, y from y1 to y2): drawn in the template's own frame.
BODY* TurnedBlock(double x1, double y1, double z1, double x2, double y2, double z2) {
    return Block(-y2, x1, z1, -y1, x2, z2);
}

// Opening lock block W long, A wide and B high once turned, bolted down 8 in
// from its end.
void LockBlock(ENTITY_LIST& out, double W, double A, double B) {
    BODY* block = TurnedBlock(0, -A / 2, 0, W, A / 2, B);
    must(api_subtract(Cylinder(SPAposition(0, W - 8, 0), SPAposition(0, W - 8, B), 6.6), block));
    out.add(entity(block));
}

// Lever block reaching from x = -length to 0, depth deep behind y = 0 and
// height high, once turned.
void LeverBlock(ENTITY_LIST& out, double length, double depth, double height) {
    out.add(entity(TurnedBlock(-length, -depth, 0, 0, 0, height)));
}

// Collar along z: a tube D across from z = 0 to L, bored D/2, and its stop
// screw's head, D - 4 across and 6 high, below z = 0 as the second body.
void Collar(ENTITY_LIST& out, double D, double L) {
    BODY* tube = Cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, L), D);
    must(api_subtract(Cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, L), D / 2), tube));
    out.add(entity(tube));
    out.add(entity(Cylinder(SPAposition(0, 0, -6), SPAposition(0, 0, 0), D - 4)));
}

}  // namespace

KELVARA_TEMPLATE("Tessaly", "Cv_GIBU1") { FlangedBush(out, 20, 11.7, 10); }
KELVARA_TEMPLATE("Tessaly", "Cv_GIBU2") { FlangedBush(out, 25, 14.6, 13); }

KELVARA_TEMPLATE("Tessaly", "Cv_GIBUR1") { GuidePlate(out, 38, 20, 10); }
KELVARA_TEMPLATE("Tessaly", "Cv_GIBUR2") { GuidePlate(out, 46.5, 25, 12); }

// Stop block 40 x 24 x 20 centred on the origin, two bolt holes along z.
KELVARA_TEMPLATE("Tessaly", "Cv_GORT") {
    BODY* block = Block(-20, -12, -10, 20, 12, 10);
    for (double x : {-14.0, 14.0})
        must(api_subtract(Cylinder(SPAposition(x, 0, -10), SPAposition(x, 0, 10), 6.6), block));
    out.add(entity(block));
}

KELVARA_TEMPLATE("Tessaly", "Cv_FIRA1") { StopPlate(out, 63, 80, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRA2") { StopPlate(out, 100, 120, 25); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRAM1") { StopPlate(out, 36, 50, 16); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRAM2") { StopPlate(out, 52, 70, 20); }

KELVARA_TEMPLATE("Tessaly", "Cv_GORTY") { StopBlock(out, 28); }
KELVARA_TEMPLATE("Tessaly", "G-GORTY") { StopBlock(out, 25); }
// The xodal series' G-GORTY-PO marks the side 25 out, 3 inside this block
// (which the GORTY series marks on its side 28 out): its text is sunk 3.1 deep.
KELVARA_TEMPLATE("Tessaly", "G-GORTY-PO") { StopBlock(out, 28); }
// G-GORTY-VA's block carries a rail 140 long below z = 0, 35 wide, whose side
// y = -17.5 takes the part number of the xodal series.
KELVARA_TEMPLATE("Tessaly", "G-GORTY-VA") {
    StopBlock(out, 28);
    must(api_unite(Block(-10, -17.5, -140, 10, 17.5, 0), static_cast<BODY*>(out[0])));
}

KELVARA_TEMPLATE("Tessaly", "Cv_gorqt1") { HeadedPin(out, 16, 40); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorqt2") { HeadedPin(out, 20, 50); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorqt3") { HeadedPin(out, 25, 60); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorqt4") { HeadedPin(out, 30, 70); }

// FIRPA by catalog number 10, 20, 30, 60, 80S, 100, 60L, 80, 100L.
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPA1") { FirpaPlate(out, 40, 12, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPA2") { FirpaPlate(out, 50, 14, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPA3") { FirpaPlate(out, 60, 16, 25); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPA4") { FirpaPlate(out, 80, 18, 30); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPA5") { FirpaPlate(out, 90, 20, 30); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPA6") { FirpaPlate(out, 110, 22, 35); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPA7") { FirpaPlate(out, 100, 18, 30); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPA8") { FirpaPlate(out, 100, 20, 35); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPA9") { FirpaPlate(out, 130, 22, 35); }
// FIRPAT by 30, 60, 80S, 80.
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPAT1") { FirpaPlate(out, 60, 20, 25); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPAT2") { FirpaPlate(out, 80, 22, 30); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPAT3") { FirpaPlate(out, 90, 24, 30); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPAT4") { FirpaPlate(out, 100, 24, 35); }
// FIRPAQ by 10, 20, 30, 6080, 100.
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPAQ1") { FirpaPlate(out, 40, 20, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPAQ2") { FirpaPlate(out, 50, 20, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPAQ3") { FirpaPlate(out, 60, 25, 25); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPAQ4") { FirpaPlate(out, 90, 30, 30); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPAQ5") { FirpaPlate(out, 110, 35, 35); }
// FIRPATQ by 30, 6080.
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPATQ1") { FirpaPlate(out, 60, 25, 25); }
KELVARA_TEMPLATE("Tessaly", "Cv_FIRPATQ2") { FirpaPlate(out, 90, 30, 30); }

KELVARA_TEMPLATE("Tessaly", "Cv_GORTO") { LockBlock(out, 40, 20, 16); }
KELVARA_TEMPLATE("Tessaly", "Cv_GORMO") { LockBlock(out, 50, 25, 20); }
KELVARA_TEMPLATE("Tessaly", "G-GORMO") { LockBlock(out, 50, 25, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_GEVKO") { LeverBlock(out, 50, 12, 13); }
KELVARA_TEMPLATE("Tessaly", "Cv_GEVKOM") { LeverBlock(out, 50, 12, 18); }
KELVARA_TEMPLATE("Tessaly", "Cv_GEVTO") { LeverBlock(out, 10, 8, 10); }
KELVARA_TEMPLATE("Tessaly", "Cv_GEVTOM") { LeverBlock(out, 12, 10, 13); }
KELVARA_TEMPLATE("Tessaly", "Cv_GEVNO") { LeverBlock(out, 30, 6, 6); }
KELVARA_TEMPLATE("Tessaly", "Cv_GEVNOM") { LeverBlock(out, 40, 8, 10); }

// GAZEZ by diameter 20, 25, 32, 38, each 50 and 100 long.
KELVARA_TEMPLATE("Tessaly", "Cv_GAZEZ1") { Collar(out, 20, 50); }
KELVARA_TEMPLATE("Tessaly", "Cv_GAZEZ2") { Collar(out, 20, 100); }
KELVARA_TEMPLATE("Tessaly", "Cv_GAZEZ3") { Collar(out, 25, 50); }
KELVARA_TEMPLATE("Tessaly", "Cv_GAZEZ4") { Collar(out, 25, 100); }
KELVARA_TEMPLATE("Tessaly", "Cv_GAZEZ5") { Collar(out, 32, 50); }
KELVARA_TEMPLATE("Tessaly", "Cv_GAZEZ6") { Collar(out, 32, 100); }
KELVARA_TEMPLATE("Tessaly", "Cv_GAZEZ7") { Collar(out, 38, 50); }
KELVARA_TEMPLATE("Tessaly", "Cv_GAZEZ8") { Collar(out, 38, 100); }

// ---- GUVQ stops and the FRASK parts named after their part numbers
namespace {

// Stop standing along z: a shank A - 6 across from z = 0 (its free end) to
// 2 L + 10, a head A across and 6 high, bored (A - 6)/2 across 8 deep from
// the head's top; a washer A across and 2 thick on the head as the second body.
void GuvqStop(ENTITY_LIST& out, double A, double L) {
    const double D = A - 6, top = 2 * L + 16;
    BODY* stop = Cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, 2 * L + 10), D);
    must(api_unite(Cylinder(SPAposition(0, 0, 2 * L + 10), SPAposition(0, 0, top), A), stop));
    must(api_subtract(Cylinder(SPAposition(0, 0, top - 8), SPAposition(0, 0, top), D / 2), stop));
    out.add(entity(stop));
    BODY* washer = Cylinder(SPAposition(0, 0, top), SPAposition(0, 0, top + 2), A);
    must(api_subtract(Cylinder(SPAposition(0, 0, top), SPAposition(0, 0, top + 2), D / 2), washer));
    out.add(entity(washer));
}

// Round part along z, d across from z = z1 to z2, bored d/3.
BODY* RoundPart(double d, double z1, double z2) {
    BODY* part = Cylinder(SPAposition(0, 0, z1), SPAposition(0, 0, z2), d);
    must(api_subtract(Cylinder(SPAposition(0, 0, z1), SPAposition(0, 0, z2), d / 3), part));
    return part;
}

}  // namespace

KELVARA_TEMPLATE("Tessaly", "Cv_GUVQ1") { GuvqStop(out, 16, 13); }
KELVARA_TEMPLATE("Tessaly", "Cv_GUVQ2") { GuvqStop(out, 16, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_GUVQ3") { GuvqStop(out, 18, 13); }
KELVARA_TEMPLATE("Tessaly", "Cv_GUVQ4") { GuvqStop(out, 18, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_GUVQ5") { GuvqStop(out, 24, 13); }
KELVARA_TEMPLATE("Tessaly", "Cv_GUVQ6") { GuvqStop(out, 24, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_GUVQ7") { GuvqStop(out, 27, 13); }
KELVARA_TEMPLATE("Tessaly", "Cv_GUVQ8") { GuvqStop(out, 27, 20); }

// Round FRASK parts: a flange 30 across below a body 20 across (A 20, B 10,
// C 15, E 5: marked on the second body 12.5 to 17.5 up) ...
KELVARA_TEMPLATE("Tessaly", "F-LUM-P20") {
    out.add(entity(RoundPart(30, 0, 5)));
    out.add(entity(RoundPart(20, 5, 25)));
}
// ... one body 20 across and 16 high (A 20, I 16) ...
KELVARA_TEMPLATE("Tessaly", "F-LUM-R20") { out.add(entity(RoundPart(20, 0, 16))); }
// ... a flange under the body 20 across and 16 high, marked on the body ...
KELVARA_TEMPLATE("Tessaly", "F-LUM-S20") {
    out.add(entity(RoundPart(30, -5, 0)));
    out.add(entity(RoundPart(20, 0, 16)));
}
KELVARA_TEMPLATE("Tessaly", "F-LUM-T20") {
    out.add(entity(RoundPart(30, -5, 0)));
    out.add(entity(RoundPart(20, 0, 16)));
}
// ... and single bodies D across and O high (D 25, O 20; D 30, O 24).
KELVARA_TEMPLATE("Tessaly", "F-OSA140-25") { out.add(entity(RoundPart(25, 0, 20))); }
KELVARA_TEMPLATE("Tessaly", "F-OSA210-30") { out.add(entity(RoundPart(30, 0, 24))); }
// Flat FRASK parts, marked on their underside: a block 1.2 D long, J deep
// behind y = 0, from z = (F - G)/2 up to F (D 20, J 30, F 30, G 10; D 25, J 36,
// F 36, G 12) ...
KELVARA_TEMPLATE("Tessaly", "F-EBU140-20") { out.add(entity(Block(-12, -30, 10, 12, 0, 30))); }
KELVARA_TEMPLATE("Tessaly", "F-EBU210-25") { out.add(entity(Block(-15, -36, 12, 15, 0, 36))); }
// ... a bar C long, B deep and from H/2 up to H (C 80, B 20, H 20) ...
KELVARA_TEMPLATE("Tessaly", "F-EV80") { out.add(entity(Block(-40, -20, 10, 40, 0, 20))); }
// ... a base below z = 0 with a cap standing on it, marked under the cap ...
KELVARA_TEMPLATE("Tessaly", "G-NOVA24") {
    out.add(entity(Block(-20, -10, -10, 20, 10, 0)));
    out.add(entity(Block(-12, -6, 0, 12, 6, 8)));
}
// ... the base alone (no second body to mark) ...
KELVARA_TEMPLATE("Tessaly", "G-NOVA24-B") { out.add(entity(Block(-20, -10, -10, 20, 10, 0))); }
// ... and a block 24 by 40 standing on z = -10, marked along y under it.
KELVARA_TEMPLATE("Tessaly", "G-NOVAH40") { out.add(entity(Block(-12, -20, -10, 12, 20, 0))); }
// A part number of no marking series.
KELVARA_TEMPLATE("Tessaly", "ABC-12") { out.add(entity(Block(0, 0, 0, 20, 10, 5))); }
