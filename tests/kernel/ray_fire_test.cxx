// Ray picks: the edge or face a builder aims at, hits in ray order.
#include "kernel_fixture.hxx"

namespace {

double length_of(EDGE* e) {
    double l = 0;
    EXPECT_TRUE(api_edge_length(e, l).ok());
    return l;
}

SPAposition mid_of(EDGE* e) {
    SPAposition m;
    EXPECT_TRUE(api_edge_midpoint(e, m).ok());
    return m;
}

void expect_near(const SPAposition& a, const SPAposition& b) {
    EXPECT_NEAR(a.x(), b.x(), 1e-6);
    EXPECT_NEAR(a.y(), b.y(), 1e-6);
    EXPECT_NEAR(a.z(), b.z(), 1e-6);
}

// The rim of a cylinder's end, picked by a ray lying in the end face, from the
// axis outwards. Along +x the ray also meets the seam of the cylinder's side at
// the same distance; the rim must still come first.
struct rim_case {
    const char* name;
    SPAvector dir;
};
void PrintTo(const rim_case& c, std::ostream* os) { *os << c.name; }
class RimPick : public KernelTest, public ::testing::WithParamInterface<rim_case> {};

TEST_P(RimPick, FindsTheRimCircle) {
    BODY* pin = make_cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, -30), 4);
    EDGE* rim = pick_edge(pin, SPAposition(0, 0, 0), GetParam().dir);
    ASSERT_NE(rim, nullptr);
    EXPECT_NEAR(length_of(rim), 2 * M_PI * 4, 1e-6);
    SPAposition lo, hi;
    ASSERT_TRUE(api_get_entity_box(rim, lo, hi).ok());
    EXPECT_NEAR(lo.z(), 0, 1e-9);
    EXPECT_NEAR(hi.z(), 0, 1e-9);
    // A chamfer on it takes a 0.5 x 0.5 ring off the top end.
    ENTITY_LIST edges;
    edges.add(rim);
    ASSERT_TRUE(api_chamfer_edges(edges, 0.5).ok());
    const double ring = M_PI * (4 * 4 * 0.5 - (3.5 * 3.5 + 3.5 * 4 + 4 * 4) * 0.5 / 3);
    EXPECT_NEAR(volume_of(pin), M_PI * 16 * 30 - ring, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Directions, RimPick,
                         ::testing::Values(rim_case{"along_x_over_the_seam", {1, 0, 0}},
                                           rim_case{"along_y", {0, 1, 0}}, rim_case{"along_minus_x", {-1, 0, 0}},
                                           rim_case{"slanted", {1, 1, 0}}),
                         [](const ::testing::TestParamInfo<rim_case>& i) { return std::string(i.param.name); });

// A vertical edge of a block hit by the ray from the origin (inside the block)
// towards a point half way up the edge.
struct corner_case {
    SPAposition target;
    SPAposition mid;
};
void PrintTo(const corner_case& c, std::ostream* os) { *os << "towards (" << c.target.x() << ", " << c.target.y() << ", " << c.target.z() << ")"; }
class CornerPick : public KernelTest, public ::testing::WithParamInterface<corner_case> {};

TEST_P(CornerPick, FindsTheVerticalEdge) {
    BODY* block = make_block(-10, -5, -5, 20, 5, 10);
    const corner_case& c = GetParam();
    EDGE* e = pick_edge(block, SPAposition(0, 0, 0), c.target - SPAposition(0, 0, 0));
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(length_of(e), 15, 1e-9);
    expect_near(mid_of(e), c.mid);
}

INSTANTIATE_TEST_SUITE_P(Corners, CornerPick,
                         ::testing::Values(corner_case{{20, -5, 2.5}, {20, -5, 2.5}},
                                           corner_case{{20, 5, 7}, {20, 5, 2.5}},
                                           corner_case{{-10, -5, -1}, {-10, -5, 2.5}},
                                           corner_case{{-10, 5, 9}, {-10, 5, 2.5}}));

