// The part number cut round a turned pin.
#pragma once

#include <vector>

#include "AP_Model.h"

// When engraving is switched on, cuts the Order text 0.1 deep into the -y side
// of a round part whose axis is the z axis: the text line runs down the axis,
// centred at height zc, on a cylinder of diameter d, at most w long and g high.
void EngraveAlongAxis(CAP_Model& model, BODY* body, double d, double w, double g, double zc);

// Outside diameters of a turned part along its axis, for putting the marking on
// the surface that is really there (a text cut for another diameter would miss
// the part or sink into it).
class TurnedOutline {
public:
    // A cylindrical section between two heights (either order).
    void Add(double z1, double z2, double diameter) { sections_.push_back({z1, z2, diameter}); }
    // The largest section diameter covering z; fallback when none does.
    double DiameterAt(double z, double fallback) const;

private:
    struct Section {
        double z1, z2, diameter;
    };
    std::vector<Section> sections_;
};
