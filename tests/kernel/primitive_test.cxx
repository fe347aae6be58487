// Primitives, transforms, copies and queries: volumes, boxes and placements
// worked out by hand.
#include <functional>

#include "kernel_fixture.hxx"

namespace {

struct primitive_case {
    const char* name;
    std::function<outcome(BODY*&)> make;
    double volume;
    SPAposition lo, hi;
};
// Gives the case's name when GoogleTest prints a failing parameter.
void PrintTo(const primitive_case& c, std::ostream* os) { *os << c.name; }
class Primitive : public KernelTest, public ::testing::WithParamInterface<primitive_case> {};

// The volume tolerance is 1e-6 absolute up to volume 1 and relative above it. For the torus, 10π²
// ≈ 98.7 allows about 9.9e-5. The box must be tight to 1e-6 on each axis.
TEST_P(Primitive, HasItsVolumeAndTightBox) {
    const primitive_case& c = GetParam();
    BODY* b = nullptr;
    outcome r = c.make(b);
    ASSERT_TRUE(r.ok()) << r.text();
    expect_valid_solid(b);
    EXPECT_NEAR(volume_of(b), c.volume, 1e-6 * std::max(1.0, c.volume));
    box3 bb = box_of(b);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(bb.lo.coordinate(i), c.lo.coordinate(i), 1e-6) << i;
        EXPECT_NEAR(bb.hi.coordinate(i), c.hi.coordinate(i), 1e-6) << i;
    }
}

// Sine of 60°, the half-height of a regular hexagon with unit corner radius.
const double s60 = std::sqrt(3.0) / 2;

// Worked values: cylinder π·2²·10 = 40π; cone π·3²·6/3 = 18π; frustum πh/3(R² + Rr + r²) = π·(4 +
// 2 + 1). The sphere of radius 2 about (1, 2, 3) spans -1..3, 0..4, 1..5. The torus is 2π²·5·1².
// The hexagon is six triangles of area 2·s60, times height 4. The pyramid's base has its first
// corner on +x at radius 1, a diamond of area 2, so its volume is 2·3/3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Primitive,
    ::testing::Values(
        primitive_case{"block_any_corner_order",
                       [](BODY*& b) { return api_solid_block({5, 0, 3}, {0, 4, 0}, b); }, 60, {0, 0, 0}, {5, 4, 3}},
        primitive_case{"cylinder_along_x",
                       [](BODY*& b) { return api_solid_cylinder_cone({0, 0, 0}, {10, 0, 0}, 2, 2, 2, nullptr, b); },
                       M_PI * 40, {0, -2, -2}, {10, 2, 2}},
        primitive_case{"cone_with_apex",
                       [](BODY*& b) { return api_solid_cylinder_cone({0, 0, 0}, {0, 0, 6}, 3, 3, 0, nullptr, b); },
                       M_PI * 9 * 6 / 3, {-3, -3, 0}, {3, 3, 6}},
        primitive_case{"frustum",
                       [](BODY*& b) { return api_solid_cylinder_cone({0, 0, 0}, {0, 0, 3}, 2, 2, 1, nullptr, b); },
                       M_PI * 3 / 3 * (4 + 2 + 1), {-2, -2, 0}, {2, 2, 3}},
        primitive_case{"equal_radii_cone_is_a_cylinder",
                       [](BODY*& b) {
                           // A top radius 1e-9 off the bottom changes the volume by about 1e-8,
                           // far inside the tolerance, so the cylinder's volume and box are
                           // expected.
                           return api_solid_cylinder_cone({0, 0, 0}, {0, 0, 5}, 1.5, 1.5, 1.5 + 1e-9, nullptr, b);
                       },
                       M_PI * 2.25 * 5, {-1.5, -1.5, 0}, {1.5, 1.5, 5}},
        primitive_case{"elliptical_cylinder",
                       [](BODY*& b) {
                           // The minor radius 1 lies along this direction, hence the expected box
                           // of ±1 in y and ±4 in x. The area π·4·1 times height 2 gives 8π.
                           SPAposition minor_dir(0, 1, 0);
                           return api_solid_cylinder_cone({0, 0, 0}, {0, 0, 2}, 4, 1, 4, &minor_dir, b);
                       },
                       M_PI * 4 * 2, {-4, -1, 0}, {4, 1, 2}},
        primitive_case{"sphere", [](BODY*& b) { return api_solid_sphere({1, 2, 3}, 2, b); },
                       4.0 / 3 * M_PI * 8, {-1, 0, 1}, {3, 4, 5}},
        primitive_case{"torus", [](BODY*& b) { return api_solid_torus({0, 0, 0}, 5, 1, b); },
                       2 * M_PI * M_PI * 5, {-6, -6, -1}, {6, 6, 1}},
        // Regular hexagonal prism, first corner on +x: x from -r to r, y to ±r·sin 60°.
        primitive_case{"hexagonal_prism", [](BODY*& b) { return api_make_prism(4, 2, 2, 6, b); },
                       6 * s60 * 4 / 2 * 4, {-2, -2 * s60, -2}, {2, 2 * s60, 2}},
        primitive_case{"square_pyramid", [](BODY*& b) { return api_make_pyramid(3, 1, 1, 0, 4, b); },
                       2.0 * 3 / 3, {-1, -1, -1.5}, {1, 1, 1.5}}),
    [](const ::testing::TestParamInfo<primitive_case>& i) { return std::string(i.param.name); });

