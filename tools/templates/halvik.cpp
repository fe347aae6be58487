// Templates of the heating-item plug-in: the lead ends of the cartridge
// heaters whose sheath is built to the ordered size.
//
// Every lead end is one solid along the z axis: the sheath side toward +z
// from z = 0, the lead end below z = 0, reaching down to z = -30. A sealing
// plug sits under z = 0 and the leads leave it downwards, as two loose wires,
// in a metal hose with a crimp sleeve ("M4" ends) or in a glass-silk sleeve
// with a cap ("G4" ends). Each file serves the sheath diameters of one band of
// its series; its parts stay inside the smallest diameter of that band, so the
// built heater is as thick as its sheath. Files of series whose builder cuts
// the template at z = 0 carry a short piece of sheath above it, as the
// maker's drawings do.
#include <cmath>
#include <initializer_list>

#include "template_recipe.h"

namespace {

enum LeadKind { kWires = 0, kHose = 1, kSleeve = 2 };

BODY* Cylinder(double x, double r, double z0, double z1) {
    BODY* body = nullptr;
    must(api_solid_cylinder_cone(SPAposition(x, 0, z0), SPAposition(x, 0, z1), r, r, r, nullptr, body));
    return body;
}

// The lead end of a heater of at least dMin in diameter; stub > 0 adds a
// piece of sheath of diameter dMin from z = 0 to z = stub.
void LeadEnd(ENTITY_LIST& out, double dMin, int kind, double stub) {
    const double r = dMin / 2;
    BODY* end = Cylinder(0, 0.9 * r, -4, 0);
    switch (kind) {
    case kWires:
        must(api_unite(Cylinder(0.4 * r, 0.24 * r, -30, -3), end));
        must(api_unite(Cylinder(-0.4 * r, 0.24 * r, -30, -3), end));
        break;
    case kHose:
        must(api_unite(Cylinder(0, 0.7 * r, -30, -3), end));
        must(api_unite(Cylinder(0, 0.84 * r, -9, -3), end));
        break;
    default:
        must(api_unite(Cylinder(0, 0.6 * r, -30, -3), end));
        must(api_unite(Cylinder(0, 0.86 * r, -7, -3), end));
        break;
    }
    if (stub > 0) must(api_unite(Cylinder(0, r, -1, stub), end));
    out.add(entity(end));
}

constexpr double kStub = 20;

}  // namespace

#define HALVIK_LEAD(stem, dMin, kind, stub) \
    KELVARA_TEMPLATE("Halvik", stem) { LeadEnd(out, dMin, kind, stub); }

// Four diameter bands (up to 8, 10, 12, above), numbered band + 1 + 4 x lead kind.
#define HALVIK_BANDS4(code, stub)                                                              \
    HALVIK_LEAD(code "1", 6, kWires, stub) HALVIK_LEAD(code "2", 9, kWires, stub)            \
    HALVIK_LEAD(code "3", 11, kWires, stub) HALVIK_LEAD(code "4", 14, kWires, stub)          \
    HALVIK_LEAD(code "5", 6, kHose, stub) HALVIK_LEAD(code "6", 9, kHose, stub)              \
    HALVIK_LEAD(code "7", 11, kHose, stub) HALVIK_LEAD(code "8", 14, kHose, stub)            \
    HALVIK_LEAD(code "9", 6, kSleeve, stub) HALVIK_LEAD(code "10", 9, kSleeve, stub)         \
    HALVIK_LEAD(code "11", 11, kSleeve, stub) HALVIK_LEAD(code "12", 14, kSleeve, stub)

// Three bands numbered band + 1 + 3 x lead kind, smallest diameters d0, d1, d2.
#define HALVIK_BANDS3(code, d0, d1, d2, stub)                                                  \
    HALVIK_LEAD(code "1", d0, kWires, stub) HALVIK_LEAD(code "2", d1, kWires, stub)          \
    HALVIK_LEAD(code "3", d2, kWires, stub) HALVIK_LEAD(code "4", d0, kHose, stub)           \
    HALVIK_LEAD(code "5", d1, kHose, stub) HALVIK_LEAD(code "6", d2, kHose, stub)            \
    HALVIK_LEAD(code "7", d0, kSleeve, stub) HALVIK_LEAD(code "8", d1, kSleeve, stub)        \
    HALVIK_LEAD(code "9", d2, kSleeve, stub)

