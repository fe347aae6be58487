// Model base of the angular-pin plug-in and its shared hole cuts.
#pragma once

#include "ModelBase.h"
#include "ModelParam.h"

class CAP_Model : public ModelBase<ModelParam> {
public:
    // Builds unless the record's dimensions cannot make the part: then no
    // model and "Cannot build <series>: <key>=<value> is not above 0, ...;".
    void RunBuild(asm_model*& out) override;

    // The hole cuts several series share (AP_HoleCutSteps.cpp).
    // Tapped hole of thread size M, thread depth L1 and drill depth L2, at p along v.
    void CutTapHole(BODY* target, const SPAposition& p, const SPAvector& v, double M, double L1,
                    double L2);
    // Hexagon socket of width across flats s and depth h, at p along v.
    void CutHexHole(BODY* target, const SPAposition& p, const SPAvector& v, double s, double h);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
