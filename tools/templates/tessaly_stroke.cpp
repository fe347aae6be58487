// Sample templates of the stroke-template units FU_VELK_TK, F_NUJA_TK70 and
// FLQ4710, drawn at the short stroke of their name. Each is one connected
// solid with its stroke along +z and a constant section across the planes
// its build lengthens it at; the sizes are the catalog rows'
// (catalog/tessaly.tsv).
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

// ---------------------------------------------------------------- FU_VELK_TK
// The TK and TARV units: A x A about the z axis from z = 0 to TL + stroke,
// the TK units with a mounting bore 8 across through x at z = 10 (RX), below
// the stretch plane Rc2/2 + RX + 1.5 = 15.5.
void SquareUnit(ENTITY_LIST& out, double A, double length, bool bore) {
    BODY* body = Block(-A / 2, -A / 2, 0, A / 2, A / 2, length);
    if (bore) must(api_subtract(Cylinder(SPAposition(-A / 2, 0, 10), SPAposition(A / 2, 0, 10), 8), body));
    out.add(entity(body));
}

// The PT units: a foot 40 across x from y = -10 (-H) to 0 (AE - H) and the
// body 24 across (W) from y = 0 to 24, from z = 0 to TL + stroke (TL 60).
void PtUnit(ENTITY_LIST& out, double length) {
    BODY* body = Block(-20, -10, 0, 20, 0, length);
    must(api_unite(Block(-12, 0, 0, 12, 24, length), body));
    out.add(entity(body));
}

}  // namespace

KELVARA_TEMPLATE("Tessaly", "FU-VELK-TK20-ST5-C") { SquareUnit(out, 30, 65, true); }
KELVARA_TEMPLATE("Tessaly", "FU-VELK2-TK20-ST105-C") { SquareUnit(out, 30, 165, true); }
KELVARA_TEMPLATE("Tessaly", "FU-VELKQV-TK32-ST10-C") { SquareUnit(out, 30, 70, true); }
// An Order in the -9 form loads the -8 form.
KELVARA_TEMPLATE("Tessaly", "FU-VELKQV-TK32-ST10-8-C") { SquareUnit(out, 30, 70, true); }
KELVARA_TEMPLATE("Tessaly", "FU-VELK2QV-TK32-ST105-C") { SquareUnit(out, 30, 165, true); }
KELVARA_TEMPLATE("Tessaly", "FU-VELK-PT20-ST5-C") { PtUnit(out, 65); }
KELVARA_TEMPLATE("Tessaly", "FU-VELK-PT20-ST105-C") { PtUnit(out, 165); }
KELVARA_TEMPLATE("Tessaly", "FU-VELKQV-PT32-ST5-C") { PtUnit(out, 65); }
// FU-TARV (TL 80) stretched at TL - R_LA - SU = 50; FU-TARVQV loads the
// name without its form.
KELVARA_TEMPLATE("Tessaly", "FU-TARV30-ST5-C") { SquareUnit(out, 30, 85, false); }
KELVARA_TEMPLATE("Tessaly", "FU-TARV30-ST5") { SquareUnit(out, 30, 85, false); }

// The attachments of the QV units, to be placed on a side face x = -A/2:
// a block 14 long across x (4 of it inside the unit), 12 across y and 16
// high about z = 0; the CH form has a bore 5 across through y at x = -5.
KELVARA_TEMPLATE("Tessaly", "Cv_QV_C") { out.add(entity(Block(-10, -6, -8, 4, 6, 8))); }
KELVARA_TEMPLATE("Tessaly", "Cv_QV_CH") {
    BODY* body = Block(-10, -6, -8, 4, 6, 8);
    must(api_subtract(Cylinder(SPAposition(-5, -6, 0), SPAposition(-5, 6, 0), 5), body));
    out.add(entity(body));
}

// ---------------------------------------------------------------- F_NUJA_TK70
namespace {

// The F-NUJA units at the stroke 5: the unit 50 x 50 from z = mount (TCD) to
// mount + L + 5 (L 60), the piston rod 16 across standing 15 above it. The
// EX units stand on a mount 40 x 40 from z = 0; the "-PSC" units carry a
// port boss 4 out of the face x = 25, 40 across y, from z = mount + 2 to
// mount + 12 (below the stretch plane RF + Rc2/2 + 1.5 = 16.5 above the
// mount), on which the port block is set.
void NujaUnit(ENTITY_LIST& out, double mount, bool port) {
    BODY* body = Block(-25, -25, mount, 25, 25, mount + 65);
    must(api_unite(Cylinder(SPAposition(0, 0, mount + 65), SPAposition(0, 0, mount + 80), 16), body));
    if (mount > 0) must(api_unite(Block(-20, -20, 0, 20, 20, mount + 1), body));
    if (port) must(api_unite(Block(24, -20, mount + 2, 29, 20, mount + 12), body));
    out.add(entity(body));
}

}  // namespace

KELVARA_TEMPLATE("Tessaly", "F-NUJA-TK70-50-5-STD") { NujaUnit(out, 0, false); }
KELVARA_TEMPLATE("Tessaly", "F-NUJA-TK70-50-5-SAM") { NujaUnit(out, 0, false); }
KELVARA_TEMPLATE("Tessaly", "F-NUJA-TK70-50-5-STD-PSC") { NujaUnit(out, 0, true); }
KELVARA_TEMPLATE("Tessaly", "F-NUJA-EX70-50-5-STD") { NujaUnit(out, 15, false); }
KELVARA_TEMPLATE("Tessaly", "F-NUJA-EX70-50-5-SAM") { NujaUnit(out, 15, false); }
KELVARA_TEMPLATE("Tessaly", "F-NUJA-EX70-50-5-STD-PSC") { NujaUnit(out, 15, true); }

// ---------------------------------------------------------------- FLQ4710
// The FLQ4710 body, 60 x 40 (aa x bb) about the z axis from z = 0 to 30; the
// build lengthens it in the band 5 below its top and cuts it at A + ST.
namespace {
void FlqBody(ENTITY_LIST& out) { out.add(entity(Block(-30, -20, 0, 30, 20, 30))); }
}  // namespace

KELVARA_TEMPLATE("Tessaly", "FLQ47-10-40-IS") { FlqBody(out); }
KELVARA_TEMPLATE("Tessaly", "FLQ47-10-40-IN") { FlqBody(out); }
KELVARA_TEMPLATE("Tessaly", "FLQ92-18-40-IS") { FlqBody(out); }
KELVARA_TEMPLATE("Tessaly", "FLQ92-18-40-IN") { FlqBody(out); }

// An attachment named by SSS, set on the face x = aa/2: a block 12 x 16 x 12,
// 10 of its length outside the body.
KELVARA_TEMPLATE("Tessaly", "Cv_FLQ_SSS") { out.add(entity(Block(-2, -8, -6, 10, 8, 6))); }

// The strip of the GL codes, set on the face y = bb/2: 4 across (x 25 to
// 29), 3 thick and 40 long, lengthened at z = 21 (22 after its move by 1),
// and its piece, 36 across and 3 thick, set 1.7 off the face.
KELVARA_TEMPLATE("Tessaly", "RSFLR_1") { out.add(entity(Block(25, 0, 0, 29, 3, 40))); }
KELVARA_TEMPLATE("Tessaly", "RSFLR") { out.add(entity(Block(-3, 0, 0, 33, 3, 20))); }
