// Model base of the mold-opening-controller plug-in and the operations its
// series share: the alteration cuts, the hexagon socket of the round bolts,
// the family builds and the merged template import. The record, the build
// run, the ending of a build and the refusal come from ModelBase.
#pragma once

#include <functional>
#include <vector>

#include "MOC_Checks.h"
#include "ModelBase.h"
#include "ModelParam.h"

// Where a template part carries its part number: a flat text at most
// maxWidth long with characters g high, stood up on the plane y = 0 (material
// on +y) and moved by `at`.
struct MOC_SideText {
    double maxWidth, g;
    SPAvector at;
};

// One coaxial stage of a round part along +x: its length and diameter.
struct MOC_Stage {
    double length, diameter;
};

// A member of a family, its row in the family's table (MOC_ModelRoundBolts.cpp,
// MOC_ModelTwoHolePlates.cpp, MOC_ModelSizedTemplates.cpp).
struct MOC_RoundBolt;
struct MOC_TwoHolePlate;
struct MOC_SizedTemplate;
struct MOC_SlottedPlate;

// A pick ray: from a point along a direction.
struct MOC_Ray {
    SPAposition from;
    SPAvector along;
};

class MOC_Model : public ModelBase<ModelParam> {
public:
    CString m_strAlteration;   // the alteration being cut, set by the build

    // Cuts the alteration named by m_strAlteration into target, in a
    // transaction of its own. "SC" (wrench flats) is the only one with
    // geometry: two flats W apart, 20 long, parallel to the xz plane, ending
    // 10 before the end of the shank; W follows the diameters 13, 16, 20 and
    // 25 (11, 14, 18, 23), and W and LL1 = 20 go back into the record. The
    // flats are announced by the message piece "SC<--->" + Type. Flats that
    // would not leave a shank (W not between 0 and D) are not cut, and the
    // message says why. Every other name cuts nothing.
    outcome CutAlteration(BODY* target);
    // Cuts the hexagon socket of across-flats S and depth C into target from
    // the face x = 0 along +x, corners on the z axis. One transaction.
    outcome CutHexSocket(BODY* target);

    // Width across the wrench flats that an "SC" cuts on a shank of diameter D.
    static double WrenchFlatWidth(double D, double W);

protected:
    // The alteration loop: every recorded alteration name in turn, cut into
    // target; parts without a shank to flatten skip "SC".
    void CutAlterations(BODY* target, bool wrenchFlats = true);
    // Where the shank that carries the wrench flats ends on the x axis.
    virtual double ShankEnd() const { return m_ModelParam.K + m_ModelParam.L; }
    // True when an "SC" is among the recorded alterations.
    bool HasAlteration(const wchar_t* name) const;

    // The template file of stem in the plug-in's template folder, united into
    // one body (an empty body when the file is missing or has no solid).
    outcome ImportMerged(const CString& stem, BODY*& body);
    // The solid bodies of the template file of stem, appended to list.
    void ImportList(const CString& stem, ENTITY_LIST& list);

    // Cuts a text body made by an engraving wrapper into target (used up);
    // the cut is kept only when target stays a valid solid.
    void CutText(BODY* text, BODY* target);

    // The round bolts, the member of the row: its sizes checked, then
    // BuildRoundBolt on its stages.
    void BuildRoundBolt(asm_model*& out, const MOC_RoundBolt& bolt);
    // The stages one after the other along +x from x = 0 (the first the head,
    // the second the shank), then `beforeSocket` on the body, the hexagon
    // socket in the head, the alterations and the part number round the
    // shank, centred at its middle. Sizes that make no such bolt (besides
    // what `checks` already holds) give no model and a message.
    void BuildRoundBolt(asm_model*& out, const std::vector<MOC_Stage>& stages, MOC_Checks& checks,
                        const std::function<void(BODY*)>& beforeSocket = nullptr);

    // The plates with two holes at a pitch, the member of the row: A long, B
    // wide and t thick on z = 0, holes through at x = 0 and x = C, the one at
    // C drawn out into a slot S long towards the first for the slotted
    // members. The Color text "R", "Y" or "N" replaces the record colour. The
    // part number stands on the long side y = -B/2.
    void BuildTwoHolePlate(asm_model*& out, const MOC_TwoHolePlate& plate);

    // The template parts: the template file of stem, imported as separate
    // bodies or merged into one, the alterations on the first body and, when
    // text is given, the part number on its side. An empty stem (no template
    // for these sizes) or a template the installation lacks gives no model and
    // a message naming `series` and `sizes`.
    void BuildTemplatePart(asm_model*& out, const wchar_t* series, const CString& sizes,
                           const CString& stem, bool merged, const MOC_SideText* text);

    // The template parts with one file per size, the member of the row: the
    // file of the record's size, the part number where the row puts it.
    void BuildSizedTemplate(asm_model*& out, const MOC_SizedTemplate& part);

    // ---- slotted plates, notched blocks, sleeves, pins and screw sets
    // The slotted plates, the member of the row: a plate t thick on z = 0,
    // the slot along +x (E beyond the end hole at the origin, or from x = 0),
    // S long or as long as the ordered stroke SC, the plate lengthened with
    // it; chamfers, alterations and the part number on the side y = -A/2.
    void BuildSlottedPlate(asm_model*& out, const MOC_SlottedPlate& plate);
    // The plates with two slots emin apart, the first from x = 0, S long, the
    // second T long; S, E and T follow SC, EC and TC, and L and emin go back
    // into the record.
    void BuildTwoSlotPlate(asm_model*& out, const MOC_SlottedPlate& plate);
    // A plate with its holes and slots cut: the chamfers, the alterations but
    // "SC", the part number, then the output.
    void FinishSlottedPlate(asm_model*& out, BODY* body, const MOC_SlottedPlate& plate);
    // The rays that pick the plate's chamfered edges, in turn; lowEnd: the
    // height of the hole end's bottom edge.
    std::vector<MOC_Ray> PlateRays(const MOC_SlottedPlate& plate, double lowEnd) const;
    // The tools of a slot B wide between the centres x1 and x2, t deep.
    void SlotTools(std::vector<BODY*>& tools, double x1, double x2, double t);
    // Chamfers of 3 on the edges the rays meet first.
    void ChamferByRays(BODY* body, const std::vector<MOC_Ray>& rays);
    // The Color text "R", "Y" or "N" replaces the record colour, and body
    // takes it at once.
    void ApplyColorText(BODY* body);
    // The notched blocks' block from x = start to LL + L, T high on z = 0:
    // the holes d across at x = 0 and L, the notch from the first hole out to
    // the side y = -B/2 and the far end's vertical edges chamfered C.
    BODY* NotchedBlock(double start);
    // The cap screw of the collared sleeves: table values for the record's D
    // into M, E, A and B; false when D has no row.
    bool CapScrewSizes();
    // A cap screw along +x: head A across from x = -E to 0, shank M across
    // and s long, a hexagon socket B across flats from the head face to
    // x = -1 (C = E - 1 goes back into the record).
    BODY* CapScrew(double s);

    // True when the template of stem is installed; otherwise the build gives
    // no model and says why (no stem: no template for these sizes).
    bool TemplateAvailable(asm_model*& out, const wchar_t* series, const CString& sizes,
                           const CString& stem);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
