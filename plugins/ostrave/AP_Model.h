// Model base of the angular-pin plug-in and its shared cutting operations.
#pragma once

#include "API_Support.h"
#include "ModelParam.h"

class CAP_Model : public CAPI_Support {
public:
    CAP_Model() = default;
    virtual ~CAP_Model() = default;

    ModelParam m_ModelParam;  // working copy of the record
    CString m_strTemp;        // scratch text

    // Builds unless the record's dimensions cannot make the part: then no
    // model and "Cannot build <series>: <key>=<value> is not above 0, ...;".
    virtual void RunBuild(asm_model*& out);
    // Base version: no geometry, "Draw Model!;".
    virtual void Build(asm_model*& out);

    // Tapped hole of thread size M, thread depth L1 and drill depth L2, at p along v.
    void CutTapHole(BODY* target, const SPAposition& p, const SPAvector& v, double M, double L1,
                    double L2);
    // Hexagon socket of width across flats s and depth h, at p along v.
    void CutHexHole(BODY* target, const SPAposition& p, const SPAvector& v, double s, double h);

protected:
    // Type text contains marker at a position after its first character.
    bool TypeHas(const wchar_t* marker) const { return m_ModelParam.Type.Find(marker, 1) >= 0; }
    // Colour from the record (0..255 per channel, /255, clamped).
    rgb_color RecordColour() const;
    // The common ending of a build: colour every body and hand them out as an assembly.
    void FinishBuild(asm_model*& out, ENTITY_LIST& bodies);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
