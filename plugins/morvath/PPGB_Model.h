// Model base of the pin-point-gate-bushing plug-in.
#pragma once

#include "API_Support.h"
#include "GateSeries.h"
#include "ModelParam.h"

class CPPGB_Model : public CAPI_Support {
public:
    CPPGB_Model() = default;
    virtual ~CPPGB_Model() = default;

    ModelParam m_ModelParam;   // working copy of the record
    CString m_strAlteration;   // the alteration code being cut, set by the build

    virtual void RunBuild(asm_model*& out) { Build(out); }
    // Base version: no geometry, "Draw Model!;".
    virtual void Build(asm_model*& out);

    // The pieces the series builds share, in the part's frame: axis along +x,
    // head face at x = 0. Each runs as one transaction of its own.
    // Front (tip) solid by ad_front_type, from x = 0; the build moves it to its
    // place. An unknown type appends "Front shape error!;" and gives null.
    outcome MakeFrontShape(BODY*& body);
    // Flow-path solid by ad_inner_type, x = 0 to L, to subtract. Writes the
    // series' gate-cone angle into K first. An unknown type appends
    // "Internal shape error!;" and gives null.
    outcome MakeInternalShape(BODY*& body);
    // Machines the alteration named by m_strAlteration into body; unknown
    // codes machine nothing.
    outcome CutAlteration(BODY*& body);

protected:
    // Sphere with its poles on the x axis, so that the cuts square to the
    // axis meet it along its parallels.
    static outcome MakeBall(const SPAposition& centre, double radius, BODY*& ball);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
