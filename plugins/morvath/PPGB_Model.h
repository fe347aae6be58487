// Model base of the pin-point-gate-bushing plug-in.
#pragma once

#include <functional>

#include "GateSeries.h"
#include "ModelBase.h"
#include "ModelParam.h"

class CPPGB_Model : public ModelBase<ModelParam> {
public:
    CString m_strAlteration;   // the alteration code being cut, set by the build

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
    // ------------------------------------------------ steps the series builds share
    // Where the front starts: L - B, less C unless the series puts the front at
    // L - B (texts ending in "2A"; the straight-gate series too when
    // straightGateToo).
    double FrontStart(bool straightGateToo) const;
    // Each ordered alteration code, in order, machined into body.
    void RunAlterations(BODY*& body);
    // The eighth turn about the axis that brings the flats and notches to where
    // the catalog drawing shows them.
    void EighthTurn(BODY* body);
    // Round of the edge first met by a ray from the origin towards `towards`.
    void RoundTowards(BODY* body, const SPAposition& towards, double radius);
    // The part number cut 0.1 deep into a cylinder of diameter d along x,
    // centred on x0, when the installation asks for it.
    void MarkCylinder(BODY* body, double d, double x0, double maxWidth, double g);
    // The base Refuse with "Not built: " before why, returning false, for the
    // checks that stop a build before any geometry is made.
    bool NotBuilt(const CString& why);
    // The flow path must stay inside the part: outer(x) is the part's radius
    // at x; refuses when the path comes through the wall anywhere from the
    // head face to the gate land.
    bool FlowPathFits(const std::function<double(double)>& outer);
    // The checks before a front and a flow path are modelled: known shape
    // types, a gate and a tip the dimensions can make. Refuses (or, for an
    // unknown type, reports it as the shape operations do) and returns false.
    bool FrontCanBeMade();
    bool FlowPathCanBeMade();
    // Radius of the flow path of MakeInternalShape at x (0 outside 0..L).
    double FlowRadiusAt(double x) const;
    // Radius of the front solid of MakeFrontShape at u from its start (0
    // beyond its end or for an unknown type).
    double FrontRadiusAt(double u) const;
    // The ending of a build run as one transaction: the base FinishBuild when
    // it went through; otherwise "Not built: the geometry failed (<kernel
    // text>);" and no model.
    void FinishIfMade(asm_model*& out, ENTITY_LIST& bodies, const outcome& result);

    // Sphere with its poles on the x axis, so that the cuts square to the
    // axis meet it along its parallels.
    static outcome MakeBall(const SPAposition& centre, double radius, BODY*& ball);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
