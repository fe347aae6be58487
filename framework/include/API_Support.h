// CAPI_Support: the geometry helpers every model class builds with. Each helper
// runs its kernel calls in one transaction. Reporting helpers append
// "Error in <helper>:<kernel text>;" pieces to m_strMessage; checked helpers
// roll back on failure and return it, and the features among them (round,
// chamfer, pattern cut, taper) name it in the message as well. A pick that
// hits nothing is no failure and says nothing.
#pragma once

#include "kernel/kernel.hxx"
#include "StdString.h"

class CAPI_Support {
public:
    CAPI_Support() = default;

    CString m_strMessage;

    // ------------------------------------------------------------ reporting primitives
    // Cylinder of radius r, axis p1 -> p2.
    outcome api_kvz_solid_cylinder(BODY*& body, const SPAposition& p1, const SPAposition& p2,
                                   double r);
    // Frustum: radius r1 at p1, r2 at p2 (r2 = 0: a cone).
    outcome api_kvz_solid_cone(BODY*& body, const SPAposition& p1, const SPAposition& p2,
                               double r1, double r2);
    // Coaxial stages along +x from s, united.
    outcome api_kvz_solid_step_cylinder(BODY*& body, const SPAposition& s, double L1, double R1,
                                        double L2, double R2);
    outcome api_kvz_solid_step_cylinder(BODY*& body, const SPAposition& s, double L1, double R1,
                                        double L2, double R2, double L3, double R3);

    // ------------------------------------------------------------ checked features
    // A feature the kernel cannot make leaves the body as it was, is returned
    // and appends "Error in <helper>:<kernel text>;".
    // Constant round; no-op success when edge is null or radius <= 0.
    outcome api_kvz_round_edge(EDGE* edge, double radius);
    // Chamfer; equal distances when d2 <= 0; no-op success when edge is null or d1 <= 0.
    // d1_face (optional) names the face adjacent to the edge on which d1 is measured.
    outcome api_kvz_chamfer_edge(EDGE* edge, double d1, double d2, FACE* d1_face = nullptr);
    // Rotation by angle (radians) about the axis through o along a.
    outcome api_kvz_rotate_orig_axis(ENTITY* ent, const double o[3], const double a[3],
                                     double angle);
    outcome api_kvz_rotate_orig_axis(ENTITY* ent, const SPAposition& o, const SPAvector& a,
                                     double angle);
    // Blank minus k copies of tool evenly round the axis through c along n (tool consumed).
    outcome api_kvz_pattern_subtract(BODY* tool, BODY* blank, const SPAposition& c,
                                     const SPAvector& n, int k);

    // ------------------------------------------------------------ picks
    // First edge / face hit by the ray from p along v; output untouched on a miss,
    // a null body or a zero direction.
    outcome api_kvz_pick_edge(BODY* body, const SPAposition& p, const SPAvector& v, EDGE*& edge);
    outcome api_kvz_pick_face(BODY* body, const SPAposition& p, const SPAvector& v, FACE*& face);

    // ------------------------------------------------------------ composite tools
    // Tapped-hole tool along +z from q: thread diameter D, thread depth L.
    outcome api_kvz_tap_hole(BODY*& body, const SPAposition& q, double D, double L);
    // Drafts one face by angle about the plane through point with normal dir.
    outcome api_kvz_taper_faces(FACE* face, const SPAposition& point, const SPAunit_vector& dir,
                                double angle);
    // Ring of rectangular w-by-h section swept once round the circle of radius R
    // about c: the section's corner sits at c + (0, 0, R), width along +x,
    // height towards the axis.
    outcome api_kvz_sweep_ring(BODY*& body, const SPAposition& c, double R, double w, double h);

    // Appends "Error in <name>:<kernel text>;" when o failed.
    void AppendError(const outcome& o, const char* name);

    // ------------------------------------------------------------ part-number engraving
    // 1 when the installation's settings switch engraving on.
    int IsPartNumberOn();
    outcome api_kvz_restore_sat(const CString& path, ENTITY_LIST& list);
    outcome api_kvz_make_text(ENTITY_LIST& font, BODY*& body, const CString& text, double gap,
                              double depth, double W, double H, const SPAposition& origin,
                              const SPAunit_vector& x_axis, const SPAunit_vector& y_axis,
                              SPAposition box[2]);
    // Text body for a flat face: marking plane z = 0, material on +z.
    outcome api_kvz_engrave_plate(BODY*& body, const CString& text, double max_width, double g,
                                  double depth, double h, int align);
    // Text body for a cylinder of diameter d along x (text line along the axis), on its -y side.
    outcome api_kvz_engrave_cylinder(BODY*& body, const CString& text, double d, double x0,
                                     double max_width, double g, double depth, double h,
                                     int align);
    // Text body for a cylinder of diameter d along z (text line across the axis), on its -y side.
    outcome api_kvz_engrave_ring(BODY*& body, const CString& text, double d, double max_width,
                                 double g, double depth, double h);

    // ------------------------------------------------------------ output
    int SetEntitiesColor(ENTITY_LIST& list, const rgb_color& colour);
    int MakeAssembly(asm_model*& out, ENTITY_LIST& list, const CString& stem);

    // ------------------------------------------------------------ templates
    // Solid bodies of a STEP file appended to list; the translator's result code.
    int api_kvz_import_step(const CString& path, ENTITY_LIST& list);  // with log
    int api_kvz_import_step_attr(const CString& path, ENTITY_LIST& list);  // attributes, no log
    bool GetNthEntity(int n, ENTITY_LIST& list, ENTITY*& out);
};