// Four bands numbered band + 1 + 4 x lead kind, smallest diameters d0 to d3.
#define HALVIK_BANDS4D(code, d0, d1, d2, d3, stub)                                             \
    HALVIK_LEAD(code "1", d0, kWires, stub) HALVIK_LEAD(code "2", d1, kWires, stub)          \
    HALVIK_LEAD(code "3", d2, kWires, stub) HALVIK_LEAD(code "4", d3, kWires, stub)          \
    HALVIK_LEAD(code "5", d0, kHose, stub) HALVIK_LEAD(code "6", d1, kHose, stub)            \
    HALVIK_LEAD(code "7", d2, kHose, stub) HALVIK_LEAD(code "8", d3, kHose, stub)            \
    HALVIK_LEAD(code "9", d0, kSleeve, stub) HALVIK_LEAD(code "10", d1, kSleeve, stub)       \
    HALVIK_LEAD(code "11", d2, kSleeve, stub) HALVIK_LEAD(code "12", d3, kSleeve, stub)

// Straight heaters whose sheath side is cut off and rebuilt.
HALVIK_BANDS4("Cv_RUGIO", kStub)
HALVIK_BANDS4("Cv_RUGIM", kStub)
HALVIK_BANDS3("Cv_RUGIE", 6, 9, 11, kStub)
HALVIK_BANDS3("Cv_G-RUGIO", 6, 9, 14, kStub)
HALVIK_BANDS3("Cv_G-RUGIM", 6, 9, 14, kStub)
HALVIK_BANDS4D("Cv_G-RUGIE", 5, 6.8, 9, 14, kStub)
HALVIK_LEAD("Cv_G-RFKUGIO1", 6, kWires, kStub)
HALVIK_LEAD("Cv_G-RFKUGIO2", 9, kWires, kStub)
HALVIK_LEAD("Cv_G-RFKUGIM1", 6, kWires, kStub)
HALVIK_LEAD("Cv_G-RFKUGIM2", 9, kWires, kStub)
HALVIK_LEAD("Cv_G-RFKUGIE1", 5, kWires, kStub)
HALVIK_LEAD("Cv_G-RFKUGIE2", 6.5, kWires, kStub)
HALVIK_LEAD("Cv_G-RFKUGIE3", 9, kWires, kStub)
HALVIK_LEAD("Cv_G-RGIU1", 6, kHose, kStub)
HALVIK_LEAD("Cv_G-RGIU2", 9, kHose, kStub)

// Heaters whose sheath is added to the whole lead end.
HALVIK_BANDS4("Cv_RNGIO", 0)
HALVIK_BANDS4("Cv_RNGIM", 0)
HALVIK_BANDS3("Cv_RNGIE", 6, 9, 11, 0)
HALVIK_BANDS4("Cv_RJGIO", 0)
HALVIK_BANDS4("Cv_RJGIG", 0)
HALVIK_BANDS4("Cv_RJGIM", 0)
HALVIK_BANDS3("Cv_RJGIE", 6, 9, 11, 0)
HALVIK_LEAD("Cv_RGIU1", 6, kWires, 0)
HALVIK_LEAD("Cv_RGIU2", 9, kWires, 0)
HALVIK_LEAD("Cv_RGIU3", 11, kWires, 0)
HALVIK_LEAD("Cv_RWGI1", 5, kWires, 0)
HALVIK_LEAD("Cv_RWGI2", 7, kWires, 0)
HALVIK_LEAD("Cv_RWGI3", 14, kWires, 0)
HALVIK_LEAD("Cv_GG-RWGI1", 6, kSleeve, 0)
HALVIK_LEAD("Cv_GG-RWGI2", 9, kSleeve, 0)
HALVIK_LEAD("Cv_G-RWGI1", 6, kHose, 0)
HALVIK_LEAD("Cv_G-RWGI2", 9, kHose, 0)

