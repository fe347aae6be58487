// Model base of the slide-core-unit plug-in.
#pragma once

#include "API_Support.h"
#include "ModelParam.h"

class CSCU_Model : public CAPI_Support {
public:
    CSCU_Model() = default;
    virtual ~CSCU_Model() = default;

    ModelParam m_ModelParam;   // working copy of the record
    CString m_strAlteration;   // the alteration being cut, set by the build

    virtual void RunBuild(asm_model*& out) { Build(out); }
    // Base version: no geometry, "Draw Model!;".
    virtual void Build(asm_model*& out);

protected:
    // Colour from the record (0..255 per channel, /255, clamped).
    rgb_color RecordColour() const;
    // The common ending of a build: colour every body and hand them out as an
    // assembly named after the Order text.
    void FinishBuild(asm_model*& out, ENTITY_LIST& bodies);
    // Chamfers the edge that the ray from p along v meets first (nothing when
    // it meets none); d1 is measured on the face that the ray from q along w
    // meets first, when it meets one next to the edge.
    void ChamferByRay(BODY* body, const SPAposition& p, const SPAvector& v, double d1, double d2);
    void ChamferByRay(BODY* body, const SPAposition& p, const SPAvector& v, double d1, double d2,
                      const SPAposition& q, const SPAvector& w);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
