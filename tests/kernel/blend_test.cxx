// Rounds, chamfers and tapers: the volume they remove, worked out by hand.
#include "kernel_fixture.hxx"

namespace {

// Block 0..30 x 0..20 x 0..10; edges picked at their middles.
BODY* plate() { return make_block(0, 0, 0, 30, 20, 10); }

struct edge_case {
    const char* name;
    SPAposition from;
    SPAvector dir;
    double length;
};
const edge_case kEdges[] = {
    {"along_x", {15, -5, 15}, {0, 1, -1}, 30},   // front top edge, y = 0, z = 10
    {"along_y", {35, 10, 15}, {-1, 0, -1}, 20},  // right top edge, x = 30, z = 10
    {"along_z", {35, -5, 5}, {-1, 1, 0}, 10},    // front right vertical edge
};

struct round_case {
    edge_case edge;
    double r;
};
void PrintTo(const round_case& c, std::ostream* os) { *os << c.edge.name << " r " << c.r; }
class RoundVolume : public KernelTest, public ::testing::WithParamInterface<round_case> {};

TEST_P(RoundVolume, RemovesTheCornerOutsideTheQuarterCircle) {
    const round_case& c = GetParam();
    BODY* b = plate();
    EDGE* e = pick_edge(b, c.edge.from, c.edge.dir);
    ASSERT_NE(e, nullptr);
    ENTITY_LIST edges;
    edges.add(e);
    ASSERT_TRUE(api_set_const_rounds(edges, c.r).ok());
    ASSERT_TRUE(api_fix_blends(edges).ok());
    EXPECT_NEAR(volume_of(b), 6000 - (1 - M_PI / 4) * c.r * c.r * c.edge.length, 1e-5);
    EXPECT_FALSE(is_alive(e));
    expect_valid_solid(b);
}

INSTANTIATE_TEST_SUITE_P(Edges, RoundVolume,
                         ::testing::Values(round_case{kEdges[0], 1}, round_case{kEdges[1], 2},
                                           round_case{kEdges[2], 0.5}, round_case{kEdges[0], 4}),
                         [](const ::testing::TestParamInfo<round_case>& i) {
                             return std::string(i.param.edge.name) + "_" + std::to_string(i.index);
                         });

struct chamfer_case {
    edge_case edge;
    double d1, d2;
};
void PrintTo(const chamfer_case& c, std::ostream* os) { *os << c.edge.name << " " << c.d1 << " x " << c.d2; }
class ChamferVolume : public KernelTest, public ::testing::WithParamInterface<chamfer_case> {};

TEST_P(ChamferVolume, RemovesTheTriangleOfItsDistances) {
    const chamfer_case& c = GetParam();
    BODY* b = plate();
    EDGE* e = pick_edge(b, c.edge.from, c.edge.dir);
    ASSERT_NE(e, nullptr);
    ENTITY_LIST edges;
    edges.add(e);
    ASSERT_TRUE(api_chamfer_edges(edges, c.d1, c.d2).ok());
    const double d2 = c.d2 > 0 ? c.d2 : c.d1;
    EXPECT_NEAR(volume_of(b), 6000 - c.d1 * d2 / 2 * c.edge.length, 1e-6);
    expect_valid_solid(b);
}

INSTANTIATE_TEST_SUITE_P(Edges, ChamferVolume,
                         ::testing::Values(chamfer_case{kEdges[0], 1, -1}, chamfer_case{kEdges[1], 2, 0},
                                           chamfer_case{kEdges[2], 0.5, -1}, chamfer_case{kEdges[0], 1, 3}));

struct two_distance_case {
    const char* name;
    SPAposition face_from;  // ray to the face that takes d1
    SPAvector face_dir;
    double top_width;   // y extent of the top face afterwards
    double front_height;  // z extent of the front face afterwards
};
void PrintTo(const two_distance_case& c, std::ostream* os) { *os << c.name; }
class TwoDistanceChamfer : public KernelTest, public ::testing::WithParamInterface<two_distance_case> {};

TEST_P(TwoDistanceChamfer, FirstDistanceLiesOnTheNamedFace) {
    const two_distance_case& c = GetParam();
    BODY* b = plate();
    EDGE* e = pick_edge(b, kEdges[0].from, kEdges[0].dir);
    FACE* top = pick_face(b, SPAposition(15, 10, 20), SPAvector(0, 0, -1));
    FACE* front = pick_face(b, SPAposition(15, -5, 5), SPAvector(0, 1, 0));
    FACE* d1_face = pick_face(b, c.face_from, c.face_dir);
    ASSERT_TRUE(e && top && front && d1_face);
    ENTITY_LIST edges;
    edges.add(e);
    ASSERT_TRUE(api_chamfer_edges(edges, 1, 3, d1_face).ok());
    EXPECT_NEAR(volume_of(b), 6000 - 1.5 * 30, 1e-6);
    // The faces next to the chamfer keep their handles and shrink by d1 or d2.
    ASSERT_TRUE(is_alive(top) && is_alive(front));
    box3 t = box_of(top), f = box_of(front);
    EXPECT_NEAR(t.hi.y() - t.lo.y(), c.top_width, 1e-6);
    EXPECT_NEAR(f.hi.z() - f.lo.z(), c.front_height, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, TwoDistanceChamfer,
    ::testing::Values(two_distance_case{"d1_on_top", {15, 10, 20}, {0, 0, -1}, 19, 7},
                      two_distance_case{"d1_on_front", {15, -5, 5}, {0, 1, 0}, 17, 9}),
    [](const ::testing::TestParamInfo<two_distance_case>& i) { return std::string(i.param.name); });

TEST_F(KernelTest, RimRoundOfACylinderRemovesTheRevolvedCorner) {
    const double R = 10, r = 1, H = 20;
    BODY* pin = make_cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, H), R);
    EDGE* rim = pick_edge(pin, SPAposition(0, 0, H), SPAvector(0, 1, 0));
    ASSERT_NE(rim, nullptr);
    ENTITY_LIST edges;
    edges.add(rim);
    ASSERT_TRUE(api_set_const_rounds(edges, r).ok());
    ASSERT_TRUE(api_fix_blends(edges).ok());
    // Pappus: the corner area (1 - π/4) r² revolved at its centroid, which lies
    // r (10 - 3π) / (12 - 3π) in from the rim.
    const double centroid = R - r * (10 - 3 * M_PI) / (12 - 3 * M_PI);
    EXPECT_NEAR(volume_of(pin), M_PI * R * R * H - 2 * M_PI * centroid * (1 - M_PI / 4) * r * r, 1e-5);
    expect_valid_solid(pin);
}

