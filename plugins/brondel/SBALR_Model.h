// Model base of the sprue-bushing and locating-ring plug-in.
#pragma once

#include "API_Support.h"
#include "ModelParam.h"

class CSBALR_Model : public CAPI_Support {
public:
    CSBALR_Model() = default;
    virtual ~CSBALR_Model() = default;

    ModelParam m_ModelParam;  // working copy of the record
    CString m_strTemp;        // scratch text

    virtual void RunBuild(asm_model*& out) { Build(out); }
    // Base version: no geometry, "Draw Model!;".
    virtual void Build(asm_model*& out);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