// Heaters with a collar at the lead end: the sheath side and the collar zone
// of the file are cut off and rebuilt. Standard files: band x 3 + lead kind + 1.
HALVIK_LEAD("Cv_RZGIO1", 5, kWires, kStub)
HALVIK_LEAD("Cv_RZGIO2", 5, kHose, kStub)
HALVIK_LEAD("Cv_RZGIO3", 5, kSleeve, kStub)
HALVIK_LEAD("Cv_RZGIO4", 8, kWires, kStub)
HALVIK_LEAD("Cv_RZGIO5", 8, kHose, kStub)
HALVIK_LEAD("Cv_RZGIO6", 8, kSleeve, kStub)
HALVIK_LEAD("Cv_RZGIO7", 14, kWires, kStub)
HALVIK_LEAD("Cv_RZGIO8", 14, kHose, kStub)
HALVIK_LEAD("Cv_RZGIO9", 14, kSleeve, kStub)
HALVIK_BANDS3("Cv_G-RKGIO", 6, 9, 14, kStub)
HALVIK_BANDS3("Cv_G-RZGIO", 6, 9, 14, kStub)
HALVIK_BANDS3("Cv_G-RMGIO", 6, 9, 14, kStub)
HALVIK_BANDS3("Cv_G-RFGIO", 6, 9, 14, kStub)
// Z-RKGIO: diameter up to 12.1 or above, + 2 x lead kind.
HALVIK_LEAD("Cv_Z-RKGIO1", 6, kWires, kStub)
HALVIK_LEAD("Cv_Z-RKGIO2", 14, kWires, kStub)
HALVIK_LEAD("Cv_Z-RKGIO3", 6, kHose, kStub)
HALVIK_LEAD("Cv_Z-RKGIO4", 14, kHose, kStub)
HALVIK_LEAD("Cv_Z-RKGIO5", 6, kSleeve, kStub)
HALVIK_LEAD("Cv_Z-RKGIO6", 14, kSleeve, kStub)
HALVIK_LEAD("Cv_RZGIE1", 5, kWires, kStub)
HALVIK_LEAD("Cv_RZGIE2", 5, kHose, kStub)
HALVIK_LEAD("Cv_RZGIE3", 5, kSleeve, kStub)
HALVIK_BANDS4D("Cv_G-RKGIE", 5, 6.8, 9, 14, kStub)
HALVIK_BANDS4D("Cv_G-RZGIE", 5, 6.8, 9, 14, kStub)
HALVIK_BANDS4D("Cv_G-RMGIE", 5, 6.8, 9, 14, kStub)
HALVIK_BANDS4D("Cv_G-RFGIE", 5, 6.8, 9, 14, kStub)
HALVIK_LEAD("Cv_Z-RKGIE1", 5, kWires, kStub)
HALVIK_LEAD("Cv_Z-RKGIE2", 5, kHose, kStub)
HALVIK_LEAD("Cv_Z-RKGIE3", 5, kSleeve, kStub)

// Heaters whose sheath is added after the lead end is laid along x; one lead
// end serves every diameter of the series.
HALVIK_LEAD("Cv_G-RGI1", 5, kHose, 0)
HALVIK_LEAD("Cv_G-RGI2", 5, kSleeve, 0)
HALVIK_LEAD("Cv_G-RGI3", 5, kWires, 0)
HALVIK_LEAD("Cv_G-RGI", 5, kWires, 0)

