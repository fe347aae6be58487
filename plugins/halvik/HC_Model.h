// Model base of the heating-item plug-in.
#pragma once

#include "API_Support.h"
#include "ModelParam.h"

class HC_Model : public CAPI_Support {
public:
    HC_Model() = default;
    virtual ~HC_Model() = default;

    ModelParam m_ModelParam;  // working copy of the record
    CString m_strTemp;        // scratch text

    virtual void RunBuild(asm_model*& out) { Build(out); }
    // Base version: no geometry, "Draw Model!;".
    virtual void Build(asm_model*& out);

protected:
    // The common ending of a build: colour every body with the record colour
    // and hand them out as an assembly named from the Order text.
    void FinishBuild(asm_model*& out, ENTITY_LIST& bodies);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
