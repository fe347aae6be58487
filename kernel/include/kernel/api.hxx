// Modelling operations. Every call returns an outcome and never throws; on
// failure it changes nothing (a failed call inside an open transaction also
// leaves the transaction to decide about rollback).
//
// Identity rule: an operation that changes a body (Booleans, transforms,
// rounds, chamfers, tapers, patterns, combine) changes it in place; the BODY*
// stays the same. FACE and EDGE pointers of that body follow their geometry:
// still present -> same pointer, modified -> the piece it became, deleted -> dead.
// Face colours follow the same rule; when two coloured pieces merge, the larger
// piece's colour wins.
#pragma once

#include <string>
#include <vector>

#include "kernel/entity.hxx"

// ---------------------------------------------------------------- Booleans
// The result replaces blank; tool is consumed (dead afterwards).
outcome api_unite(BODY* tool, BODY* blank);
outcome api_subtract(BODY* tool, BODY* blank);
outcome api_intersect(BODY* tool, BODY* blank);
// One Boolean with many tools, each consumed. Much faster than a loop and
// robust when tools touch one another. Null tools are skipped.
outcome api_subtract_many(const std::vector<BODY*>& tools, BODY* blank);
outcome api_unite_many(const std::vector<BODY*>& tools, BODY* blank);

// ---------------------------------------------------------------- primitives
outcome api_body(BODY*& body);  // empty body
// Axis-aligned box between two opposite corners (any order).
outcome api_solid_block(const SPAposition& p1, const SPAposition& p2, BODY*& body);
// Elliptical cylinder or cone from bottom centre to top centre. base_major and
// base_minor are the base radii (equal for circular sections; the minor axis
// lies along xpt's direction when given), top_major the top radius (same ratio).
// Equal base and top radii give a cylinder; top 0 a cone with apex.
outcome api_solid_cylinder_cone(const SPAposition& bottom, const SPAposition& top,
                                double base_major, double base_minor, double top_major,
                                const SPAposition* xpt, BODY*& body);
outcome api_solid_sphere(const SPAposition& centre, double radius, BODY*& body);
// Torus about the z axis through centre.
outcome api_solid_torus(const SPAposition& centre, double major_radius, double minor_radius,
                        BODY*& body);
// Regular prism along z, centred at the origin (z from -h/2 to h/2), first
// vertex on +x at distance major_radius (minor_radius: the y semi-axis, equal
// for a regular polygon).
outcome api_make_prism(double height, double major_radius, double minor_radius, int nsides,
                       BODY*& body);
// Pyramid (frustum when top > 0) along z, centred at the origin like the prism.
outcome api_make_pyramid(double height, double major_radius, double minor_radius, double top,
                         int nsides, BODY*& body);

// ---------------------------------------------------------------- curves, wires, sheets
// Curves are free edges (not owned by a body).
outcome api_curve_line(const SPAposition& p1, const SPAposition& p2, EDGE*& edge);
// Circular arc in the plane z = centre.z about centre, angles from +x.
outcome api_curve_arc(const SPAposition& centre, double radius, double start_angle,
                      double end_angle, EDGE*& edge);
// Arc through three points; full = true closes it to a whole circle.
outcome api_curve_arc_3pt(const SPAposition& p1, const SPAposition& p2, const SPAposition& p3,
                          bool full, EDGE*& edge);
// Arc about centre from start towards end (counter-clockwise about normal,
// default: the normal of the plane of the three points, or +z).
outcome api_curve_arc_center_edge(const SPAposition& centre, const SPAposition& start,
                                  const SPAposition& end, const SPAunit_vector* normal,
                                  EDGE*& edge);
// Ellipse about centre, major axis from centre to major_point, minor/major =
// ratio (0 < ratio <= 1), parameter range start..end counter-clockwise about
// the normal (0..2π is a full ellipse; parameter 0 lies on the major axis).
// The normal defaults to +z when the major axis lies square to z; otherwise
// the plane is spanned by the major axis and the global axis least aligned
// with it (x first on ties), normal = major × that axis (+y for a major axis
// along +z).
outcome api_curve_ellipse(const SPAposition& centre, const SPAposition& major_point, double ratio,
                          double start, double end, EDGE*& edge,
                          const SPAunit_vector* normal = nullptr);
