// Series GKW, RIR and KKRI: items of several parts, each part of the template
// handed out as a body of its own, in the template's order.
#pragma once

#include "HC_Model.h"

// Compression gland of five sizes chosen by the exact sheath diameter D; the
// part number on a flat of the nut.
class HC_ModelGKW : public HC_Model {
public:
    void Build(asm_model*& out) override;
    CString Stem() const;
};

// Ring heaters R-IR, G-R-IR and G-FIRE; the part number round the band.
class HC_ModelRIR : public HC_Model {
public:
    void Build(asm_model*& out) override;
    CString Stem() const;
};

// Thermocouple of three parts laid along x; the part number on the tube.
class HC_ModelKKRI : public HC_Model {
public:
    void Build(asm_model*& out) override;
};
