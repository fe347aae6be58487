// Model base of the pin-point-gate-bushing plug-in.
#pragma once

#include "API_Support.h"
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
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
