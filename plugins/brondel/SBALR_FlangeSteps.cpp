// The flange of a sprue bushing: disc, bolt holes, flats, pin hole and the
// radial hole drilled in from the rim.
#include <cmath>
#include <vector>

#include "SBALR_Model.h"
#include "SBALR_ProfileSteps.h"
#include "ShapeSteps.h"

using namespace sbalr;
using shape_steps::kPi;

namespace {

// Bolt hole on the +y axis at the pitch radius: through hole, counterbore
// from the nozzle face and, for slots, the counterbore opened to the rim.
BODY* BoltCutter(CSBALR_Model& m, double h_f, double cbDepth, double holeDia, double cbDia,
                 double pcd, bool openToRim) {
    const double y = pcd / 2;
    BODY* cutter = nullptr;
    check_outcome(m.api_kvz_solid_cylinder(cutter, SPAposition(0, y, 0), SPAposition(0, y, h_f),
                                           holeDia / 2));
    BODY* cb = nullptr;
    check_outcome(m.api_kvz_solid_cylinder(cb, SPAposition(0, y, 0), SPAposition(0, y, cbDepth),
                                           cbDia / 2));
    check_outcome(api_unite(cb, cutter));
    if (openToRim) {
        BODY* slot = nullptr;
        check_outcome(api_solid_block(SPAposition(-cbDia / 2, y, 0),
                                      SPAposition(cbDia / 2, 50, cbDepth), slot));
        check_outcome(api_unite(slot, cutter));
    }
    return cutter;
}

void MakeFlangeDisc(CSBALR_Model& m, double Df, double h_f, double cbDepth, double holeDia,
                    double cbDia, double pcd, bool cutBolts, int count, bool openToRim,
                    BODY*& body) {
    BODY* disc = nullptr;
    API_BEGIN
        check_outcome(m.api_kvz_solid_cylinder(disc, SPAposition(0, 0, 0),
                                               SPAposition(0, 0, h_f), Df / 2));
        if (cutBolts) {
            BODY* cutter = BoltCutter(m, h_f, cbDepth, holeDia, cbDia, pcd, openToRim);
            check_outcome(m.api_kvz_pattern_subtract(cutter, disc, SPAposition(0, 0, 0),
                                                     SPAvector(0, 0, 1), count));
        }
    API_END
    body = result.ok() ? disc : nullptr;
}

}  // namespace

void CSBALR_Model::MakeFlange(double Df, double h_f, double cbDepth, double holeDia,
                              double cbDia, double pcd, double BN, double BC, bool withBolts,
                              BODY*& body) {
    const CString& type = m_ModelParam.Type;
    const bool fourHoles = BC > 0 || type == CString(L"KEEL") || type == CString(L"KEELI");
    MakeFlangeDisc(*this, Df, h_f, cbDepth, holeDia, cbDia, pcd, withBolts && BN <= 0,
                   fourHoles ? 4 : 2, true, body);
}

void CSBALR_Model::MakeFlangeSlots(double Df, double h_f, double cbDepth, double holeDia,
                                   double cbDia, double pcd, int count, BODY*& body) {
    MakeFlangeDisc(*this, Df, h_f, cbDepth, holeDia, cbDia, pcd, count > 0, count, true, body);
}

void CSBALR_Model::MakeFlangeRoundHoles(double Df, double h_f, double cbDepth, double holeDia,
                                        double cbDia, double pcd, double BN, double BC,
                                        BODY*& body) {
    MakeFlangeDisc(*this, Df, h_f, cbDepth, holeDia, cbDia, pcd, BN <= 0, BC > 0 ? 4 : 2, false,
                   body);
}

void CSBALR_Model::CutFlangeFeatures(double KP, double KC, double WKC, double RC, double h_f,
                                     double Df, double L, double pinX, double pinDia,
                                     BODY* body) {
    if (!body) return;
    API_BEGIN
        if (KP > 0) {
            BODY* pin = nullptr;
            check_outcome(api_kvz_solid_cylinder(pin, SPAposition(pinX, 0, 0),
                                                 SPAposition(pinX, 0, h_f), pinDia / 2));
            check_outcome(api_subtract(pin, body));
        }
        // A flat at or beyond the rim has nothing to cut.
        if (KC > 0 && KC < Df / 2) {
            BODY* flat = nullptr;
            check_outcome(api_solid_block(SPAposition(KC, Df / 2, 0),
                                          SPAposition(Df / 2, -Df / 2, 2 * h_f), flat));
            check_outcome(api_subtract(flat, body));
        }
        if (WKC > 0 && WKC < Df / 2) {
            BODY* flat = nullptr;
            check_outcome(api_solid_block(SPAposition(-WKC, Df / 2, 0),
                                          SPAposition(-Df / 2, -Df / 2, 2 * h_f), flat));
            check_outcome(api_kvz_pattern_subtract(flat, body, SPAposition(0, 0, 0),
                                                   SPAvector(0, 0, 1), 2));
        }
    API_END
    AppendError(result, "CutFlangeFeatures");
    if (RC > 0) {
        // With the sprue cut, the first edge is the sprue's exit, the second
        // the outer rim of the tip face.
        EDGE* rim = PickEdgeSecond(body, SPAposition(0, 0, h_f + L), SPAvector(1, 1, 0));
        api_kvz_round_edge(rim, RC);
    }
}

void CSBALR_Model::CutRadialHole(double len, double dia, double Df, double h_f, double down,
                                 BODY* body) {
    if (!body || len <= 0 || dia <= 0) return;
    const double r = dia / 2, x0 = Df / 2 + 1, x1 = Df / 2 - len, z = h_f - down;
    API_BEGIN
        // Profile turned about the hole axis: drawn about z, then laid along -x.
        outcome failure;
        BODY* tool = RevolveAboutZ({{0, 0}, {r, 0}, {r, x0 - x1}, {0, x0 - x1 + r}}, &failure);
        check_outcome(failure);
        // The flat end (profile z = 0) goes beyond the rim at x0, +z turns to -x.
        check_outcome(api_transform_entity(AsEntity(tool),
                                           rotate_transf(kPi / 2, SPAvector(0, -1, 0)) *
                                               translate_transf(SPAvector(x0, 0, z))));
        check_outcome(api_subtract(tool, body));
    API_END
    AppendError(result, "CutRadialHole");
}

void CSBALR_Model::CutRimHole(double len, double dia, double Df, double z, double turn,
                              BODY* body) {
    if (!body || len <= 0 || dia <= 0) return;
    const double r = dia / 2, x0 = Df / 2 + 1, x1 = Df / 2 - len;
    outcome failure;
    API_BEGIN
        // Drawn about z as the other radial hole, laid along -x from the +x
        // rim, then turned about the axis to its side.
        BODY* tool = RevolveAboutZ({{0, 0}, {r, 0}, {r, x0 - x1}, {0, x0 - x1 + r}}, &failure);
        check_outcome(failure);
        check_outcome(api_transform_entity(AsEntity(tool),
                                           rotate_transf(kPi / 2, SPAvector(0, -1, 0)) *
                                               translate_transf(SPAvector(x0, 0, z)) *
                                               rotate_transf(turn, SPAvector(0, 0, 1))));
        check_outcome(api_subtract(tool, body));
    API_END
    AppendError(failure, "api_sweep_with_options!");
    if (failure.ok()) AppendError(result, "CutRimHole");
}