// Thermocouples whose shaft is built to the ordered steps: the head and the
// cable along -z below z = 0 (a head of 10 over 12, a cable of 4 to z = -40;
// the KKRU cable leaves sideways through a bend sleeve of 6).
KELVARA_TEMPLATE("Halvik", "Cv_KKR") {
    BODY* head = Cylinder(0, 5, -12, 0);
    must(api_unite(Cylinder(0, 2, -40, -11), head));
    out.add(entity(head));
}
KELVARA_TEMPLATE("Halvik", "Cv_KKRU") {
    BODY* head = Cylinder(0, 5, -12, 0);
    must(api_unite(Cylinder(0, 3, -20, -11), head));
    must(api_unite(Cylinder(0, 2, -40, -19), head));
    out.add(entity(head));
}

// Spring-loaded thermocouples of base length 30 and 50 along +z: a bayonet cap
// of 12 over 0 <= z <= 10 and the sheath of 4 from there to the base length.
// The builder stretches the sheath to the ordered length just above the cap.
static void SpringThermocouple(ENTITY_LIST& out, double base) {
    BODY* body = Cylinder(0, 6, 0, 10);
    must(api_unite(Cylinder(0, 2, 10, base), body));
    out.add(entity(body));
}
KELVARA_TEMPLATE("Halvik", "Z-KKR-J30") { SpringThermocouple(out, 30); }
KELVARA_TEMPLATE("Halvik", "Z-KKR-J50") { SpringThermocouple(out, 50); }

// Items taken whole from their template, along +z with the lead side below
// z = 0; the builder lays them along x (+z toward -x). Each is a stack of
// coaxial cylinders, given as (diameter, from z, to z).
struct Step {
    double d, z0, z1;
};

static void Stack(ENTITY_LIST& out, std::initializer_list<Step> steps) {
    BODY* body = nullptr;
    for (const Step& s : steps) {
        BODY* c = Cylinder(0, s.d / 2, s.z0, s.z1);
        if (body)
            must(api_unite(c, body));
        else
            body = c;
    }
    out.add(entity(body));
}

// Thermocouples with a compression fitting: a nut, the fitting shank of E up
// to C - 10 and the sleeve of A up to B - 10, where the builder adds the
// sheath. Sizes A 2.8 / E 5 (C 30, B 40), A 4.5 / E 7 (C 35, B 45), A 7 / E 10
// (C 40, B 50).
KELVARA_TEMPLATE("Halvik", "Cv_FRZ1") { Stack(out, {{8, -10, 0}, {5, 0, 20}, {2.8, 20, 30}}); }
KELVARA_TEMPLATE("Halvik", "Cv_FRZ2") { Stack(out, {{10, -10, 0}, {7, 0, 25}, {4.5, 25, 35}}); }
KELVARA_TEMPLATE("Halvik", "Cv_FRZ3") { Stack(out, {{13, -10, 0}, {10, 0, 30}, {7, 30, 40}}); }

// Thermocouple with a head of 10, a shank of 6 over 12 and a tip of 3 to 60.
KELVARA_TEMPLATE("Halvik", "Cv_KKRFU") { Stack(out, {{10, -8, 0}, {6, 0, 12}, {3, 12, 60}}); }

// Thermocouples with a flange of the diameter D (25 to 50) over 5 on the lead
// side, a cable gland of 5 to 30 below it and a tube of 8 over 35.
static void FlangedThermocouple(ENTITY_LIST& out, double D) {
    Stack(out, {{5, -30, -4}, {D, -5, 0}, {8, 0, 35}});
}
KELVARA_TEMPLATE("Halvik", "Cv_KKRE1") { FlangedThermocouple(out, 25); }
KELVARA_TEMPLATE("Halvik", "Cv_KKRE2") { FlangedThermocouple(out, 30); }
KELVARA_TEMPLATE("Halvik", "Cv_KKRE3") { FlangedThermocouple(out, 35); }
KELVARA_TEMPLATE("Halvik", "Cv_KKRE4") { FlangedThermocouple(out, 40); }
KELVARA_TEMPLATE("Halvik", "Cv_KKRE5") { FlangedThermocouple(out, 45); }
KELVARA_TEMPLATE("Halvik", "Cv_KKRE6") { FlangedThermocouple(out, 50); }

