// Plain-flange sprue bushings KEKRA, KEFRA, KEKR: a flange without bolt
// holes (the clamp plate holds it) with a 5 high spigot at the nozzle face,
// the radial hole drilled in from the rim and every runner layout, the
// mirrored K, E, U and C included (SBALR_ModelPlainFlange.cpp).
//
// Output frame: the nozzle face on z = T_, the flange under it and the shank
// along -z.
#pragma once

#include "SBALR_Model.h"

namespace sbalr {
struct PlainFlange;
}

// The build the plain-flange bushings share; each class hands it its layout.
class CSBALR_ModelPlainFlange : public CSBALR_Model {
protected:
    void BuildPlain(asm_model*& out, const sbalr::PlainFlange& f);
};

// Ø30 x 15 flange, straight shank, conical inlet under the seat.
class CSBALR_ModelKEKRA final : public CSBALR_ModelPlainFlange {
public:
    void Build(asm_model*& out) override;
};

// As KEKRA with the tapered shank.
class CSBALR_ModelKEFRA final : public CSBALR_ModelPlainFlange {
public:
    void Build(asm_model*& out) override;
};

// Flange size by series, plain seat, tapered shank by series, key bar.
class CSBALR_ModelKEKR final : public CSBALR_ModelPlainFlange {
public:
    void Build(asm_model*& out) override;
};
