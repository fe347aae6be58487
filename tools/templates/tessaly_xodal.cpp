// Sample templates of the mold-opening-controller plug-in's xodal series:
// pins, collars, levers, rails and blocks with material under every place
// the series cut their part number. The parts are drawn in the frame they
// take once the build has turned them a quarter about y (a point (x, y, z)
// of that frame lies at (-z, y, x) in the file), so the sizes below read as
// the marking rows do.
#include "template_recipe.h"

namespace {

// A block given by its extent in the turned frame.
BODY* TurnedBlock(double x1, double y1, double z1, double x2, double y2, double z2) {
    BODY* b = nullptr;
    must(api_solid_block(SPAposition(-z2, y1, x1), SPAposition(-z1, y2, x2), b));
    return b;
}

// A round bar of diameter d along the turned x axis from x1 to x2.
BODY* TurnedBar(double x1, double x2, double d) {
    BODY* b = nullptr;
    must(api_solid_cylinder_cone(SPAposition(0, 0, x1), SPAposition(0, 0, x2), d / 2, d / 2, d / 2,
                                 nullptr, b));
    return b;
}

// A head `headD` across reaching from x = -head to 0, and a pin D across
// from 0 to `length`, in one body.
void HeadedPin(ENTITY_LIST& out, double headD, double head, double D, double length) {
    BODY* pin = TurnedBar(-head, 0, headD);
    must(api_unite(TurnedBar(0, length, D), pin));
    out.add(entity(pin));
}

// A collar X across and s thick from x = 0, on a shank X/2 across and 20 long.
void CollarPin(ENTITY_LIST& out, double X, double s) {
    BODY* collar = TurnedBar(0, s, X);
    must(api_unite(TurnedBar(s, s + 20, X / 2), collar));
    out.add(entity(collar));
}

void Block(ENTITY_LIST& out, double x1, double y1, double z1, double x2, double y2, double z2) {
    out.add(entity(TurnedBlock(x1, y1, z1, x2, y2, z2)));
}

// Bodies two to four of the GORM-PO files: three small blocks beside the main one.
void SmallBlocks(ENTITY_LIST& out) {
    for (double x : {50.0, 60.0, 70.0}) Block(out, x, -3, -3, x + 6, 3, 3);
}

// The GORM-PO housing: the main block (its face y = -30 under the second
// text of G-GORM-PO when `frontMarked`), three small blocks and the cover
// plate whose face y = -30 carries the part number.
void GormPo(ENTITY_LIST& out, bool frontMarked) {
    if (frontMarked)
        Block(out, -15, -30, -25, 15, 30, -5);
    else
        Block(out, 0, -30, -15, 40, 30, 15);
    SmallBlocks(out);
    Block(out, -30, -30, -15, 0, -20, 15);
}

}  // namespace

