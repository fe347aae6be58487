// Sweeps along paths, distances and axes, covering and extruding sheets.
#include "kernel_fixture.hxx"

namespace {

// The path starts at the origin, 8 away from the profile. The sweep still runs along the path's
// direction and length, but from where the profile lies: the box runs from x = -8 to x = 7 - 8 =
// -1.
TEST_F(KernelTest, ProfileAwayFromThePathStartMovesAlongThePath) {
    // A hexagon (across flats B) in the plane x = -E, swept along the line
    // from the origin to (C, 0, 0): the socket runs from x = -E to C - E.
    const double B = 6, E = 8, C = 7;
    // k = B·tan(30°) = 6/√3 ≈ 3.464 is both the hexagon's side and its corner radius. The corners
    // on the z axis sit at ±k, and the four on the flats y = ±B/2 sit at z = ±k/2.
    const double k = B * std::tan(M_PI / 6);
    // Seven points for six sides: the last repeats the first so the wire closes.
    SPAposition pts[] = {{-E, 0, k},      {-E, B / 2, k / 2},  {-E, B / 2, -k / 2}, {-E, 0, -k},
                         {-E, -B / 2, -k / 2}, {-E, -B / 2, k / 2}, {-E, 0, k}};
    BODY* hex = nullptr;
    ASSERT_TRUE(api_make_wire(7, pts, hex).ok());
    EDGE* path = nullptr;
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(C, 0, 0), path).ok());
    BODY* socket = nullptr;
    sweep_options opts;
    outcome r = api_sweep_with_options(reinterpret_cast<ENTITY*>(hex), reinterpret_cast<ENTITY*>(path), &opts, socket);
    ASSERT_TRUE(r.ok()) << r.text();
    expect_valid_solid(socket);
    // A hexagon across flats B has area (√3/2)·B² ≈ 31.18; times the path length 7 this gives ≈
    // 218.2.
    EXPECT_NEAR(volume_of(socket), std::sqrt(3.0) / 2 * B * B * C, 1e-6);
    box3 b = box_of(socket);
    EXPECT_NEAR(b.lo.x(), -E, 1e-6);
    EXPECT_NEAR(b.hi.x(), C - E, 1e-6);
    // The top corner still at z = k shows the section was moved, not turned.
    EXPECT_NEAR(b.hi.z(), k, 1e-6);
    // The sweep builds a new body and leaves the profile wire in place.
    EXPECT_TRUE(is_alive(hex));  // the profile is not used up
}

TEST_F(KernelTest, RectangleSweptRoundACircleMakesARing) {
    // The ring of the helper library: a w x h section with its corner at
    // c + (0, 0, R), swept round the circle of radius R about the x axis.
    const SPAposition c(2, 0, 0);
    const double R = 10, w = 3, h = 1.5;
    FACE* face = nullptr;
    const SPAvector normal(0, 1, 0);
    ASSERT_TRUE(api_face_plane(c + SPAvector(0, 0, R), w, h, &normal, face).ok());
    EDGE* circle = nullptr;
    const SPAunit_vector circle_normal(0, 1, 0);
    // With normal y, the circle starts at (2, 0, 10) in the xz plane about c.
    ASSERT_TRUE(api_curve_ellipse(c, c + SPAvector(0, 0, R), 1, 0, 2 * M_PI, circle, &circle_normal).ok());
    const SPAvector o(c.x(), c.y(), c.z());
    // Translate to the origin, turn a quarter turn about z, translate back: the circle turns about
    // the line through c along z. It then lies in the plane x = c.x, which is why the box checks
    // below expect y to reach -R.
    ASSERT_TRUE(api_transform_entity(reinterpret_cast<ENTITY*>(circle),
                                     translate_transf(-o) * rotate_transf(M_PI / 2, SPAvector(0, 0, 1)) *
                                         translate_transf(o))
                    .ok());
    ENTITY* section = nullptr;
    // A copy of the face's contents is swept, so the face from api_face_plane is not the section.
    ASSERT_TRUE(api_copy_entity_contents(reinterpret_cast<ENTITY*>(face), section).ok());
    BODY* ring = nullptr;
    sweep_options opts;
    outcome r = api_sweep_with_options(section, reinterpret_cast<ENTITY*>(circle), &opts, ring);
    ASSERT_TRUE(r.ok()) << r.text();
    expect_valid_solid(ring);
    // The section spans radii R - h to R, so the volume is π(100 - 72.25)·3 ≈ 261.5. The tolerance
    // is looser than for flat sweeps.
    EXPECT_NEAR(volume_of(ring), M_PI * (R * R - (R - h) * (R - h)) * w, 1e-4);
    box3 b = box_of(ring);
    EXPECT_NEAR(b.lo.x(), c.x(), 1e-6);
    EXPECT_NEAR(b.hi.x(), c.x() + w, 1e-6);
    EXPECT_NEAR(b.hi.z(), R, 1e-6);
    EXPECT_NEAR(b.lo.y(), -R, 1e-6);
}

