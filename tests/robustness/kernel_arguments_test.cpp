// The modelling layer refuses bad arguments at its door: not-a-number and
// infinite values, zero and negative sizes, degenerate boxes, zero-length
// axes, sizes beyond the modelling range (1e6 mm), counts that would never
// end. Each refusal is a failed outcome with a
// text; nothing is thrown, no transaction stays open, and the body the call
// was given keeps its shape.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "EntityRef.h"
#include "kernel/kernel.hxx"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// The origin, shared as corner, centre and start point by the fixture and most cases, so a case
// that passes O twice (block_point, cylinder_zero_axis, line_zero_length, ellipse_zero_axis) asks
// for a shape of zero size.
const SPAposition O(0, 0, 0);

// A 10 mm cube from the origin and the things made from it that calls take.
struct Fixture {
    // The body every test measures before and after the call; 10 x 10 x 10 gives the volume of
    // 1000 that the transaction test expects back.
    BODY* cube = nullptr;
    // Whichever edge the kernel lists first; the round and chamfer cases need only some edge of
    // the cube.
    EDGE* edge = nullptr;  // an edge of the cube
    FACE* face = nullptr;  // its top face
    // Taken by the fillet case, which adds a second line meeting it at the origin.
    EDGE* line = nullptr;  // a free line along x
    // Covered into a 10 x 10 face by the sweep cases, or swept or revolved as it stands.
    BODY* square = nullptr;  // a closed square wire in z = 0
    // The results of these calls are not checked here; each test asserts that all five pointers
    // are set before any case uses them.
    Fixture() {
        api_solid_block(O, SPAposition(10, 10, 10), cube);
        ENTITY_LIST edges, faces;
        api_get_edges(AsEntity(cube), edges);
        edge = AsEdge(edges[0]);
        ENTITY_LIST hits;
        // The ray starts 10 above the centre of the top face and points straight down, so the
        // first face it hits is the top one at z = 10.
        api_ray_fire(AsEntity(cube), SPAposition(5, 5, 20), SPAunit_vector(0, 0, -1), 0, 1, hits,
                     nullptr, ray_filter::faces);
        face = AsFace(hits[0]);
        api_curve_line(O, SPAposition(10, 0, 0), line);
        // Five points with the first repeated close the wire: four sides of 10 each in z = 0.
        const SPAposition pts[] = {O, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, O};
        api_make_wire(5, pts, square);
    }
};

// The name becomes the test's name; the call gets a fresh fixture and returns the outcome the test
// expects to fail.
struct Case {
    const char* name;
    std::function<outcome(Fixture&)> call;
};