TEST_F(KernelTest, RoundLeavesOtherEdgeHandlesAlive) {
    BODY* b = plate();
    EDGE* rounded = pick_edge(b, kEdges[0].from, kEdges[0].dir);
    EDGE* far = pick_edge(b, SPAposition(15, 25, -5), SPAvector(0, -1, 1));  // back bottom edge
    EDGE* touching = pick_edge(b, kEdges[2].from, kEdges[2].dir);              // shares a vertex with it
    ASSERT_TRUE(rounded && far && touching);
    ENTITY_LIST edges;
    edges.add(rounded);
    ASSERT_TRUE(api_set_const_rounds(edges, 1).ok());
    ASSERT_TRUE(api_fix_blends(edges).ok());
    EXPECT_TRUE(is_alive(far));
    EXPECT_EQ(pick_edge(b, SPAposition(15, 25, -5), SPAvector(0, -1, 1)), far);
    // The vertical edge is cut shorter by the round: modified, same handle.
    EXPECT_TRUE(is_alive(touching));
    EXPECT_EQ(pick_edge(b, kEdges[2].from, kEdges[2].dir), touching);
    double len = 0;
    ASSERT_TRUE(api_edge_length(touching, len).ok());
    EXPECT_NEAR(len, 9, 1e-6);
}

TEST_F(KernelTest, CornerWithThreeRoundsIsValid) {
    BODY* b = plate();
    ENTITY_LIST edges;
    for (const edge_case& e : kEdges) edges.add(pick_edge(b, e.from, e.dir));
    ASSERT_EQ(edges.count(), 3);
    ASSERT_TRUE(api_set_const_rounds(edges, 2).ok());
    ASSERT_TRUE(api_fix_blends(edges).ok());
    expect_valid_solid(b);
    EXPECT_LT(volume_of(b), 6000 - (1 - M_PI / 4) * 4 * 50);
}