// Headed pins by D1 16, 20, 25, 30, marked round the pin.
KELVARA_TEMPLATE("Tessaly", "Cv_gorqta1") { HeadedPin(out, 24, 6, 16, 40); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorqta2") { HeadedPin(out, 28, 6, 20, 50); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorqta3") { HeadedPin(out, 33, 6, 25, 60); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorqta4") { HeadedPin(out, 38, 6, 30, 70); }
// Collared pins by catalog number 10, 13, 16, 20, marked round the collar's rim.
KELVARA_TEMPLATE("Tessaly", "Cv_gorq1") { CollarPin(out, 8.5, 3); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorq2") { CollarPin(out, 11.5, 3.2); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorq3") { CollarPin(out, 14, 4); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorq4") { CollarPin(out, 18, 4); }
// Pins by D 10, 13, 16, 20, 18 to 30 long behind a head 6 wider.
KELVARA_TEMPLATE("Tessaly", "Cv_gora1") { HeadedPin(out, 16, 4, 10, 18); }
KELVARA_TEMPLATE("Tessaly", "Cv_gora2") { HeadedPin(out, 19, 4, 13, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_gora3") { HeadedPin(out, 22, 4, 16, 25); }
KELVARA_TEMPLATE("Tessaly", "Cv_gora4") { HeadedPin(out, 26, 4, 20, 30); }
// Collared pins by catalog number 10, 13, 16, 20: the collar d1 12 to 22 across.
KELVARA_TEMPLATE("Tessaly", "Cv_goruq1") { CollarPin(out, 12, 4); }
KELVARA_TEMPLATE("Tessaly", "Cv_goruq2") { CollarPin(out, 15, 4); }
KELVARA_TEMPLATE("Tessaly", "Cv_goruq3") { CollarPin(out, 18, 4); }
KELVARA_TEMPLATE("Tessaly", "Cv_goruq4") { CollarPin(out, 22, 4); }
// Long pins by D 10, 13, 16, 20, L 40 to 70.
KELVARA_TEMPLATE("Tessaly", "Cv_gorua1") { HeadedPin(out, 16, 5, 10, 40); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorua2") { HeadedPin(out, 19, 5, 13, 50); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorua3") { HeadedPin(out, 22, 5, 16, 60); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorua4") { HeadedPin(out, 26, 5, 20, 70); }
// Unmarked: a base block and its pin, by catalog number 40 and 50.
KELVARA_TEMPLATE("Tessaly", "Cv_GILMO1") {
    Block(out, 0, -20, -20, 40, 20, 0);
    out.add(entity(TurnedBar(40, 60, 10)));
}
KELVARA_TEMPLATE("Tessaly", "Cv_GILMO2") {
    Block(out, 0, -25, -25, 50, 25, 0);
    out.add(entity(TurnedBar(50, 75, 12)));
}

// Levers marked on their underside z = 0 (z = 5.5 for G-GEVNY).
KELVARA_TEMPLATE("Tessaly", "Cv_gevky") { Block(out, 0, -12.5, -10, 71.5, 0, 0); }
KELVARA_TEMPLATE("Tessaly", "G-GEVKY") { Block(out, 0, -12.5, -10, 71.5, 0, 0); }
KELVARA_TEMPLATE("Tessaly", "Cv_gevty") { Block(out, 0, -10, -8, 18, 0, 0); }
KELVARA_TEMPLATE("Tessaly", "G-GEVTY") { Block(out, 0, -10, -8, 18, 0, 0); }
KELVARA_TEMPLATE("Tessaly", "Cv_gevny") { Block(out, 0, -6, -6, 150, 0, 0); }
KELVARA_TEMPLATE("Tessaly", "G-GEVNY") { Block(out, -150, -6, -0.5, 0, 0, 5.5); }
KELVARA_TEMPLATE("Tessaly", "Cv_gevt") { Block(out, 0, -9, -8, 11, 0, 0); }
KELVARA_TEMPLATE("Tessaly", "Cv_gevtm") { Block(out, 0, -10, -10, 16, 0, 0); }
KELVARA_TEMPLATE("Tessaly", "Cv_gevtn") { Block(out, 0, -12, -12, 26, 0, 0); }
// Levers marked across their top z = 16, 20, 25.
KELVARA_TEMPLATE("Tessaly", "Cv_gevk") { Block(out, 0, -54, 0, 7.5, 0, 16); }
KELVARA_TEMPLATE("Tessaly", "Cv_gevkm") { Block(out, 0, -76.8, 0, 10, 0, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_gevkn") { Block(out, 0, -100.8, 0, 18, 0, 25); }
// Rails marked on their end face x = 0 (x = 7 for GORT-VA).
KELVARA_TEMPLATE("Tessaly", "Cv_gevn") { Block(out, 0, -5, -250, 8, 5, 0); }
KELVARA_TEMPLATE("Tessaly", "Cv_gevnm") { Block(out, 0, -6, -300, 10, 6, 0); }
KELVARA_TEMPLATE("Tessaly", "Cv_gevnn") { Block(out, 0, -7, -350, 12, 7, 0); }
KELVARA_TEMPLATE("Tessaly", "Cv_gort-va") { Block(out, 0, -5, -250, 7, 5, 0); }
// Blocks marked on their front face y = -30, -45, -W (catalog W 20 and 25).
KELVARA_TEMPLATE("Tessaly", "Cv_gorm") { Block(out, -20, -30, -20, 20, 30, 20); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorn") { Block(out, -25, -45, -25, 25, 45, 25); }
KELVARA_TEMPLATE("Tessaly", "Cv_gort-to") { Block(out, 0, -20, -12, 30, 20, 12); }
KELVARA_TEMPLATE("Tessaly", "Cv_gort-po") { Block(out, -30, -20, -12, 0, 20, 12); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorm-to") { Block(out, 0, -25, -15, 40, 25, 15); }
KELVARA_TEMPLATE("Tessaly", "cv_G-GORM-TO") { Block(out, 0, -25, -15, 40, 25, 15); }
KELVARA_TEMPLATE("Tessaly", "Cv_gorty-po") { Block(out, 0, -28, -20, 25, 28, 20); }
// Five bodies; the fifth carries the part number (and the first too for G-GORM-PO).
KELVARA_TEMPLATE("Tessaly", "Cv_gorm-po") { GormPo(out, false); }
KELVARA_TEMPLATE("Tessaly", "cv_G-GORM-PO") { GormPo(out, true); }
// The GORM-PO housing with its cover plate left out, for the builds that
// must not reach for a fifth body.
KELVARA_TEMPLATE("Tessaly", "Sample_GormPoFourBodies") {
    Block(out, 0, -30, -15, 40, 30, 15);
    SmallBlocks(out);
}
// A long bar marked on its face y = -6, 5.5 below its top.
KELVARA_TEMPLATE("Tessaly", "Cv_gorty-va") { Block(out, 0, -6, -11, 250, 6, 0); }