std::vector<Case> Cases() {
    // Corners are captured by value and each block goes into the case's own local pointer, so the
    // fixture's bodies are never replaced.
    auto block = [](SPAposition a, SPAposition b) {
        return [a, b](Fixture&) { BODY* x = nullptr; return api_solid_block(a, b, x); };
    };
    auto cyl = [](SPAposition a, SPAposition b, double r0, double r1, double top) {
        return [=](Fixture&) {
            BODY* x = nullptr;
            return api_solid_cylinder_cone(a, b, r0, r1, top, nullptr, x);
        };
    };
    // A valid axis 10 long, so in the cylinder cases only the other argument named by the case is
    // bad.
    const SPAposition Z(0, 0, 10);
    return {
        {"block_nan_corner", block(O, SPAposition(kNaN, 1, 1))},
        {"block_infinite_corner", block(O, SPAposition(1, kInf, 1))},
        {"block_flat", block(O, SPAposition(10, 10, 0))},
        {"block_beyond_range", block(O, SPAposition(1e9, 1e9, 1e9))},
        {"block_point", block(O, O)},
        {"cylinder_zero_radius", cyl(O, Z, 0, 0, 0)},
        {"cylinder_negative_radius", cyl(O, Z, -2, -2, -2)},
        {"cylinder_nan_radius", cyl(O, Z, kNaN, kNaN, kNaN)},
        {"cylinder_infinite_radius", cyl(O, Z, kInf, kInf, kInf)},
        {"cylinder_zero_axis", cyl(O, O, 2, 2, 2)},
        {"cylinder_radius_beyond_range", cyl(O, Z, 1e9, 1e9, 1e9)},
        {"cylinder_axis_beyond_range", cyl(O, SPAposition(0, 0, 1e9), 2, 2, 2)},
        {"cone_top_beyond_range", cyl(O, Z, 2, 2, 1e9)},
        {"cylinder_nan_centre", cyl(SPAposition(kNaN, 0, 0), Z, 2, 2, 2)},
        {"cone_negative_top", cyl(O, Z, 2, 2, -1)},
        {"cone_nan_top", cyl(O, Z, 2, 2, kNaN)},
        {"sphere_zero", [](Fixture&) { BODY* x = nullptr; return api_solid_sphere(O, 0, x); }},
        {"sphere_negative", [](Fixture&) { BODY* x = nullptr; return api_solid_sphere(O, -1, x); }},
        {"sphere_nan", [](Fixture&) { BODY* x = nullptr; return api_solid_sphere(O, kNaN, x); }},
        {"torus_minor_too_big", [](Fixture&) { BODY* x = nullptr; return api_solid_torus(O, 2, 3, x); }},
        {"torus_nan", [](Fixture&) { BODY* x = nullptr; return api_solid_torus(O, kNaN, 1, x); }},
        {"prism_two_sides", [](Fixture&) { BODY* x = nullptr; return api_make_prism(5, 5, 5, 2, x); }},
        {"prism_zero_height", [](Fixture&) { BODY* x = nullptr; return api_make_prism(0, 5, 5, 6, x); }},
        {"prism_endless_sides",
         [](Fixture&) { BODY* x = nullptr; return api_make_prism(5, 5, 5, INT_MAX, x); }},
        {"pyramid_negative_top",
         [](Fixture&) { BODY* x = nullptr; return api_make_pyramid(5, 5, 5, -1, 6, x); }},
        {"pyramid_endless_sides",
         [](Fixture&) { BODY* x = nullptr; return api_make_pyramid(5, 5, 5, 1, INT_MAX, x); }},
        {"line_zero_length", [](Fixture&) { EDGE* x = nullptr; return api_curve_line(O, O, x); }},
        {"line_nan", [](Fixture&) { EDGE* x = nullptr; return api_curve_line(O, SPAposition(kNaN, 0, 0), x); }},
        {"arc_zero_radius", [](Fixture&) { EDGE* x = nullptr; return api_curve_arc(O, 0, 0, 1, x); }},
        {"arc_nan_angle", [](Fixture&) { EDGE* x = nullptr; return api_curve_arc(O, 1, 0, kNaN, x); }},
        {"arc_infinite_angle", [](Fixture&) { EDGE* x = nullptr; return api_curve_arc(O, 1, 0, kInf, x); }},
        {"arc_3pt_collinear",
         [](Fixture&) {
             EDGE* x = nullptr;
             // Three points on the x axis: no circle runs through them.
             return api_curve_arc_3pt(O, SPAposition(1, 0, 0), SPAposition(2, 0, 0), false, x);
         }},
        {"arc_centre_on_start",
         [](Fixture&) {
             EDGE* x = nullptr;
             // A centre equal to the start point gives an arc of radius zero.
             return api_curve_arc_center_edge(O, O, SPAposition(1, 0, 0), nullptr, x);
         }},
        {"ellipse_zero_ratio",
         [](Fixture&) { EDGE* x = nullptr; return api_curve_ellipse(O, SPAposition(2, 0, 0), 0, 0, 6, x); }},
        {"ellipse_nan_ratio",
         [](Fixture&) { EDGE* x = nullptr; return api_curve_ellipse(O, SPAposition(2, 0, 0), kNaN, 0, 6, x); }},
        {"ellipse_zero_axis", [](Fixture&) { EDGE* x = nullptr; return api_curve_ellipse(O, O, 0.5, 0, 6, x); }},
        {"fillet_negative_radius",
         [](Fixture& f) {
             EDGE* other = nullptr;
             // The second line meets the fixture's line at the origin at a right angle, so the
             // negative radius is the only bad argument.
             api_curve_line(O, SPAposition(0, 10, 0), other);
             EDGE* x = nullptr;
             return api_curve_fillet(f.line, other, -1, x);
         }},
        {"helix_zero_pitch",
         [](Fixture&) {
             EDGE* x = nullptr;
             // Pitch zero over an axis 10 long.
             return api_edge_helix(O, SPAposition(0, 0, 10), SPAvector(1, 0, 0), 2, 0, true, x);
         }},
        {"helix_endless_turns",
         [](Fixture&) {
             EDGE* x = nullptr;
             // A pitch of 1e-9 over a height of 10 asks for 1e10 turns, a count that would never
             // end.
             return api_edge_helix(O, SPAposition(0, 0, 10), SPAvector(1, 0, 0), 2, 1e-9, true, x);
         }},
        {"helix_zero_axis",
         [](Fixture&) { EDGE* x = nullptr; return api_edge_helix(O, O, SPAvector(1, 0, 0), 2, 1, true, x); }},
        {"helix_start_along_axis",
         [](Fixture&) {
             EDGE* x = nullptr;
             // The start direction lies along the axis, so it gives no radial direction to start
             // the helix from.
             return api_edge_helix(O, SPAposition(0, 0, 10), SPAvector(0, 0, 1), 2, 1, true, x);
         }},
        {"ewire_no_edges", [](Fixture&) { BODY* x = nullptr; return api_make_ewire(0, nullptr, x); }},
        {"wire_one_point", [](Fixture&) { BODY* x = nullptr; return api_make_wire(1, &O, x); }},
        {"face_plane_nan_width",
         [](Fixture&) { FACE* x = nullptr; return api_face_plane(O, kNaN, 1, nullptr, x); }},
        {"face_plane_zero_normal",
         [](Fixture&) {
             FACE* x = nullptr;
             // A zero normal fixes no plane for the face.
             const SPAvector n(0, 0, 0);
             return api_face_plane(O, 1, 1, &n, x);
         }},
        {"sweep_zero_distance",
         [](Fixture& f) {
             ENTITY_LIST faces;
             // The square is covered into a face of area 100 so that only the distance is bad.
             api_cover_wires(f.square, faces);
             BODY* x = nullptr;
             return api_sweep_with_options(faces[0], 0.0, nullptr, x);
         }},
        {"sweep_nan_distance",
         [](Fixture& f) {
             ENTITY_LIST faces;
             api_cover_wires(f.square, faces);
             BODY* x = nullptr;
             return api_sweep_with_options(faces[0], kNaN, nullptr, x);
         }},
        {"sweep_zero_vector",
         [](Fixture& f) {
             BODY* x = nullptr;
             return api_sweep_with_options(AsEntity(f.square), SPAvector(0, 0, 0), nullptr, x);
         }},
        {"revolve_zero_axis",
         [](Fixture& f) {
             BODY* x = nullptr;
             // The axis passes through (-5, 0, 0), clear of the square, so only its zero direction
             // is bad.
             return api_sweep_with_options(AsEntity(f.square), SPAposition(-5, 0, 0), SPAvector(0, 0, 0),
                                           nullptr, x);
         }},
        {"revolve_nan_angle",
         [](Fixture& f) {
             sweep_options o;
             o.set_sweep_angle(kNaN);
             BODY* x = nullptr;
             // The same axis along y as a valid revolve; only the angle set in the options is bad.
             return api_sweep_with_options(AsEntity(f.square), SPAposition(-5, 0, 0), SPAvector(0, 1, 0), &o,
                                           x);
         }},
        {"sweep_null_path",
         [](Fixture& f) {
             BODY* x = nullptr;
             // The cast picks the overload that takes a path entity, so a null path reaches the
             // layer.
             return api_sweep_with_options(AsEntity(f.square), static_cast<ENTITY*>(nullptr), nullptr, x);
         }},
        {"extrude_nan", [](Fixture& f) { return api_extrude_planar_faces(f.square, kNaN); }},
        {"round_zero",
         [](Fixture& f) {
             ENTITY_LIST l;
             l.add(AsEntity(f.edge));
             return api_set_const_rounds(l, 0);
         }},
        {"round_nan",
         [](Fixture& f) {
             ENTITY_LIST l;
             l.add(AsEntity(f.edge));
             return api_set_const_rounds(l, kNaN);
         }},
        {"round_larger_than_body",
         [](Fixture& f) {
             ENTITY_LIST l;
             l.add(AsEntity(f.edge));
             // The outcome of setting the radius is not checked; the case returns that of fixing
             // the blends, where a radius of 50 on a cube of side 10 cannot fit.
             api_set_const_rounds(l, 50);
             return api_fix_blends(l);
         }},
        {"chamfer_negative",
         [](Fixture& f) {
             ENTITY_LIST l;
             l.add(AsEntity(f.edge));
             return api_chamfer_edges(l, -1);
         }},
        {"chamfer_infinite",
         [](Fixture& f) {
             ENTITY_LIST l;
             l.add(AsEntity(f.edge));
             return api_chamfer_edges(l, kInf);
         }},
        {"chamfer_larger_than_body",
         [](Fixture& f) {
             ENTITY_LIST l;
             l.add(AsEntity(f.edge));
             // A chamfer distance of 50 on a cube whose faces are 10 wide.
             return api_chamfer_edges(l, 50);
         }},
        {"taper_nan_angle",
         [](Fixture& f) {
             FACE* faces[] = {f.face};
             return api_taper_faces(1, faces, O, SPAunit_vector(0, 0, 1), kNaN);
         }},
        {"taper_right_angle",
         [](Fixture& f) {
             FACE* faces[] = {f.face};
             // A taper of pi/2 would turn the face's sides to lie in its own plane.
             return api_taper_faces(1, faces, O, SPAunit_vector(0, 0, 1), M_PI / 2);
         }},
        {"taper_zero_normal",
         [](Fixture& f) {
             FACE* faces[] = {f.face};
             return api_taper_faces(1, faces, O, SPAunit_vector(0, 0, 0), 0.1);
         }},
        {"taper_no_faces",
         [](Fixture&) { return api_taper_faces(-1, nullptr, O, SPAunit_vector(0, 0, 1), 0.1); }},
        {"pattern_no_elements",
         [](Fixture&) {
             pattern* p = nullptr;
             return api_pattern_create_elliptical(p, O, SPAvector(0, 0, 1), 0);
         }},
        {"pattern_zero_normal",
         [](Fixture&) {
             pattern* p = nullptr;
             return api_pattern_create_elliptical(p, O, SPAvector(0, 0, 0), 4);
         }},
        {"pattern_endless_elements",
         [](Fixture&) {
             pattern* p = nullptr;
             // INT_MAX elements, a pattern that would never end; the linear case below asks the
             // same.
             return api_pattern_create_elliptical(p, O, SPAvector(0, 0, 1), INT_MAX);
         }},
        {"pattern_linear_endless",
         [](Fixture&) {
             pattern* p = nullptr;
             return api_pattern_create_linear(p, SPAvector(1, 0, 0), INT_MAX);
         }},
        {"ray_zero_direction",
         [](Fixture& f) {
             ENTITY_LIST hits;
             // A zero vector as the ray's direction.
             return api_ray_fire(AsEntity(f.cube), SPAposition(5, 5, 20), SPAunit_vector(0, 0, 0), 0, 1, hits);
         }},
        {"ray_nan_start",
         [](Fixture& f) {
             ENTITY_LIST hits;
             return api_ray_fire(AsEntity(f.cube), SPAposition(kNaN, 5, 20), SPAunit_vector(0, 0, -1), 0, 1,
                                 hits);
         }},
        {"ray_nan_radius",
         [](Fixture& f) {
             ENTITY_LIST hits;
             return api_ray_fire(AsEntity(f.cube), SPAposition(5, 5, 20), SPAunit_vector(0, 0, -1), kNaN, 1,
                                 hits);
         }},
        {"rotate_zero_axis",
         [](Fixture& f) { return api_transform_entity(AsEntity(f.cube), rotate_transf(1, SPAvector(0, 0, 0))); }},
        {"rotate_nan_angle",
         [](Fixture& f) { return api_transform_entity(AsEntity(f.cube), rotate_transf(kNaN, SPAvector(0, 0, 1))); }},
        {"translate_infinite",
         [](Fixture& f) {
             return api_transform_entity(AsEntity(f.cube), translate_transf(SPAvector(kInf, 0, 0)));
         }},
        {"translate_beyond_range",
         [](Fixture& f) {
             // A shift of 1e9 puts the cube beyond the modelling range of 1e6.
             return api_transform_entity(AsEntity(f.cube), translate_transf(SPAvector(0, 0, 1e9)));
         }},
        {"scale_zero", [](Fixture& f) { return api_transform_entity(AsEntity(f.cube), scale_transf(0)); }},
        {"scale_nan", [](Fixture& f) { return api_transform_entity(AsEntity(f.cube), scale_transf(kNaN)); }},
        {"colour_nan",
         [](Fixture& f) { return api_rh_set_entity_rgb(AsEntity(f.cube), rgb_color(kNaN, 0, 0)); }},
        {"boolean_with_itself", [](Fixture& f) { return api_subtract(f.cube, f.cube); }},
        {"boolean_null_tool", [](Fixture& f) { return api_unite(nullptr, f.cube); }},
    };
}