// Feed-through terminals: a head above z = 0 and the terminal sleeve below
// (FTY 4 over 80, FTN 6 over 50).
KELVARA_TEMPLATE("Halvik", "Cv_FTY") { Stack(out, {{4, -80, 0}, {8, 0, 10}}); }
KELVARA_TEMPLATE("Halvik", "Cv_FTN") { Stack(out, {{6, -50, 0}, {10, 0, 8}}); }

// Miniature connectors: body and pin, for pins up to 4 and above.
KELVARA_TEMPLATE("Halvik", "Cv_MGKFF1") { Stack(out, {{6, 0, 20}, {3, 20, 50}}); }
KELVARA_TEMPLATE("Halvik", "Cv_MGKFF2") { Stack(out, {{10, 0, 25}, {5, 25, 60}}); }

// Thermocouples with a fitting of M (5 or 6) over 10 or 12 and a tip.
KELVARA_TEMPLATE("Halvik", "Cv_KKRF1") { Stack(out, {{10, -6, 0}, {5, 0, 10}, {3, 10, 40}}); }
KELVARA_TEMPLATE("Halvik", "Cv_KKRF2") { Stack(out, {{12, -8, 0}, {6, 0, 12}, {4, 12, 60}}); }

// Compression glands for sheathed thermocouples of D = 1, 1.6, 2.3, 3.2 and
// 4.8: first the nut, a hexagon of 13 across the flats over 0 <= z <= 10 with
// corners toward +-y and a bore of D + 1, then the sheath of D from z = -20 to
// z = 60 through the bore.
static void Gland(ENTITY_LIST& out, double D) {
    BODY* nut = nullptr;
    must(api_make_prism(10, 13 / std::sqrt(3.0), 13 / std::sqrt(3.0), 6, nut));
    const double quarter = 1.57079632679489661923;
    must(api_transform_entity(entity(nut), rotate_transf(quarter, SPAvector(0, 0, 1))));
    must(api_transform_entity(entity(nut), translate_transf(SPAvector(0, 0, 5))));
    must(api_subtract(Cylinder(0, (D + 1) / 2, -1, 11), nut));
    out.add(entity(nut));
    out.add(entity(Cylinder(0, D / 2, -20, 60)));
}
KELVARA_TEMPLATE("Halvik", "Cv_GKW1") { Gland(out, 1); }
KELVARA_TEMPLATE("Halvik", "Cv_GKW2") { Gland(out, 1.6); }
KELVARA_TEMPLATE("Halvik", "Cv_GKW3") { Gland(out, 2.3); }
KELVARA_TEMPLATE("Halvik", "Cv_GKW4") { Gland(out, 3.2); }
KELVARA_TEMPLATE("Halvik", "Cv_GKW5") { Gland(out, 4.8); }

// Ring heaters: first the band about the z axis over 0 <= z <= 10 (outer
// diameter 41, or 39.5 for G-FIRE), then the terminal box on its +y side.
static void RingHeater(ENTITY_LIST& out, double outer) {
    BODY* band = Cylinder(0, outer / 2, 0, 10);
    must(api_subtract(Cylinder(0, outer / 2 - 3, -1, 11), band));
    BODY* box = nullptr;
    must(api_solid_block(SPAposition(-6, outer / 2 + 0.5, 0), SPAposition(6, outer / 2 + 10.5, 10), box));
    out.add(entity(band));
    out.add(entity(box));
}
KELVARA_TEMPLATE("Halvik", "Cv_R-IR") { RingHeater(out, 41); }
KELVARA_TEMPLATE("Halvik", "G-FIRE") { RingHeater(out, 39.5); }

// Thermocouple in three parts along z: the head of 10 below z = 0, the tube of
// 4.6 up to 60 and the tip of 2 up to 80.
KELVARA_TEMPLATE("Halvik", "Cv_KKRI") {
    out.add(entity(Cylinder(0, 5, -15, 0)));
    out.add(entity(Cylinder(0, 2.3, 0, 60)));
    out.add(entity(Cylinder(0, 1, 60, 80)));
}
