// Model base of the ejector and leader component plug-in.
#pragma once

#include <functional>

#include "ModelBase.h"
#include "ModelParam.h"

// The rows of the families' tables (ELC_Model<Family>.cpp).
struct RingRow;
struct ShaftRow;
struct SleeveRow;
struct TubeRow;
struct WasherRow;

class ELC_Model : public ModelBase<ModelParam> {
public:
    // The scratch text, while the alteration machining runs: the alteration
    // being machined.
    CString& m_sAlterKey = m_strTemp;

    // Machines every ordered alteration into the main body, in the order they
    // were ordered, and reports those that found no room in the record.
    // skip names an alteration the build has already served itself.
    void MachineAlterations(BODY*& body, const wchar_t* skip = nullptr);
    // The same, for the alterations consumed() does not claim: the build
    // serves those itself.
    void MachineAlterationsExcept(BODY*& body, const std::function<bool(const CString&)>& consumed);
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
    // The headed pins: a head H across from x = 0 to head, the shank D to L.
    BODY* HeadedPin(double head);
    // The groove under the head: 1 wide from the head's face at x = head and
    // 0.5 deep into the shank D.
    void CutGrooveUnderHead(BODY* pin, double head);
    // An open ring of rectangular section round the x axis: the w-by-h section
    // has its corner at c + (0, 0, R), its width along +x and its height
    // towards the axis, and is swept along the arc of radius R about c
    // between the parameters start and end (the arc starting at +y and
    // running through -z). Each step's failure is named by its label in the
    // message; the ring is then missing (null).
    BODY* SweepOpenRing(const SPAposition& c, double R, double w, double h, double start, double end,
                        const char* const labels[5]);
    // The split collar ring: the open ring over 342 degrees, open over 18.
    outcome ElcGrooveSweep(BODY*& body, const SPAposition& c, double R, double w, double h);
    // The template parts (ELC_TemplateSteps.cpp). The template file stem.stp
    // of the plug-in's folder, every solid body united into one body in file
    // order; null when the file is missing or holds no solid.
    BODY* ImportUnited(const CString& stem);
    // Its solid bodies, each an entry of list, in file order; false when the
    // file is missing or holds no solid.
    bool ImportList(const CString& stem, ENTITY_LIST& list);
    // The n-th body (from 1) of the list, null when the list is shorter.
    BODY* NthBody(ENTITY_LIST& list, int n);
    // When engraving is on, cuts the Order text, made for a plate (at most
    // width long, g high) and turned from the plane z = 0 into the plane
    // y = 0, moved by at, into body; nothing when body is null.
    void MarkFace(BODY* body, double width, double g, const SPAvector& at);
    // The message of a template that is not there: "<class>: the template
    // <stem>.stp is not installed" (or holds no solid).
    void RefuseMissingTemplate(asm_model*& out, const char* className, const CString& stem) {
        RefuseNamingClass(out, className, L"the template " + stem + L".stp is not installed or holds no solid");
    }
    // Hands out every body of the list, the template's own pieces.
    void FinishTemplate(asm_model*& out, ENTITY_LIST& list, const outcome& result);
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
    // The families: one build each, every class of a family passing its row.
    void BuildRing(asm_model*& out, const RingRow& row);
    void BuildShaft(asm_model*& out, const ShaftRow& row);
    void BuildSleeve(asm_model*& out, const SleeveRow& row);
    void BuildTube(asm_model*& out, const TubeRow& row);
    void BuildWasher(asm_model*& out, const WasherRow& row);
    // A part that cannot be made from its dimensions, refused in the name of
    // its class: "<class>: <why>;" and no model.
    void RefuseNamingClass(asm_model*& out, const char* className, const CString& why) {
        Refuse(out, CString(className) + L": " + why);
    }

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
