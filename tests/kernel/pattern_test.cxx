// Patterns applied to a tool, then subtracted: hole count and positions.
#include "kernel_fixture.hxx"

namespace {

// True when a ray down through (x, y) meets the part (no hole there).
bool solid_at(BODY* part, double x, double y) {
    // The ray starts at z = 50, above the disc, and a through-hole leaves nothing in its path, so
    // nullptr means a hole.
    return pick_face(part, SPAposition(x, y, 50), SPAvector(0, 0, -1)) != nullptr;
}

// The pattern makes count copies of the tool, the first at root_angle radians from +x about the z
// axis.
struct circular_case {
    int count;
    double root_angle;
};
void PrintTo(const circular_case& c, std::ostream* os) { *os << c.count << " at " << c.root_angle; }
class CircularPattern : public KernelTest, public ::testing::WithParamInterface<circular_case> {};

TEST_P(CircularPattern, CutsEvenlySpacedHoles) {
    const circular_case& c = GetParam();
    const double R = 20, r = 2, T = 5;
    BODY* disc = make_cylinder(SPAposition(0, 0, 0), SPAposition(0, 0, T), 30);
    BODY* hole = make_cylinder(SPAposition(R, 0, -1), SPAposition(R, 0, T + 1), r);
    pattern* pat = nullptr;
    ASSERT_TRUE(api_pattern_create_elliptical(pat, SPAposition(0, 0, 0), SPAvector(0, 0, 1), c.count, true,
                                              c.root_angle)
                    .ok());
    // The tool body then holds one copy per pattern position, so the single subtract below cuts
    // every hole.
    ASSERT_TRUE(api_pattern_apply_to_entity(reinterpret_cast<ENTITY*>(hole), pat).ok());
    ASSERT_TRUE(api_pattern_destroy(pat).ok());
    ASSERT_TRUE(api_subtract(hole, disc).ok());
    expect_valid_solid(disc);
    // The disc has radius 30 and thickness 5, less count holes of radius 2. For 6 holes that is
    // 900π·5 − 6·4π·5 = 4380π.
    EXPECT_NEAR(volume_of(disc), M_PI * 900 * T - c.count * M_PI * r * r * T, 1e-4);
    for (int i = 0; i < c.count; ++i) {
        // Holes sit 2π/count apart from root_angle, and each between-check is half a step on. For
        // count 1 it probes the far side, at (-20, 0).
        const double a = c.root_angle + 2 * M_PI * i / c.count;
        const double half = M_PI / c.count;
        EXPECT_FALSE(solid_at(disc, R * std::cos(a), R * std::sin(a))) << "hole " << i;
        EXPECT_TRUE(solid_at(disc, R * std::cos(a + half), R * std::sin(a + half))) << "between " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, CircularPattern,
                         ::testing::Values(circular_case{6, 0}, circular_case{4, M_PI / 4}, circular_case{3, 0},
                                           circular_case{1, 0}));

TEST_F(KernelTest, PatternWithoutRotationKeepsTheToolsOrientation) {
    // A 4 x 1 slot at (20, 0): turned copies would stand radially, kept
    // copies all lie along x.
    BODY* slot = make_block(18, -0.5, 0, 22, 0.5, 1);
    pattern* pat = nullptr;
    // With the rotate flag false, the copy at 90° moves to centre (0, 20) but keeps x from -2 to
    // 2, so y tops out at 20.5, not 22. Four separate 4 x 1 x 1 copies give volume 16.
    ASSERT_TRUE(api_pattern_create_elliptical(pat, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 4, false).ok());
    ASSERT_TRUE(api_pattern_apply_to_entity(reinterpret_cast<ENTITY*>(slot), pat).ok());
    api_pattern_destroy(pat);
    box3 b = box_of(slot);
    EXPECT_NEAR(b.hi.x(), 22, 1e-9);
    EXPECT_NEAR(b.hi.y(), 20.5, 1e-9);  // the copy at 90° lies along x at y = 20
    EXPECT_NEAR(volume_of(slot), 16, 1e-9);
}

TEST_F(KernelTest, LinearPatternOfTouchingBlocksIsOneBar) {
    BODY* block = make_block(0, 0, 0, 10, 2, 2);
    pattern* pat = nullptr;
    // Copies at x = 0, 10 and 20 meet end to end, making one 30 x 2 x 2 bar of volume 120 with a
    // box's six faces.
    ASSERT_TRUE(api_pattern_create_linear(pat, SPAvector(10, 0, 0), 3).ok());
    ASSERT_TRUE(api_pattern_apply_to_entity(reinterpret_cast<ENTITY*>(block), pat).ok());
    api_pattern_destroy(pat);
    EXPECT_NEAR(volume_of(block), 120, 1e-9);
    EXPECT_EQ(api_face_count(block), 6);
    expect_valid_solid(block);
}

}  // namespace
