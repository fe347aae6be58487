// Sample templates of the slide-core-unit plug-in.
//
// Template parts named after their part number (class 1): the body that
// takes the part number is a block whose face lies under the text where the
// series' marking row puts it (material on the side the text cuts into), or
// a rod along z whose middle takes the text of the cylinder rows. Bodies
// before it in the file are small loose blocks, so that the marked body is
// the n-th of the file as its row counts.
//
// Assembled unit parts (class 10), drawn for L 100, W 40, H 40, N 20, S 16
// and h 16: part A, the housing, 120 long (reaching 10 beyond x = +-L/2) and
// W wide, from z = 8 up to H, its side y = -W/2 taking the text after the
// unit's quarter turn; part B, the slide, filling the seat N by S about the
// origin (4 more below, under the text of RF-VORMUP); part C, the base, its
// top face at z = h/2. The "-AB" first parts are 130 long.
#include "template_recipe.h"

namespace {

BODY* Block(double x0, double y0, double z0, double x1, double y1, double z1) {
    BODY* body = nullptr;
    must(api_solid_block(SPAposition(x0, y0, z0), SPAposition(x1, y1, z1), body));
    return body;
}

// A rod of diameter d along z from z0 to z1.
BODY* Rod(double d, double z0, double z1) {
    BODY* body = nullptr;
    must(api_solid_cylinder_cone(SPAposition(0, 0, z0), SPAposition(0, 0, z1), d / 2, d / 2, d / 2,
                                 nullptr, body));
    return body;
}

// n bodies: n - 1 loose blocks 5 square far off, then the marked one.
void Part(ENTITY_LIST& out, int n, BODY* marked) {
    for (int k = 1; k < n; ++k) out.add(entity(Block(100 + 15 * k, 100, 100, 105 + 15 * k, 105, 105)));
    out.add(entity(marked));
}

void Housing(ENTITY_LIST& out, double halfLength) { out.add(entity(Block(-halfLength, -20, 8, halfLength, 20, 40))); }
void Slide(ENTITY_LIST& out) { out.add(entity(Block(-45, -10, -12, 45, 10, 8))); }
void Base(ENTITY_LIST& out) { out.add(entity(Block(-30, -25, -8, 30, 25, 8))); }

}  // namespace

// Class 1, one file per marking row of the catalog.
KELVARA_TEMPLATE("Skellan", "TALVA-20") { Part(out, 1, Block(-14, 0, 0.5, 14, 10, 9.5)); }  // face y = 0
KELVARA_TEMPLATE("Skellan", "TALVO-40-50") { Part(out, 4, Block(-22, 0, 15, 22, 10, 28)); }  // face y = 0
KELVARA_TEMPLATE("Skellan", "TALVEN-30") { Part(out, 1, Block(-14, 0, 1.6, 14, 10, 11.6)); }  // face y = 0
KELVARA_TEMPLATE("Skellan", "TALVIS-12") { Part(out, 1, Block(-8, -6, 1.5, 8, 4, 10.5)); }  // face y = -6
KELVARA_TEMPLATE("Skellan", "BRENO-25") { Part(out, 4, Block(-14.6, -6.5, 1.5, 14.6, 3.5, 10.5)); }  // face y = -6.5
KELVARA_TEMPLATE("Skellan", "TALVUM-20") { Part(out, 1, Block(-8, -10, -8, 8, 0, 0)); }  // face y = -10
KELVARA_TEMPLATE("Skellan", "TALVARD-20") { Part(out, 1, Block(-14.6, -10, 3, 16.6, 0, 17)); }  // face y = -10
KELVARA_TEMPLATE("Skellan", "VORMU20-100") { Part(out, 1, Block(-32, -20, 5.5, 32, -10, 24.5)); }  // face y = -20
KELVARA_TEMPLATE("Skellan", "G-PAVOKI45-100") { Part(out, 1, Block(-32, -20, 9.25, 32, -10, 20.75)); }  // face y = -20
KELVARA_TEMPLATE("Skellan", "VORMAP20-60") { Part(out, 3, Block(-8, -15, -1, 8, -5, 23)); }  // face y = -15
KELVARA_TEMPLATE("Skellan", "VORMUP20-60") { Part(out, 3, Block(-8, -15, 2.142857, 8, -5, 22.142857)); }  // face y = -15
KELVARA_TEMPLATE("Skellan", "GRAUP-16") { Part(out, 1, Block(-10, -12, -4.5, 0, 12, 4.5)); }  // face x = -10
KELVARA_TEMPLATE("Skellan", "ZEPRA-10") { Part(out, 1, Block(-12, -6.5, -4.5, -2, 6.5, 4.5)); }  // face x = -12
KELVARA_TEMPLATE("Skellan", "ZEPRO-10") { Part(out, 2, Block(-12, -6.5, -4.5, -2, 6.5, 4.5)); }  // face x = -12
KELVARA_TEMPLATE("Skellan", "ZEPRI-20") { Part(out, 1, Block(-8, -11, 1.5, 2, 11, 10.5)); }  // face x = -8
KELVARA_TEMPLATE("Skellan", "WINDAR-20") { Part(out, 1, Block(-32, -10, -12, -4, 0, 2)); }  // face y = -10
KELVARA_TEMPLATE("Skellan", "WINDAS-20") { Part(out, 4, Block(-32, -10, -12, -4, 0, 2)); }  // face y = -10
KELVARA_TEMPLATE("Skellan", "WINDA-20") { Part(out, 11, Block(-32, -10, -12, -4, 0, 2)); }  // face y = -10
KELVARA_TEMPLATE("Skellan", "LUDRA-20") { Part(out, 1, Block(-7.357143, -10, -11, 1.642857, 0, 1)); }  // face y = -10
KELVARA_TEMPLATE("Skellan", "G-PAVOKEN-30") { Part(out, 2, Block(-20, -12, -11, -10, 2, 11)); }  // face x = -20
KELVARA_TEMPLATE("Skellan", "GARTEM-10-60") { Part(out, 1, Rod(10, 4, 56)); }  // cylinder text 48 wide round z = 30
KELVARA_TEMPLATE("Skellan", "HOLTA-10-60") { Part(out, 1, Rod(10, -57.1, -21.9)); }  // cylinder text 31.2 wide round z = -39.5
KELVARA_TEMPLATE("Skellan", "HOLVE-10-60") { Part(out, 2, Rod(10, -58, -22)); }  // cylinder text 32 wide round z = -40
KELVARA_TEMPLATE("Skellan", "GUSKOL-8-40") { Part(out, 2, Rod(8, -32, -8)); }  // cylinder text 20 wide round z = -20
KELVARA_TEMPLATE("Skellan", "QUERN-8-50") { Part(out, 1, Rod(8, 16.45, 48.05)); }  // cylinder text 27.6 wide round z = 32.25
KELVARA_TEMPLATE("Skellan", "LUDRAV-6-31") { Part(out, 1, Rod(6, -29, -1)); }  // cylinder text 24 wide round z = -15
KELVARA_TEMPLATE("Skellan", "LUDRA-30") { Part(out, 1, Block(-16.75, -15, -11, 1.75, -5, 1)); }  // face y = -15
// A series the marking table does not hold.
KELVARA_TEMPLATE("Skellan", "SKALDO-10") { Part(out, 1, Block(0, 0, 0, 10, 10, 10)); }
// A WINDA file one body short of the eleventh that its row marks.
KELVARA_TEMPLATE("Skellan", "WINDA-20-TEN") { Part(out, 10, Block(-32, -10, -12, -4, 0, 2)); }

