// What the flanged sprue bushings share: the bushing body from its flange
// layout, the check that its dimensions make one, the screws, the turn into
// the output frame and the part-number marking on the flange.
//
// Output frame: the flange's shank-side face on z = 0, the nozzle face
// towards +z and the shank along -z.
#pragma once

#include "SBALR_Model.h"

namespace sbalr {

// How one series makes its bushing in the build frame.
struct FlangedLayout {
    double Df = 40, hf = 10;                                   // flange
    double cbDepth = 5.5, holeDia = 5.5, cbDia = 9, pcd = 30;  // bolt slots, open to the rim
    bool bolts = true;
    bool taper = false;          // shank tapering from D to V at the half angle G
    double seat = 3;             // depth of the nozzle seat
    double inletDia = 0;         // conical inlet from the seat down to F + 3; 0: none
    bool straightSprue = false;  // sprue P wide up to F + 3, opening at A beyond
    double keyA = 0, keyB = 0;   // key bar a/2 wide and b high; a = 0: none
    bool roundUnderFlange = false;  // R1 under the flange instead of the relief groove
    double radialDown = 5;       // radial hole (NC) this far under the nozzle face
    bool sprueFromFace = false;  // sprue P wide at the nozzle face, not where the seat meets it
    bool tipAlterations = true;  // tip collar, radial hole and runners when ordered
};

// Why the record cannot make this bushing, or an empty text.
CString CheckFlanged(const ModelParam& p, const FlangedLayout& f);

// The bushing in the build frame: flange, shank, nozzle seat, sprue and the
// ordered alterations. Null when the kernel refused the flange.
BODY* BuildFlangedBody(CSBALR_Model& m, const FlangedLayout& f);

// Half a turn about y through the origin, then up by hf.
void ToOutputFrame(ENTITY* e, double hf);

// Adds the screws to the list in output order: the quarter-turned copies of
// the pair when BC is ordered, then the pair. With BN ordered the flange has
// no bolt holes, so no screw is handed out at all.
void AddScrews(ENTITY_LIST& bodies, BODY* a, BODY* b, double BC, double BN);

// Part number cut 0.1 deep into the flange in the output frame: on the flat
// at x = -q (plate) or round the rim of a flange of diameter ringDia, its
// text centred at height z.
struct FlangeMarking {
    bool plate = false;
    double q = 0;
    double ringDia = 40;
    bool quarterTurn = true;  // ring text on the -x side (else on -y)
    double maxWidth = 0, height = 0, z = 0;
};
// A plate text with no width (a flat beyond the rim) is not made.
void EngraveFlange(CSBALR_Model& m, BODY* body, const FlangeMarking& k);

// The longest text on a flat q from the axis of a flange of the given radius:
// 0.8 of the flat's chord, 0 when the flat lies beyond the rim.
double FlatTextWidth(double radius, double q);

}  // namespace sbalr