class BadArgument : public ::testing::TestWithParam<Case> {};

TEST_P(BadArgument, IsAFailedOutcomeWithATextAndChangesNothing) {
    // Each case runs in its own kernel scope, and the fixture is made inside it, so no case sees
    // another's entities.
    kernel_scope scope;
    Fixture f;
    // A fixture that failed to build would hand the case null arguments and test something other
    // than the bad value.
    ASSERT_TRUE(f.cube && f.edge && f.face && f.line && f.square);
    double volume = 0, area = 0;
    // Taken before the call so the cube's shape can be compared afterwards.
    ASSERT_TRUE(api_mass_props(f.cube, volume, area).ok());

    outcome result;
    // Any exception is turned into a named failure, so one bad case cannot stop the rest of the
    // suite.
    try {
        result = GetParam().call(f);
    } catch (...) {
        FAIL() << "an exception left the layer";
    }
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error_number(), 0);
    EXPECT_FALSE(result.text().empty());
    // A refused call must not leave a transaction open behind it.
    EXPECT_EQ(api_bb_depth(), 0);

    double after = 0;
    // The cube must still measure, keep its volume of 1000 within 1e-9 and check as a valid solid,
    // even in the cases that worked on it directly.
    ASSERT_TRUE(api_mass_props(f.cube, after, area).ok()) << "the cube did not survive";
    EXPECT_NEAR(after, volume, 1e-9);
    EXPECT_TRUE(api_check_solid(f.cube));
}

