// Short build sequences the way the part builders run them: pieces united,
// tools turned and subtracted, edges picked by rays and broken.
#include "kernel_fixture.hxx"

namespace {

ENTITY* as_entity(BODY* b) { return b; }

BODY* cone(const SPAposition& a, const SPAposition& b, double r1, double r2) {
    BODY* c = nullptr;
    EXPECT_TRUE(api_solid_cylinder_cone(a, b, r1, r1, r2, nullptr, c).ok());
    return c;
}

TEST_F(KernelTest, HeadedPinWithRoundUnderTheHead) {
    // Head radius 6 from z = 0 to 5, shank radius 3 down to z = -20 with a
    // ball end; the concave edge where the shank meets the head is rounded 0.5.
    const double H = 6, T = 5, f = 3, L = 20, r = 0.5;
    BODY* pin = make_cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, T), H);
    BODY* shank = make_cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, -L), f);
    BODY* ball = nullptr;
    ASSERT_TRUE(api_solid_sphere(SPAposition(0, 0, -L), f, ball).ok());
    ASSERT_TRUE(api_unite(ball, shank).ok());
    ASSERT_TRUE(api_unite(shank, pin).ok());
    const double before = M_PI * H * H * T + M_PI * f * f * L + 2.0 / 3 * M_PI * f * f * f;
    EXPECT_NEAR(volume_of(pin), before, 1e-6);

    EDGE* corner = pick_edge(pin, SPAposition(0, f, -1), SPAvector(0, 0, 1));
    ASSERT_NE(corner, nullptr);
    double len = 0;
    ASSERT_TRUE(api_edge_length(corner, len).ok());
    EXPECT_NEAR(len, 2 * M_PI * f, 1e-6);
    ENTITY_LIST edges;
    edges.add(corner);
    ASSERT_TRUE(api_set_const_rounds(edges, r).ok());
    ASSERT_TRUE(api_fix_blends(edges).ok());
    expect_valid_solid(pin);
    // A concave round adds the corner area (1 - π/4) r², revolved at its
    // centroid, r (10 - 3π) / (12 - 3π) out from the shank.
    const double centroid = f + r * (10 - 3 * M_PI) / (12 - 3 * M_PI);
    EXPECT_NEAR(volume_of(pin), before + 2 * M_PI * centroid * (1 - M_PI / 4) * r * r, 1e-5);
}

TEST_F(KernelTest, TappedHoleToolTurnedAndSubtracted) {
    // Thread M8 12 deep, drill 0.85·M to 16 with a 118° point, built along +z,
    // turned a half turn about x and cut into the top of a block at z = 0.
    const double M = 8, L1 = 12, L2 = 16, rd = 0.85 * M / 2;
    const double f = L2 - std::tan(31 * M_PI / 180) * rd;
    BODY* tool = make_cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, L1), M / 2);
    std::vector<BODY*> pieces = {cone(SPAposition(0, 0, L1), SPAposition(0, 0, L1 + 0.075 * M), M / 2, rd),
                                 make_cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, f), rd),
                                 cone(SPAposition(0, 0, f), SPAposition(0, 0, L2), rd, 0)};
    for (BODY* p : pieces) ASSERT_TRUE(api_unite(p, tool).ok());
    expect_valid_solid(tool);
    const double tool_volume = volume_of(tool);
    ASSERT_TRUE(api_transform_entity(as_entity(tool), rotate_transf(M_PI, SPAvector(1, 0, 0))).ok());
    BODY* block = make_block(-20, -20, -30, 20, 20, 0);
    ASSERT_TRUE(api_subtract(tool, block).ok());
    expect_valid_solid(block);
    EXPECT_NEAR(volume_of(block), 40 * 40 * 30 - tool_volume, 1e-5);
    // The drill point ends at z = -16 on the axis.
    ENTITY_LIST hits;
    std::vector<double> t;
    ASSERT_TRUE(api_ray_fire(block, SPAposition(0, 0, 10), SPAunit_vector(0, 0, -1), 1e-4, 1, hits, &t,
                             ray_filter::faces)
                    .ok());
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0], 10 + L2, 1e-6);
}

TEST_F(KernelTest, KinkedBarFromTwoSweepsWithBrokenEdges) {
    // Section 10 x 8, straight down 20, then leaning 15° towards +y for 20 more.
    const double B = 10, A = 8, F = 20, L = 40, K = 15 * M_PI / 180;
    SPAposition rect[] = {{-B / 2, -A / 2, 0}, {B / 2, -A / 2, 0}, {B / 2, A / 2, 0}, {-B / 2, A / 2, 0},
                          {-B / 2, -A / 2, 0}};
    BODY* wire = nullptr;
    ASSERT_TRUE(api_make_wire(5, rect, wire).ok());
    ENTITY_LIST faces;
    ASSERT_TRUE(api_cover_wires(wire, faces).ok());
    EDGE* first = nullptr;
    EDGE* second = nullptr;
    const SPAposition kink(0, 0, -F), end(0, std::tan(K) * (L - F), -L);
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), kink, first).ok());
    ASSERT_TRUE(api_curve_line(kink, end, second).ok());
    BODY* bar = nullptr;
    BODY* lower = nullptr;
    ASSERT_TRUE(api_sweep_with_options(faces[0], reinterpret_cast<ENTITY*>(first), nullptr, bar).ok());
    ASSERT_TRUE(api_transform_entity(as_entity(wire), translate_transf(SPAvector(0, 0, -F))).ok());
    ASSERT_TRUE(api_sweep_with_options(faces[0], reinterpret_cast<ENTITY*>(second), nullptr, lower).ok());
    ASSERT_TRUE(api_unite(lower, bar).ok());
    expect_valid_solid(bar);
    // The section stays horizontal along the straight lean: an oblique prism.
    EXPECT_NEAR(volume_of(bar), B * A * L, 1e-6);

    // Chamfer 0.5 on the four top edges, rays from the origin.
    for (SPAvector v : {SPAvector(0, 1, 0), SPAvector(0, -1, 0), SPAvector(1, 0, 0), SPAvector(-1, 0, 0)}) {
        EDGE* e = pick_edge(bar, SPAposition(0, 0, 0), v);
        ASSERT_NE(e, nullptr);
        ENTITY_LIST one;
        one.add(e);
        ASSERT_TRUE(api_chamfer_edges(one, 0.5).ok());
    }
    expect_valid_solid(bar);
    box3 b = box_of(bar);
    EXPECT_NEAR(b.hi.z(), 0, 1e-9);
    EXPECT_NEAR(b.hi.y(), A / 2 + std::tan(K) * (L - F), 1e-6);
    // Four prisms of section ½·0.5², overlapping at each corner in a pyramid of 0.5³/3.
    EXPECT_NEAR(volume_of(bar), B * A * L - 0.125 * 2 * (A + B) + 4 * 0.125 / 3, 1e-6);
}

}  // namespace
