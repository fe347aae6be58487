// Model base of the heating-item plug-in.
#pragma once

#include "ModelBase.h"
#include "ModelParam.h"

class HC_Model : public ModelBase<ModelParam> {
public:
    // ---------------------------------------------------------- shared steps
    // Unites a cylinder of diameter d from p1 to p2 with body; body becomes the
    // cylinder when it is still null. A segment without length adds nothing.
    void AddSheathSegment(BODY*& body, const SPAposition& p1, const SPAposition& p2, double d);
    // Lengthens body along z by extra at the height z0: everything above z0
    // moves up by extra and the gap is filled with copies of the slab of
    // thickness slice just below z0; body then names the stretched body.
    // extra = 0 leaves the body as it is; a negative extra moves the upper
    // part down (the body is that much shorter). False, with the body
    // untouched, when extra is not finite or slice is not above 0.
    bool StretchAtSlice(BODY*& body, double z0, double extra, double slice);
    // The template stem + ".stp" of the plug-in's template folder as one body
    // holding everything the file holds; null when there is no such file or it
    // holds no solid.
    BODY* ImportTemplateBody(const CString& stem);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