TEST_F(KernelTest, FacesComeInRayOrderOncePerCrossing) {
    // Block 0..20 along x with a vertical hole of radius 2 at x = 10.
    BODY* block = make_block(0, 0, 0, 20, 10, 10);
    ASSERT_TRUE(api_subtract(make_cylinder(SPAposition(10, 5, -1), SPAposition(10, 5, 11), 2), block).ok());
    ENTITY_LIST hits;
    std::vector<double> t;
    ASSERT_TRUE(api_ray_fire(block, SPAposition(-5, 5, 5), SPAunit_vector(1, 0, 0), 1e-4, 0, hits, &t,
                             ray_filter::faces)
                    .ok());
    // x = 0 face, the hole (met twice, listed once, at its first crossing), x = 20 face.
    ASSERT_EQ(hits.count(), 3);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NEAR(t[0], 5, 1e-6);
    EXPECT_NEAR(t[1], 13, 1e-6);
    EXPECT_NEAR(t[2], 25, 1e-6);
    SPAvector n;
    ASSERT_TRUE(api_face_normal(static_cast<FACE*>(hits[0]), n).ok());
    EXPECT_NEAR(n.x(), -1, 1e-12);
    ASSERT_TRUE(api_face_normal(static_cast<FACE*>(hits[1]), n).ok());
    EXPECT_NEAR(n.len(), 0, 1e-12);  // the hole is not planar

    ENTITY_LIST first;
    ASSERT_TRUE(api_ray_fire(block, SPAposition(-5, 5, 5), SPAunit_vector(1, 0, 0), 1e-4, 1, first).ok());
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(first[0], hits[0]);
}

TEST_F(KernelTest, HitAtTheRayStartCounts) {
    BODY* block = make_block(0, 0, 0, 20, 10, 10);
    FACE* f = pick_face(block, SPAposition(0, 5, 5), SPAvector(1, 0, 0));
    ASSERT_NE(f, nullptr);
    SPAvector n;
    ASSERT_TRUE(api_face_normal(f, n).ok());
    EXPECT_NEAR(n.x(), -1, 1e-12);
}

TEST_F(KernelTest, TiesListFacesBeforeTheEdgeAndStayStable) {
    BODY* block = make_block(0, 0, 0, 20, 10, 10);
    auto fire = [&] {
        ENTITY_LIST hits;
        std::vector<double> t;
        EXPECT_TRUE(api_ray_fire(block, SPAposition(-5, -5, 5), SPAunit_vector(1, 1, 0), 1e-4, 0, hits, &t).ok());
        return std::make_pair(hits, t);
    };
    auto [hits, t] = fire();
    // The ray meets the vertical edge at the origin: the two faces there and
    // the edge, all at the same distance, faces first.
    ASSERT_GE(hits.count(), 3);
    EXPECT_TRUE(is_FACE(hits[0]));
    EXPECT_TRUE(is_FACE(hits[1]));
    EXPECT_TRUE(is_EDGE(hits[2]));
    EXPECT_NEAR(t[0], 5 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(t[2], t[0], 1e-6);
    auto [again, t2] = fire();
    for (int i = 0; i < hits.count(); ++i) EXPECT_EQ(again[i], hits[i]);
}

struct radius_case {
    double offset;
    double radius;
    bool hit;
};
void PrintTo(const radius_case& c, std::ostream* os) { *os << "offset " << c.offset << ", radius " << c.radius; }
class RayRadius : public KernelTest, public ::testing::WithParamInterface<radius_case> {};

TEST_P(RayRadius, EdgeCountsWithinTheRayRadius) {
    BODY* block = make_block(0, 0, 0, 20, 10, 10);
    // The ray passes the vertical edge at (20, 0) at the given distance.
    const radius_case& c = GetParam();
    ENTITY_LIST hits;
    ASSERT_TRUE(api_ray_fire(block, SPAposition(20 + c.offset, -5, 5), SPAunit_vector(0, 1, 0), c.radius, 0, hits,
                             nullptr, ray_filter::edges)
                    .ok());
    EXPECT_EQ(hits.count() > 0, c.hit);
}

INSTANTIATE_TEST_SUITE_P(Distances, RayRadius,
                         ::testing::Values(radius_case{0, 1e-4, true}, radius_case{5e-5, 1e-4, true},
                                           radius_case{5e-5, 1e-5, false}, radius_case{0.01, 1e-4, false}));

}  // namespace