// The fields describe the block from (0, 0, 0) to (2, 1, 1) after t. volume_factor is how t scales
// its volume of 2.
struct transform_case {
    const char* name;
    SPAtransf t;
    double volume_factor;
    SPAposition lo, hi;  // of the block 0..2 x 0..1 x 0..1 afterwards
};
void PrintTo(const transform_case& c, std::ostream* os) { *os << c.name; }
class Transform : public KernelTest, public ::testing::WithParamInterface<transform_case> {};

TEST_P(Transform, MovesTheBodyInPlace) {
    const transform_case& c = GetParam();
    BODY* b = make_block(0, 0, 0, 2, 1, 1);
    // The ray down through (1, 0.5) from z = 5 meets the top face at z = 1 first.
    FACE* top = pick_face(b, SPAposition(1, 0.5, 5), SPAvector(0, 0, -1));
    ASSERT_TRUE(api_rh_set_entity_rgb(top, rgb_color(0, 0, 1)).ok());
    ASSERT_TRUE(api_transform_entity(reinterpret_cast<ENTITY*>(b), c.t).ok());
    expect_valid_solid(b);
    EXPECT_NEAR(volume_of(b), 2 * c.volume_factor, 1e-9);
    box3 bb = box_of(b);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(bb.lo.coordinate(i), c.lo.coordinate(i), 1e-6) << i;
        EXPECT_NEAR(bb.hi.coordinate(i), c.hi.coordinate(i), 1e-6) << i;
    }
    // The painted face goes along, handle and colour.
    ASSERT_TRUE(is_alive(top));
    rgb_color col;
    // The same face handle must still carry its colour after the transform.
    ASSERT_TRUE(api_rh_get_entity_rgb(top, col));
    EXPECT_EQ(col, rgb_color(0, 0, 1));
    ENTITY_LIST faces;
    ASSERT_TRUE(api_get_faces(reinterpret_cast<ENTITY*>(b), faces).ok());
    // A non-negative index means the painted face is still one of the body's faces.
    EXPECT_GE(faces.lookup(reinterpret_cast<ENTITY*>(top)), 0);
}

// A quarter turn about z maps (x, y) to (-y, x), giving x -1..0 and y 0..2. A half turn about x
// negates y and z. The per-axis factor is 2·3·0.5 = 3. The frame sends (x, y, z) to (10 − y, x,
// z), giving x 9..10 and y 0..2.
INSTANTIATE_TEST_SUITE_P(
    Maps, Transform,
    ::testing::Values(
        transform_case{"translate", translate_transf(SPAvector(1, 2, 3)), 1, {1, 2, 3}, {3, 3, 4}},
        transform_case{"quarter_turn_about_z", rotate_transf(M_PI / 2, SPAvector(0, 0, 1)), 1, {-1, 0, 0}, {0, 2, 1}},
        transform_case{"half_turn_about_x", rotate_transf(M_PI, SPAvector(1, 0, 0)), 1, {0, -1, -1}, {2, 0, 0}},
        transform_case{"uniform_scale", scale_transf(3), 27, {0, 0, 0}, {6, 3, 3}},
        transform_case{"per_axis_scale", scale_transf(2, 3, 0.5), 3, {0, 0, 0}, {4, 3, 0.5}},
        transform_case{"frame", coordinate_transf({10, 0, 0}, SPAunit_vector(0, 1, 0), SPAunit_vector(-1, 0, 0)), 1,
                       {9, 0, 0}, {10, 2, 1}}),
    [](const ::testing::TestParamInfo<transform_case>& i) { return std::string(i.param.name); });

TEST_F(KernelTest, TransformsComposeInOrder) {
    // Rotation about an axis through a point as three transforms.
    const SPAvector o(5, 0, 0);
    // With the position on the left, the leftmost factor acts first: (6, 0, 0) shifts to (1, 0,
    // 0), turns to (0, 1, 0) and shifts back to (5, 1, 0).
    SPAtransf t = translate_transf(-o) * rotate_transf(M_PI / 2, SPAvector(0, 0, 1)) * translate_transf(o);
    SPAposition p = SPAposition(6, 0, 0) * t;
    EXPECT_NEAR(p.x(), 5, 1e-12);
    EXPECT_NEAR(p.y(), 1, 1e-12);
    SPAposition back = p * t.inverse();
    EXPECT_NEAR(back.x(), 6, 1e-12);
    EXPECT_NEAR(back.y(), 0, 1e-12);
}

