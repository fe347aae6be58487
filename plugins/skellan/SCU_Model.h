// Model base of the slide-core-unit plug-in.
#pragma once

#include <initializer_list>

#include "ModelBase.h"
#include "ModelParam.h"

class CSCU_Model : public ModelBase<ModelParam> {
public:
    CString m_strAlteration;   // the alteration being cut, set by the build

    // Builds unless the record's dimensions cannot make the part: then no
    // model and "Cannot build <series>: <key>=<value> is not above 0, ...;".
    void RunBuild(asm_model*& out) override;

    // Cuts the alteration named by m_strAlteration into the shaft lying along
    // +x from x = 0: "SC", "SCW", "SCM", "BHX", "SSC" and "WSC"; any other name
    // cuts nothing. The values an alteration needs are checked by
    // AlterationFault before the build starts.
    outcome CutAlteration(BODY* target);
    // A tapped hole of size s entering along u from q: the thread t deep (2 s
    // when t is 0) with a 90-degree bottom, the core bore 0.85 s across
    // running 3 further with a 118-degree drill point.
    outcome CutTappedHole(BODY* target, const SPAunit_vector& u, const SPAposition& q, double t,
                          double s);

protected:
    // Why the ordered alteration name cannot be cut into a shaft of diameter D
    // and length L with the end form F long (a message piece without its
    // ';'), or empty when it can.
    CString AlterationFault(const CString& name) const;
    // The first fault among the ordered alterations, or empty.
    CString OrderedAlterationsFault() const;
    // Every ordered alteration, in the order of the record's list.
    void CutOrderedAlterations(BODY* target);
    // The end tap of size m: thread m across and 2 m deep, core 0.85 m across
    // m/2 further, with a drill point. It enters the end face x = 0, or with
    // farEnd the end face x = L.
    void CutEndTap(BODY* target, double m, bool farEnd);
    // True when every value is a finite number.
    static bool AllFinite(std::initializer_list<double> values);
    // Across flats and flat length of the wrench flats on a shaft of diameter D.
    static void WrenchFlats(double D, double& across, double& length);
    // The base FinishBuild for builds whose dimensions may meet in a way the
    // kernel cannot make: when a body is missing or not a valid closed solid,
    // the message says so, naming the part, and no model is handed out.
    void FinishCheckedBuild(asm_model*& out, ENTITY_LIST& bodies, const wchar_t* part);
    // Chamfers the edge that the ray from p along v meets first (nothing when
    // it meets none); d1 is measured on the face that the ray from q along w
    // meets first, when it meets one next to the edge.
    void ChamferByRay(BODY* body, const SPAposition& p, const SPAvector& v, double d1, double d2);
    void ChamferByRay(BODY* body, const SPAposition& p, const SPAvector& v, double d1, double d2,
                      const SPAposition& q, const SPAvector& w);
    // Rounds the edge that the ray from p along v meets first (nothing when
    // it meets none).
    void RoundByRay(BODY* body, const SPAposition& p, const SPAvector& v, double radius);

    // The block units' base height h, base width b and rail height r: the
    // ordered TC lowers the base (and the rail top with it), HC narrows it.
    static void RailPlateSizes(const ModelParam& p, double& h, double& b, double& r);
    // The block units' plate, L long along x from -L/2: a base b wide and h
    // high carrying a rail A wide up to z = r, with relief grooves along both
    // sides of the rail's root. Rails up to 80 high (or any rail, with
    // alwaysTilted) get grooves tilted into the corner, 45 degrees up to 50
    // high and 30 above; from 81 on straight slots 0.2 wide and 2 high.
    BODY* MakeRailPlate(double L, double A, double T, double h, double b, double r,
                        bool alwaysTilted);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
