// Model base of the ejector and leader component plug-in.
#pragma once

#include "API_Support.h"
#include "ModelParam.h"

class ELC_Model : public CAPI_Support {
public:
    ELC_Model() = default;
    virtual ~ELC_Model() = default;

    ModelParam m_ModelParam;  // working copy of the record
    CString m_sAlterKey;      // the alteration being machined

    virtual void RunBuild(asm_model*& out) { Build(out); }
    // Base version: no geometry, "Draw Model!;".
    virtual void Build(asm_model*& out);

    // Machines every ordered alteration into the main body, in the order they
    // were ordered, and reports those that found no room in the record.
    void MachineAlterations(BODY*& body);
    // Machines the alteration named by m_sAlterKey into the body, as one
    // transaction: a failure leaves the body as it was and is returned.
    outcome AlterationCut(BODY*& body);

    // Alterations that change a dimension or are read by particular builders:
    // the machining leaves the body alone for them.
    static bool IsDimensionAlteration(const CString& key);

private:
    void CutEndFlat(BODY* body);
    void CutEndTap(BODY* body);
    void CutGroove(BODY* body);
    void CutStartTap(BODY* body);
    void CutSpannerFlats(BODY* body);
    void CutFlats(BODY* body, double height, bool both);
    void CutOilGroove(BODY* body);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
