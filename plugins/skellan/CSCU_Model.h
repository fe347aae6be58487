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
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