// Round of radius r between two line edges meeting at a point; trims neither.
outcome api_curve_fillet(EDGE* e1, EDGE* e2, double radius, EDGE*& fillet);
// Helix from axis_start towards axis_end, starting at axis_start + radius·start_dir,
// advancing pitch per turn; right_handed by default.
outcome api_edge_helix(const SPAposition& axis_start, const SPAposition& axis_end,
                       const SPAvector& start_dir, double radius, double pitch,
                       bool right_handed, EDGE*& edge);
// Joins edges (in order, end to start) into a wire body. The edges are used up.
outcome api_make_ewire(int n, EDGE* edges[], BODY*& wire);
// Polyline wire body through the points; closed when the last equals the first.
outcome api_make_wire(int n, const SPAposition points[], BODY*& wire);
// Covers every closed planar wire of the body with faces; the body becomes a
// sheet body in place. new_faces receives the faces made.
outcome api_cover_wires(BODY* wire_body, ENTITY_LIST& new_faces);
// Free planar rectangular face: corner at p, width along u and height along v,
// where normal n given, u is the global axis least aligned with n made square
// to n (x for normals along ±y or ±z, y for ±x), and v = n × u.
outcome api_face_plane(const SPAposition& p, double width, double height,
                       const SPAvector* normal, FACE*& face);

// ---------------------------------------------------------------- sweeps
class sweep_options {
public:
    void set_draft_angle(double a) { draft_angle_ = a; }
    void set_sweep_angle(double a) { sweep_angle_ = a; }
    void set_rigid(bool r) { rigid_ = r; }
    void set_solid(bool s) { solid_ = s; }
    double draft_angle() const { return draft_angle_; }
    double sweep_angle() const { return sweep_angle_; }
    bool rigid() const { return rigid_; }
    bool solid() const { return solid_; }

private:
    double draft_angle_ = 0;
    double sweep_angle_ = 0;  // 0 means a full turn when revolving
    bool rigid_ = false;
    bool solid_ = true;
};
// Profile: a FACE, or a sheet or wire BODY. Closed profiles give solids.
// A draft angle other than 0 is refused (KERR_SWEEP); rigid keeps the
// profile's orientation along a path instead of turning it with the path.
// The profile is not changed; new_body is a new body.
// Along a path (EDGE or wire BODY). The profile is moved with the path's
// moving frame (Frenet) from where it lies; it need not sit at the path start.
outcome api_sweep_with_options(ENTITY* profile, ENTITY* path, const sweep_options* opts,
                               BODY*& new_body);
// Along the profile's plane normal for a distance (negative: the other way).
outcome api_sweep_with_options(ENTITY* profile, double distance, const sweep_options* opts,
                               BODY*& new_body);
// Along a vector.
outcome api_sweep_with_options(ENTITY* profile, const SPAvector& vec, const sweep_options* opts,
                               BODY*& new_body);
// Revolution about the axis through root along axis by opts->sweep_angle()
// (0 = full turn).
outcome api_sweep_with_options(ENTITY* profile, const SPAposition& root, const SPAvector& axis,
                               const sweep_options* opts, BODY*& new_body);
// Turns a sheet body of planar faces into a solid in place by extruding every
// face by distance (> 0) along its plane normal, oriented so that the normal's
// largest component is positive (+z for sheets in the xy plane).
outcome api_extrude_planar_faces(BODY* body, double distance);

// ---------------------------------------------------------------- features
// Marks edges for a constant round; api_fix_blends makes the marked rounds.
outcome api_set_const_rounds(const ENTITY_LIST& edges, double radius);
outcome api_fix_blends(const ENTITY_LIST& edges);
// Chamfer of the edges with distance d1, and d2 (d2 <= 0 or -1: equal distances).
// d1_face, when given, is the face adjacent to the edges on which d1 is
// measured; without it an unequal chamfer measures d1 on the first face found
// next to each edge, which callers should not rely on.
outcome api_chamfer_edges(const ENTITY_LIST& edges, double d1, double d2 = -1,
                          FACE* d1_face = nullptr);
// Drafts the faces (all of one body) by angle (radians) about the plane
// through point with the given normal (the neutral plane): each face turns
// about its line on that plane. A positive angle leans the face inwards on the
// side the normal points to (a block's end face tapered about its bottom with
// normal +z loses the wedge ½·h²·tan(angle)·width). Faces that meet a
// neighbour tangentially (rounds) are refused with KERR_TAPER.
outcome api_taper_faces(int nfaces, FACE* faces[], const SPAposition& point,
                        const SPAunit_vector& normal, double angle);

