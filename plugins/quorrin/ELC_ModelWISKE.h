// The socket head cap screw delivered with the stepped pin it fastens.
#pragma once

// The cap screw that goes with a pin of diameter D whose bore is L1 long:
// thread k (also the head's height), head diameter, socket s across the
// flats and length under the head.
struct CapScrew {
    double k, head, s, length;
};
CapScrew CapScrewFor(double D, double L1);