// Taper of the end face x = 30 about the bottom plane z = 0 (normal +z): the
// face turns about its bottom edge, so the block gains or loses a wedge of
// ½ h² tan(a) times its width.
struct taper_case {
    double angle;
    double volume_change;
};
void PrintTo(const taper_case& c, std::ostream* os) { *os << "angle " << c.angle; }
class TaperVolume : public KernelTest, public ::testing::WithParamInterface<taper_case> {};

TEST_P(TaperVolume, TurnsTheFaceAboutTheNeutralPlane) {
    const taper_case& c = GetParam();
    BODY* b = plate();
    FACE* end = pick_face(b, SPAposition(40, 10, 5), SPAvector(-1, 0, 0));
    ASSERT_NE(end, nullptr);
    FACE* faces[] = {end};
    outcome r = api_taper_faces(1, faces, SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1), c.angle);
    ASSERT_TRUE(r.ok()) << r.text();
    EXPECT_NEAR(volume_of(b), 6000 + c.volume_change, 1e-6);
    box3 bb = box_of(b);
    EXPECT_NEAR(bb.hi.x(), 30 + std::max(0.0, -10 * std::tan(c.angle)), 1e-6);  // the top edge
    expect_valid_solid(b);
}

// With the neutral plane at the bottom and its normal pointing up, a positive
// angle leans the face inwards: the top edge moves in by h·tan(a).
INSTANTIATE_TEST_SUITE_P(Angles, TaperVolume,
                         ::testing::Values(taper_case{0.1, -0.5 * 100 * std::tan(0.1) * 20},
                                           taper_case{-0.1, 0.5 * 100 * std::tan(0.1) * 20},
                                           taper_case{0.05, -0.5 * 100 * std::tan(0.05) * 20}));

TEST_F(KernelTest, TaperedCylinderFaceBecomesACone) {
    // A shank of radius 10 from z = 5 to 30 on a head of radius 15, with a
    // through hole of radius 3; the shank's outer face is the second face a
    // ray from the axis meets. Tapered about its top (normal pointing down),
    // it narrows towards the head.
    const double R = 10, z0 = 5, z1 = 30, a = 0.05;
    BODY* part = make_cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, z0), 15);
    ASSERT_TRUE(api_unite(make_cylinder(SPAposition(0, 0, z0), SPAposition(0, 0, z1), R), part).ok());
    ASSERT_TRUE(api_subtract(make_cylinder(SPAposition(0, 0, -1), SPAposition(0, 0, z1 + 1), 3), part).ok());
    ENTITY_LIST hits;
    ASSERT_TRUE(api_ray_fire(part, SPAposition(0, 0, z1 - 1), SPAunit_vector(0, 1, 0), 1e-4, 0, hits, nullptr,
                             ray_filter::faces)
                    .ok());
    ASSERT_EQ(hits.count(), 2);
    FACE* faces[] = {static_cast<FACE*>(hits[1])};
    outcome r = api_taper_faces(1, faces, SPAposition(0, 0, z1), SPAunit_vector(0, 0, -1), a);
    ASSERT_TRUE(r.ok()) << r.text();
    expect_valid_solid(part);
    const double h = z1 - z0, r0 = R - h * std::tan(a);
    const double expected = M_PI * 225 * z0 + M_PI * h / 3 * (R * R + R * r0 + r0 * r0) - M_PI * 9 * z1;
    EXPECT_NEAR(volume_of(part), expected, 1e-6);
}

TEST_F(KernelTest, TaperNextToATangentRoundIsRefused) {
    BODY* b = plate();
    ENTITY_LIST edges;
    edges.add(pick_edge(b, kEdges[1].from, kEdges[1].dir));  // top edge of the x = 30 face
    ASSERT_TRUE(api_set_const_rounds(edges, 2).ok());
    ASSERT_TRUE(api_fix_blends(edges).ok());
    const double v = volume_of(b);
    FACE* end = pick_face(b, SPAposition(40, 10, 3), SPAvector(-1, 0, 0));
    ASSERT_NE(end, nullptr);
    FACE* faces[] = {end};
    outcome r = api_taper_faces(1, faces, SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1), 0.1);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error_number(), KERR_TAPER);
    EXPECT_NEAR(volume_of(b), v, 1e-9);
}

}  // namespace