TEST_F(KernelTest, CircleSweptAlongAHelixIsAValidSolid) {
    const double R = 5, pitch = 3, height = 9, r = 0.5;
    EDGE* helix = nullptr;
    ASSERT_TRUE(api_edge_helix(SPAposition(0, 0, 0), SPAposition(0, 0, height), SPAvector(1, 0, 0), R, pitch, true,
                               helix)
                    .ok());
    SPAposition lo, hi;
    ASSERT_TRUE(api_get_entity_box(reinterpret_cast<ENTITY*>(helix), lo, hi).ok());
    EXPECT_NEAR(hi.z(), height, 1e-6);
    EXPECT_NEAR(hi.x(), R, 1e-5);
    // A circle square to the helix at its start (5, 0, 0).
    const SPAunit_vector tangent(0, 2 * M_PI * R, pitch);
    EDGE* circle = nullptr;
    ASSERT_TRUE(api_curve_ellipse(SPAposition(R, 0, 0), SPAposition(R + r, 0, 0), 1, 0, 2 * M_PI, circle, &tangent).ok());
    EDGE* edges[] = {circle};
    BODY* profile = nullptr;
    ASSERT_TRUE(api_make_ewire(1, edges, profile).ok());
    BODY* spring = nullptr;
    // Null options: the sweep runs with defaults.
    outcome res = api_sweep_with_options(reinterpret_cast<ENTITY*>(profile), reinterpret_cast<ENTITY*>(helix), nullptr, spring);
    ASSERT_TRUE(res.ok()) << res.text();
    expect_valid_solid(spring);
    // There are 9/3 = 3 turns, each √(31.416² + 9) ≈ 31.56 long, so length ≈ 94.68. The volume is
    // π·0.25·94.68 ≈ 74.4, checked to 0.1%.
    const double length = height / pitch * std::sqrt(std::pow(2 * M_PI * R, 2) + pitch * pitch);
    EXPECT_NEAR(volume_of(spring), M_PI * r * r * length, 1e-3 * M_PI * r * r * length);
}

TEST_F(KernelTest, RevolvedFaceMakesATube) {
    FACE* face = nullptr;
    ASSERT_TRUE(api_face_plane(SPAposition(3, 0, 0), 2, 4, nullptr, face).ok());  // x 3..5, y 0..4
    // An angle of 0 is expected to give a full turn. The ring between radius 3 and 5, 4 high, has
    // full volume π(25 - 9)·4 = 64π ≈ 201.1.
    struct { double angle; double fraction; } cases[] = {{0, 1}, {M_PI, 0.5}, {M_PI / 2, 0.25}};
    for (const auto& c : cases) {
        sweep_options opts;
        opts.set_sweep_angle(c.angle);
        BODY* tube = nullptr;
        // Axis through the origin along y: the face's x from 3 to 5 becomes the radius.
        ASSERT_TRUE(api_sweep_with_options(reinterpret_cast<ENTITY*>(face), SPAposition(0, 0, 0), SPAvector(0, 1, 0), &opts, tube).ok());
        expect_valid_solid(tube);
        EXPECT_NEAR(volume_of(tube), c.fraction * M_PI * (25 - 9) * 4, 1e-6) << c.angle;
    }
}