// Each case's name becomes its test name, so names must stay unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kernel, BadArgument, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// A failure inside an open transaction leaves that transaction to its owner,
// and the owner's rollback gives back what was there.
TEST(BadArgument, InsideATransactionRollsBackWithIt) {
    kernel_scope scope;
    Fixture f;
    // The owner's transaction: depth 1 from here until the matching end.
    api_bb_begin();
    BODY* hole = nullptr;
    // A cylinder of radius 2 from z = -1 to 11 passes through the cube's whole height, so the cut
    // removes pi * 4 * 10, about 125.7.
    ASSERT_TRUE(api_solid_cylinder_cone(SPAposition(5, 5, -1), SPAposition(5, 5, 11), 2, 2, 2, nullptr, hole).ok());
    // The hole is subtracted from the cube, leaving about 874.3 inside the open transaction.
    ASSERT_TRUE(api_subtract(hole, f.cube).ok());
    BODY* bad = nullptr;
    outcome result = api_solid_sphere(O, kNaN, bad);
    // The failed call must leave the owner's transaction open at depth 1, neither closing it nor
    // nesting another.
    EXPECT_EQ(api_bb_depth(), 1);
    // Ended with the failed outcome; the test expects this to roll back everything done since the
    // begin.
    api_bb_end(result);
    EXPECT_EQ(api_bb_depth(), 0);
    double volume = 0, area = 0;
    ASSERT_TRUE(api_mass_props(f.cube, volume, area).ok());
    // 1000 rather than about 874.3 shows the hole cut inside the transaction was undone with it.
    EXPECT_NEAR(volume, 1000, 1e-9);
}

}  // namespace