// Class 10: parts A, B and C of each series, and the first parts "-AB".
KELVARA_TEMPLATE("Skellan", "F-VORMU20-A") { Housing(out, 60); }
KELVARA_TEMPLATE("Skellan", "F-VORMU20-B") { Slide(out); }
KELVARA_TEMPLATE("Skellan", "F-VORMU20-C") { Base(out); }
KELVARA_TEMPLATE("Skellan", "F-VORMU25-B") { Slide(out); }
KELVARA_TEMPLATE("Skellan", "F-VORMU25-C") { Base(out); }
KELVARA_TEMPLATE("Skellan", "F-VORMA20-A") { Housing(out, 60); }
KELVARA_TEMPLATE("Skellan", "F-VORMA20-B") { Slide(out); }
KELVARA_TEMPLATE("Skellan", "F-VORMA20-C") { Base(out); }
KELVARA_TEMPLATE("Skellan", "F-VORMI20-A") { Housing(out, 60); }
KELVARA_TEMPLATE("Skellan", "F-VORMI20-B") { Slide(out); }
KELVARA_TEMPLATE("Skellan", "F-VORMI20-C") { Base(out); }
KELVARA_TEMPLATE("Skellan", "RF-VORMU20-A") { Housing(out, 60); }
KELVARA_TEMPLATE("Skellan", "RF-VORMU20-B") { Slide(out); }
KELVARA_TEMPLATE("Skellan", "RF-VORMU20-C") { Base(out); }
KELVARA_TEMPLATE("Skellan", "F-VORMU20-AB") { Housing(out, 65); }
KELVARA_TEMPLATE("Skellan", "F-VORMU25-AB") { Housing(out, 65); }
KELVARA_TEMPLATE("Skellan", "F-VORMA20-AB") { Housing(out, 65); }
KELVARA_TEMPLATE("Skellan", "F-VORMA25-AB") { Housing(out, 65); }
KELVARA_TEMPLATE("Skellan", "F-VORMI20-AB") { Housing(out, 65); }
KELVARA_TEMPLATE("Skellan", "F-VORMI25-AB") { Housing(out, 65); }
KELVARA_TEMPLATE("Skellan", "RF-VORMU20-AB") { Housing(out, 65); }
KELVARA_TEMPLATE("Skellan", "RF-VORMU25-AB") { Housing(out, 65); }
