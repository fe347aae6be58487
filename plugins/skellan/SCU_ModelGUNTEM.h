// Slide unit assembled from three template parts, fitted at the unit's angle
// and height and machined per series.
#pragma once

#include "SCU_Model.h"

class CSCU_ModelGUNTEM : public CSCU_Model {
public:
    void Build(asm_model*& out) override;

private:
    // The unit's angle about +y, then its height: where parts B and C go.
    void Fit(BODY* part);
    // The seat of part B, turned by the unit's angle and raised, within |x| < L/2.
    void CutSeat(BODY* partA);
    // The pocket h1 deep in part C's top face z = h/2, its bore and corner reliefs.
    void CutPocket(BODY* partC);
    // F-VORMI: part A shortened by 5 each side of its middle, or on +x only
    // with ECR; EDR keeps it as loaded.
    void FitLength(BODY*& partA);
    void Mark(BODY* partA, BODY* partB);
};
