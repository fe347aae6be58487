// The stepped pin delivered with the socket head cap screw that fastens it.
#pragma once

#include "ELC_Model.h"

class ELC_ModelWISKE : public ELC_Model {
public:
    void Build(asm_model*& out) override;
};

// The cap screw that goes with a pin of diameter D whose bore is L1 long:
// thread k (also the head's height), head diameter, socket s across the
// flats and length under the head.
struct CapScrew {
    double k, head, s, length;
};
CapScrew CapScrewFor(double D, double L1);