// Patterns: copies of a body placed by transforms.
class pattern;
// k elements over the angle (2π: full turn) about centre along normal.
// rotate = false keeps the copies' orientation (translation only).
outcome api_pattern_create_elliptical(pattern*& pat, const SPAposition& centre,
                                      const SPAvector& normal, int num, bool rotate = true,
                                      double root_angle = 0, double angle = 6.283185307179586);
outcome api_pattern_create_linear(pattern*& pat, const SPAvector& step, int num);
// Replaces the body, in place, by the union of its copies at the pattern's elements.
outcome api_pattern_apply_to_entity(ENTITY* ent, pattern* pat);
outcome api_pattern_destroy(pattern* pat);

// ---------------------------------------------------------------- queries
enum class ray_filter { any, faces, edges };
// All hits along the ray from p along v, in ray order (ties: faces before
// edges, then stable). Edges count as hit within ray_radius of the ray line;
// seam and degenerate edges are never hit. hits_wanted 0 = all.
outcome api_ray_fire(ENTITY* target, const SPAposition& p, const SPAunit_vector& v,
                     double ray_radius, int hits_wanted, ENTITY_LIST& hits,
                     std::vector<double>* params = nullptr, ray_filter filter = ray_filter::any);
outcome api_get_faces(ENTITY* ent, ENTITY_LIST& faces);
outcome api_get_edges(ENTITY* ent, ENTITY_LIST& edges);
outcome api_get_vertices(ENTITY* ent, std::vector<SPAposition>& points);
// Tight axis-aligned box (no tolerance padding) of an entity or of a list.
outcome api_get_entity_box(ENTITY* ent, SPAposition& low, SPAposition& high);
outcome api_get_entity_box(const ENTITY_LIST& ents, SPAposition& low, SPAposition& high);
// Intersection points of two edges (curves bounded by their edges).
outcome api_inter_ed_ed(EDGE* e1, EDGE* e2, std::vector<SPAposition>& points);
bool is_solid_body(const ENTITY* ent);
// Edge geometry queries used by builders and tests.
outcome api_edge_length(EDGE* e, double& length);
outcome api_edge_midpoint(EDGE* e, SPAposition& mid);
// Face: area and, for planar faces, the outward normal (zero otherwise).
outcome api_face_area(FACE* f, double& area);
outcome api_face_normal(FACE* f, SPAvector& normal);

// ---------------------------------------------------------------- copies
outcome api_copy_body(BODY* body, BODY*& copy);
// A copy of the same kind: a body, a face in a new sheet body (a FACE*), or a
// free edge (an EDGE*). Colours are copied.
outcome api_copy_entity(ENTITY* ent, ENTITY*& copy);
outcome api_copy_entity_contents(ENTITY* ent, ENTITY*& copy);
// Moves the lumps of from into to (from is consumed).
outcome api_combine_body(BODY* from, BODY* to);
// Merges coplanar faces and collinear edges of same-domain geometry.
outcome api_simplify_entity(ENTITY* ent);
// Folds any pending transform into the geometry (transforms here always act on
// the geometry, so this only checks the body).
outcome api_change_body_trans(BODY* body, const SPAtransf* t = nullptr);
outcome api_del_entity(ENTITY* ent);  // kills it (undone by a rollback)

// ---------------------------------------------------------------- placement
// Rigid motions, uniform and per-axis scales, general affine maps, of a body,
// a free face (with its sheet body) or a free curve. Rigid motions keep every
// face and edge handle; scales map them through the change. Singular or
// non-finite transforms are refused.
outcome api_transform_entity(ENTITY* ent, const SPAtransf& t);

// ---------------------------------------------------------------- colour
outcome api_rh_set_entity_rgb(ENTITY* ent, const rgb_color& c);
// A face's own colour when it has one, else its body's; false when neither.
bool api_rh_get_entity_rgb(const ENTITY* ent, rgb_color& c);

// ---------------------------------------------------------------- files
// Entity list to and from a text file in the layer's own format (one body per
// entry, in list order).
outcome api_save_entity_list(const std::string& path, const ENTITY_LIST& ents);
outcome api_restore_entity_list(const std::string& path, ENTITY_LIST& ents);

// ---------------------------------------------------------------- checks and properties
// A valid, closed solid: every lump a closed shell, the shape checker happy,
// positive volume.
bool api_check_solid(BODY* body, std::string* why = nullptr);
outcome api_mass_props(BODY* body, double& volume, double& area);
int api_face_count(BODY* body);
