// Model base of the ejector and leader component plug-in.
#pragma once

#include <functional>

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
    // skip names an alteration the build has already served itself.
    void MachineAlterations(BODY*& body, const wchar_t* skip = nullptr);
    // Machines the alteration named by m_sAlterKey into the body, as one
    // transaction: a failure leaves the body as it was and is returned.
    outcome AlterationCut(BODY*& body);

    // Alterations that change a dimension or are read by particular builders:
    // the machining leaves the body alone for them.
    static bool IsDimensionAlteration(const CString& key);

protected:
    // Where the body of diameter D starts; it runs L from there. 0 for the
    // plain shafts and sleeves; the pins with a lead-in neck start it at lEff.
    // The flats along the length run over it.
    double m_bodyStart = 0;

    // Steps of the turned parts, whose bodies lie along +x from the start face
    // at x = 0. Cylinders and cones report kernel errors; a section without
    // length or radius is no section (null) and reports nothing.
    BODY* Cylinder(double x0, double x1, double r);
    BODY* Cone(double x0, double r0, double x1, double r1);
    // Chamfers c on the first edge met by a ray from (x0, 0, 0) along +z: the
    // mouth of a bore in the face at x0, else its outer edge.
    void ChamferAt(BODY* body, double x0, double c);
    // Tapped holes M(thread), depth deep, into the start face and into the end
    // face at x = e.
    void TapIntoStart(BODY* body, double thread, double depth);
    void TapIntoEnd(BODY* body, double e, double thread, double depth);
    // The bore d, E deep from the end face at L, with its relief and drill point.
    BODY* RelievedEndBore();
    // Conical lead-in to the neck d1 over 7 mm, the neck to lEff and the body D
    // from lEff to lEff + L.
    BODY* LeadInPin();
    // When engraving is on, cuts the Order text 0.1 deep into the cylinder of
    // diameter d, centred on x0, at most width long and g high.
    void MarkAlong(BODY* body, double d, double x0, double width, double g);
    // The usual marking of a sleeve: centred on a length of diameter d.
    void MarkSleeve(BODY* body, double length, double d) {
        MarkAlong(body, d, length / 2, 0.8 * length, d / 2);
    }
    // A one-body build: shape makes the body inside the build's transaction,
    // the ordered alterations are machined into it, mark engraves it; then it
    // is coloured and handed out.
    void BuildTurned(asm_model*& out, const std::function<BODY*()>& shape,
                     const std::function<void(BODY*)>& mark);
    // Colours the bodies and makes the output assembly.
    void FinishBuild(asm_model*& out, ENTITY_LIST& bodies);
    // A part that cannot be made from its dimensions: the reason (one message
    // piece, prefixed with the class name) and no model.
    void Refuse(asm_model*& out, const char* className, const CString& why);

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