TEST_F(KernelTest, ProfileOnTheAxisRevolvesToASphere) {
    // Half disc over the x axis: an arc from (3, 0, 0) to (-3, 0, 0) and the
    // diameter back, joined, covered and turned a full turn about x.
    EDGE* arc = nullptr;
    EDGE* diameter = nullptr;
    const SPAunit_vector up(0, 0, 1);
    // Centre, start, end and the +z normal give the half circle through y > 0.
    ASSERT_TRUE(api_curve_arc_center_edge(SPAposition(0, 0, 0), SPAposition(3, 0, 0), SPAposition(-3, 0, 0), &up, arc).ok());
    ASSERT_TRUE(api_curve_line(SPAposition(-3, 0, 0), SPAposition(3, 0, 0), diameter).ok());
    EDGE* edges[] = {arc, diameter};
    BODY* wire = nullptr;
    ASSERT_TRUE(api_make_ewire(2, edges, wire).ok());
    // Building the wire consumes the edges passed to it.
    EXPECT_FALSE(is_alive(reinterpret_cast<ENTITY*>(arc)));  // used up
    ENTITY_LIST faces;
    ASSERT_TRUE(api_cover_wires(wire, faces).ok());
    BODY* ball = nullptr;
    // A full turn of the half disc about its own diameter gives a sphere of radius 3: 36π ≈ 113.1.
    ASSERT_TRUE(api_sweep_with_options(faces[0], SPAposition(0, 0, 0), SPAvector(1, 0, 0), nullptr, ball).ok());
    expect_valid_solid(ball);
    EXPECT_NEAR(volume_of(ball), 4.0 / 3 * M_PI * 27, 1e-6);
}

TEST_F(KernelTest, ExtrusionsAlongNormalAndVector) {
    FACE* face = nullptr;
    ASSERT_TRUE(api_face_plane(SPAposition(0, 0, 0), 10, 5, nullptr, face).ok());
    BODY* up = nullptr;
    BODY* down = nullptr;
    BODY* slanted = nullptr;
    // A distance sweeps along the face normal, which these checks take to be +z; a negative
    // distance goes the other way.
    ASSERT_TRUE(api_sweep_with_options(reinterpret_cast<ENTITY*>(face), 3.0, nullptr, up).ok());
    ASSERT_TRUE(api_sweep_with_options(reinterpret_cast<ENTITY*>(face), -2.0, nullptr, down).ok());
    ASSERT_TRUE(api_sweep_with_options(reinterpret_cast<ENTITY*>(face), SPAvector(1, 0, 4), nullptr, slanted).ok());
    EXPECT_NEAR(volume_of(up), 150, 1e-9);
    EXPECT_NEAR(box_of(up).hi.z(), 3, 1e-9);
    EXPECT_NEAR(box_of(down).lo.z(), -2, 1e-9);
    // A slanted vector keeps the volume at area × rise: 50·4 = 200. The 1 along x moves the far
    // edge from x = 10 to 11.
    EXPECT_NEAR(volume_of(slanted), 200, 1e-9);
    EXPECT_NEAR(box_of(slanted).hi.x(), 11, 1e-9);
}

TEST_F(KernelTest, CoveredWireExtrudesToASolid) {
    SPAposition square[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    BODY* sheet = nullptr;
    ASSERT_TRUE(api_make_wire(5, square, sheet).ok());
    ENTITY_LIST faces;
    ASSERT_TRUE(api_cover_wires(sheet, faces).ok());
    EXPECT_EQ(faces.count(), 1);
    // The sheet body is extruded in place, so the same pointer is then a 4 × 4 × 2 solid of volume
    // 32.
    ASSERT_TRUE(api_extrude_planar_faces(sheet, 2).ok());
    expect_valid_solid(sheet);
    EXPECT_NEAR(volume_of(sheet), 32, 1e-9);
    box3 b = box_of(sheet);
    EXPECT_NEAR(b.lo.z(), 0, 1e-9);
    EXPECT_NEAR(b.hi.z(), 2, 1e-9);
}

}  // namespace
