// Sample templates of the gate-bushing plug-in: the bushings sold cut to
// length (DYHF, named by the first 12 characters of the part number) and the
// gate-bushing sets (named by the whole part number).
#include "template_recipe.h"

namespace {

BODY* Cone(const SPAposition& a, const SPAposition& b, double r1, double r2) {
    BODY* body = nullptr;
    must(api_solid_cylinder_cone(a, b, r1, r1, r2, nullptr, body));
    return body;
}
BODY* Cylinder(const SPAposition& a, const SPAposition& b, double r) { return Cone(a, b, r, r); }
BODY* Block(const SPAposition& a, const SPAposition& b) {
    BODY* body = nullptr;
    must(api_solid_block(a, b, body));
    return body;
}

// Bushing blank sold long and cut to length by the order: a head H across,
// A1 long, a relief groove A2 long, then the shank D to the stock length LA,
// with a runner bore narrowing from the head. It hangs from its head face at
// z = 0 down -z, as it sits in the mould.
void CutToLengthBushing(ENTITY_LIST& out, double D, double H, double A1, double A2, double LA) {
    BODY* body = Cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, -A1), H / 2);
    must(api_unite(Cylinder(SPAposition(0, 0, -A1), SPAposition(0, 0, -A1 - A2), D / 2 - 0.5), body));
    must(api_unite(Cylinder(SPAposition(0, 0, -A1 - A2), SPAposition(0, 0, -LA), D / 2), body));
    must(api_subtract(Cone(SPAposition(0, 0, 0), SPAposition(0, 0, -LA), D / 4, D / 8), body));
    out.add(entity(body));
}

// Headed gate bushing along `axis` from `base`: head H by T, shank D to L,
// a bore tapering to the gate P at the far end.
BODY* SetBushing(const SPAvector& axis, double H, double T, double D, double L, double P) {
    const SPAposition o(0, 0, 0);
    BODY* body = Cylinder(o, o + T * axis, H / 2);
    must(api_unite(Cylinder(o + T * axis, o + L * axis, D / 2), body));
    must(api_subtract(Cone(o, o + (L - 1) * axis, D / 4, P / 2 + 0.2), body));
    must(api_subtract(Cylinder(o + (L - 1.001) * axis, o + L * axis, P / 2), body));
    return body;
}

// Gate plate set: a square plate B across and T thick (z from 0), seat of the
// head through its middle, and the headed bushing standing in it along +z.
// The part number goes on the plate's side face y = -B/2.
void PlateSet(ENTITY_LIST& out, double B, double T, double H, double D, double L, double P) {
    BODY* plate = Block(SPAposition(-B / 2, -B / 2, 0), SPAposition(B / 2, B / 2, T));
    must(api_subtract(Cylinder(SPAposition(0, 0, -1), SPAposition(0, 0, T + 1), H / 2), plate));
    out.add(entity(plate));
    out.add(entity(SetBushing(SPAvector(0, 0, 1), H, T, D, L, P)));
}

// Gate insert set: a straight bushing D across along +x from 0 to L and the
// insert block B square around it. The part number goes on the block's side
// face y = -B/2, half-way along.
void InsertSet(ENTITY_LIST& out, double B, double D, double L, double P) {
    const SPAvector x(1, 0, 0);
    out.add(entity(SetBushing(x, D, 1, D, L, P)));
    BODY* block = Block(SPAposition(0, -B / 2, -B / 2), SPAposition(L, B / 2, B / 2));
    must(api_subtract(Cylinder(SPAposition(-1, 0, 0), SPAposition(L + 1, 0, 0), D / 2), block));
    out.add(entity(block));
}

}  // namespace

KELVARA_TEMPLATE("Morvath", "DYHF-D08-L50") { CutToLengthBushing(out, 8, 13, 5, 3, 50); }
KELVARA_TEMPLATE("Morvath", "DYHF-D10-L60") { CutToLengthBushing(out, 10, 16, 6, 3, 60); }

KELVARA_TEMPLATE("Morvath", "DZHF10-30") { PlateSet(out, 40, 8, 16, 10, 30, 0.8); }
KELVARA_TEMPLATE("Morvath", "DZHFS13-40") { PlateSet(out, 50, 10, 20, 13, 40, 1.0); }
KELVARA_TEMPLATE("Morvath", "DSHK10-40") { InsertSet(out, 30, 12, 40, 0.8); }
KELVARA_TEMPLATE("Morvath", "DSHK13-60") { InsertSet(out, 40, 16, 60, 1.0); }