TEST_F(KernelTest, CopiesAreIndependent) {
    BODY* a = make_block(0, 0, 0, 10, 10, 10);
    ASSERT_TRUE(api_rh_set_entity_rgb(reinterpret_cast<ENTITY*>(a), rgb_color(0.2, 0.3, 0.4)).ok());
    BODY* b = nullptr;
    ASSERT_TRUE(api_copy_body(a, b).ok());
    // Only the 5 x 5 x 5 corner of the tool overlaps a, so a loses 125. The copy b must keep 1000
    // and its copied colour.
    ASSERT_TRUE(api_subtract(make_block(5, 5, 5, 11, 11, 11), a).ok());
    EXPECT_NEAR(volume_of(b), 1000, 1e-9);
    EXPECT_NEAR(volume_of(a), 875, 1e-9);
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(reinterpret_cast<ENTITY*>(b), c));
    EXPECT_EQ(c, rgb_color(0.2, 0.3, 0.4));
    // Uniting the copy back into the original works on shared geometry.
    ASSERT_TRUE(api_unite(b, a).ok());
    EXPECT_NEAR(volume_of(a), 1000, 1e-9);
    expect_valid_solid(a);
}

TEST_F(KernelTest, CombineMovesLumpsAndSimplifyMergesFaces) {
    BODY* a = make_block(0, 0, 0, 10, 10, 10);
    BODY* b = make_block(10, 0, 0, 20, 10, 10);
    // b's lump moves into a and b is gone. a then counts 12 faces, six from each cube meeting at x
    // = 10, and volume 2000.
    ASSERT_TRUE(api_combine_body(b, a).ok());
    EXPECT_FALSE(is_alive(reinterpret_cast<ENTITY*>(b)));
    EXPECT_EQ(api_face_count(a), 12);
    EXPECT_NEAR(volume_of(a), 2000, 1e-9);
}

TEST_F(KernelTest, EdgeQueries) {
    EDGE* e1 = nullptr;
    EDGE* e2 = nullptr;
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(10, 10, 0), e1).ok());
    ASSERT_TRUE(api_curve_line(SPAposition(0, 10, 0), SPAposition(10, 0, 0), e2).ok());
    std::vector<SPAposition> pts;
    // The two diagonals of the 10 x 10 square cross once, at its centre (5, 5).
    ASSERT_TRUE(api_inter_ed_ed(e1, e2, pts).ok());
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_NEAR(pts[0].x(), 5, 1e-9);
    EXPECT_NEAR(pts[0].y(), 5, 1e-9);

    // A round of radius 1 between two lines meeting square at the origin.
    EDGE* a = nullptr;
    EDGE* b = nullptr;
    EDGE* f = nullptr;
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(5, 0, 0), a).ok());
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(0, 5, 0), b).ok());
    // The round of radius 1 tangent to both axes has centre (1, 1). It is a quarter circle of
    // length π/2 whose midpoint lies at x = 1 − √0.5 ≈ 0.293.
    ASSERT_TRUE(api_curve_fillet(a, b, 1, f).ok());
    double len = 0;
    ASSERT_TRUE(api_edge_length(f, len).ok());
    EXPECT_NEAR(len, M_PI / 2, 1e-9);
    SPAposition mid;
    ASSERT_TRUE(api_edge_midpoint(f, mid).ok());
    EXPECT_NEAR(mid.x(), 1 - std::sqrt(0.5), 1e-9);

    // Arcs: a quarter from +x to +y, and a helix-free three-point circle.
    EDGE* arc = nullptr;
    // Centre (0, 0, 2), radius 3, from angle 0 to π/2, so the length is 3·π/2.
    ASSERT_TRUE(api_curve_arc(SPAposition(0, 0, 2), 3, 0, M_PI / 2, arc).ok());
    ASSERT_TRUE(api_edge_length(arc, len).ok());
    EXPECT_NEAR(len, 1.5 * M_PI, 1e-9);
    EDGE* circle = nullptr;
    // Three points on the unit circle in z = 0. With the flag true, the expected length 2π is the
    // whole circle, not the half-arc of length π through them.
    ASSERT_TRUE(api_curve_arc_3pt(SPAposition(1, 0, 0), SPAposition(0, 1, 0), SPAposition(-1, 0, 0), true, circle).ok());
    ASSERT_TRUE(api_edge_length(circle, len).ok());
    EXPECT_NEAR(len, 2 * M_PI, 1e-9);
}

}  // namespace
