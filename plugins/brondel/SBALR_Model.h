// Model base of the sprue-bushing and locating-ring plug-in and the feature
// operations its bushings are built from.
//
// Frame of every operation: the sprue axis is z, the nozzle face is z = 0 and
// the bushing extends towards +z; the flange occupies 0 <= z <= h_f and the
// shank runs from h_f to the tip face at z_t = h_f + L. Lengths in mm, angles
// in degrees. Each operation runs in its own transaction: a kernel error rolls
// the operation back and leaves the body as it was.
#pragma once

#include "ModelBase.h"
#include "ModelParam.h"

class CSBALR_Model : public ModelBase<ModelParam> {
public:
    // ------------------------------------------------------------ flange
    // Flange disc of diameter Df, 0 <= z <= h_f, made into body. With bolts
    // (and BN not ordered): 2 bolt holes on the y axis, 4 when BC is ordered
    // or the series is KEEL/KEELI, each counterbored from the nozzle face and
    // the counterbore opened to the rim.
    void MakeFlange(double Df, double h_f, double cbDepth, double holeDia, double cbDia,
                    double pcd, double BN, double BC, bool withBolts, BODY*& body);
    // Slots open to the rim as MakeFlange, count of them (0: none), no series rule.
    void MakeFlangeSlots(double Df, double h_f, double cbDepth, double holeDia, double cbDia,
                         double pcd, int count, BODY*& body);
    // The same with closed counterbores and no series rule.
    void MakeFlangeRoundHoles(double Df, double h_f, double cbDepth, double holeDia, double cbDia,
                              double pcd, double BN, double BC, BODY*& body);
    // Ordered pin hole (KP), flat (KC), two flats (WKC) and tip-rim round (RC).
    void CutFlangeFeatures(double KP, double KC, double WKC, double RC, double h_f, double Df,
                           double L, double pinX, double pinDia, BODY* body);
    // Drilled hole from the rim along -x at z = h_f - down, len deep with a
    // 90-degree point.
    void CutRadialHole(double len, double dia, double Df, double h_f, double down, BODY* body);
    // The same hole entering the rim at height z, turned by turn (radians)
    // about z from the +x side: -pi/2 drills in from y = -Df/2 along +y.
    void CutRimHole(double len, double dia, double Df, double z, double turn, BODY* body);

    // ------------------------------------------------------------ shank and bore
    // Shank of diameter D from h_f, tapering at the half angle G to V at the tip.
    void MakeTaperShank(double V, double D, double L, double G, double h_f, BODY* body);
    // The sprue: diameter P where it leaves the nozzle seat, opening at the
    // included angle A, run out beyond the tip and any collar.
    void CutSprueHole(double h_f, double SR, double seat, double L, double P, double U, double A,
                      BODY* body);
    // Spherical recess of radius SR, seat deep, in the nozzle face.
    void CutNozzleSeat(double SR, double seat, BODY* body);
    // Groove 2 wide and 0.3 deep round the shank from z0, bottom edges rounded.
    void CutReliefGroove(double z0, double D, BODY* body);
    // Conical collar of length U on the tip face, diameter S2 to T2.
    void AddTipFlare(double h_f, double L, double U, double S2, double T2, BODY* body);
    // Key bar a/2 wide and b high, 10 long, one long side on an axis plane.
    void AddKeyBar(double a, double b, double c, BODY* body);

    // ------------------------------------------------------------ runners in the tip face
    // The sections are sheet bodies lying on the tip plane, owned by the
    // caller; a section that cannot be made is null and cuts nothing.
    // Trapezoidal section W wide, t2 deep, walls GC from the vertical; x-run
    // section in the plane x = 0, y-run section in y = 0 (sheet bodies).
    void MakeRunnerProfileW(double W, double t2, double GC, double h_f, double L, BODY*& xRun,
                            BODY*& yRun);
    void CutRunnersW(double H, double I, double X, double T, double J, double Lr, double P,
                     double L, double h_f, BODY* xRun, BODY* yRun, BODY* body);
    // Half-round runners of radius R2.
    void CutRunnersR(double H, double I, double X, double T, double J, double Lr, double P,
                     double R2, double L, double h_f, BODY* body);
    // U-shaped section 2·Qh deep with a full-round bottom of radius Qh.
    void MakeRunnerProfileQ(double Qh, double L, double h_f, BODY*& yRun, BODY*& xRun);
    void CutRunnersQ(double I, double H, double X, double T, double J, double Lr, double P,
                     BODY* yRun, BODY* xRun, double L, double h_f, BODY* body);
    // The mirrored layouts K, E, U, C (of T, J, L, P across the axis), with
    // a trapezoidal or U section, or half-round of radius R2.
    void CutMirroredRuns(double K, double E, double U, double C, BODY* xRun, BODY* yRun,
                         BODY* body);
    void CutMirroredRunsR(double K, double E, double U, double C, double R2, double L,
                          double h_f, BODY* body);
    // Every ordered runner of the record in the tip plane h_f + L: the
    // trapezoidal, round and U layouts, then (with mirrored) their K, E, U, C.
    void CutOrderedRunners(double h_f, double L, bool mirrored, BODY* body);

    // ------------------------------------------------------------ screws
    // Socket head cap screw: head dk x k from z = 0, shank d x len on it,
    // socket s across flats k/2 deep, turned a quarter turn about z.
    BODY* MakeCapScrew(double d, double len, double dk, double k, double s);
    // Low-head screw: head 7 x 5, shank 5 x 17 from z = 0, socket 4 x 3.
    BODY* MakeLowHeadScrew();
    // Hexagon socket s across flats (flats square to x), depth deep, along dir from pos.
    void CutHexSocket(BODY* body, const SPAposition& pos, const SPAvector& dir, double s,
                      double depth);
    // The second edge a ray meets, or null.
    EDGE* PickEdgeSecond(BODY* body, const SPAposition& start, const SPAvector& dir);

protected:
    // Runs the trapezoidal or U section along every run of the ordered layouts.
    void CutRuns(const double layouts[7], BODY* xRun, BODY* yRun, BODY* body);
};

// Creates the model of rec.ClassType, builds it and copies the record back.
void DispatchModel(asm_model*& out, ModelParam& rec);
