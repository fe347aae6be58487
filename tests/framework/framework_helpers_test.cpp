// The geometry helpers every builder uses: their shapes, and what they do when
// the kernel refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "API_Support.h"
#include "geometry_test_support.h"

namespace {

// A new fixture per test, so m_strMessage starts empty in each one.
class HelpersTest : public GeometryTest {
protected:
    CAPI_Support s_;
};

// Matches a vertex within 1e-6 of p.
bool HasVertex(BODY* b, SPAposition p) {
    std::vector<SPAposition> points;
    EXPECT_TRUE(api_get_vertices(AsEntity(b), points).ok());
    for (const SPAposition& q : points)
        if (distance_to_point(p, q) < 1e-6) return true;
    return false;
}

// The cylinder runs from z=5 to z=25 with radius 4, giving π·16·20 ≈ 1005.3. Cones follow the
// frustum formula πh/3(r1²+r1r2+r2²), for example π·10/3·13 for radii 3 and 1. A zero end radius
// and a widening cone both build.
TEST_F(HelpersTest, CylindersAndConesBetweenTwoPoints) {
    BODY* cyl = nullptr;
    EXPECT_TRUE(s_.api_kvz_solid_cylinder(cyl, SPAposition(0, 0, 5), SPAposition(0, 0, 25), 4).ok());
    EXPECT_NEAR(Volume(cyl), M_PI * 16 * 20, 1e-6);
    ExpectBox(cyl, SPAposition(-4, -4, 5), SPAposition(4, 4, 25));

    struct Cone {
        double r1, r2;
    } cones[] = {{3, 1}, {3, 0}, {1, 3}};
    for (const Cone& c : cones) {
        BODY* cone = nullptr;
        EXPECT_TRUE(s_.api_kvz_solid_cone(cone, SPAposition(0, 0, 0), SPAposition(10, 0, 0), c.r1, c.r2).ok());
        EXPECT_NEAR(Volume(cone), M_PI * 10 / 3 * (c.r1 * c.r1 + c.r1 * c.r2 + c.r2 * c.r2), 1e-6);
        EXPECT_TRUE(api_check_solid(cone));
    }
    EXPECT_TRUE(s_.m_strMessage.IsEmpty());
}

TEST_F(HelpersTest, ARefusedPrimitiveIsReportedAndTheBuildGoesOn) {
    // The output is set to nullptr on failure, even if it held a body before.
    BODY* cyl = Block(SPAposition(0, 0, 0), SPAposition(1, 1, 1));  // the output is replaced
    const outcome o = s_.api_kvz_solid_cylinder(cyl, SPAposition(0, 0, 0), SPAposition(0, 0, 10), 0);
    EXPECT_FALSE(o.ok());
    EXPECT_EQ(cyl, nullptr);
    BODY* cone = nullptr;
    // Coincident end points are refused like a zero radius.
    EXPECT_FALSE(s_.api_kvz_solid_cone(cone, SPAposition(0, 0, 0), SPAposition(0, 0, 0), 2, 1).ok());
    BODY* fine = nullptr;
    // Earlier failures don't block later calls; they only add text to m_strMessage.
    EXPECT_TRUE(s_.api_kvz_solid_cylinder(fine, SPAposition(0, 0, 0), SPAposition(0, 0, 1), 1).ok());
    EXPECT_NE(fine, nullptr);

    // Each failure appends one "Error in <helper>:<kernel text>;" piece, in call order, so two
    // failures give exactly two ';'.
    const std::wstring msg = s_.m_strMessage.wstr();
    ASSERT_EQ(msg.rfind(L"Error in api_kvz_solid_cylinder:", 0), 0u) << s_.m_strMessage.utf8();
    const size_t split = msg.find(L';');
    ASSERT_NE(split, std::wstring::npos);
    EXPECT_GT(split, std::wstring(L"Error in api_kvz_solid_cylinder:").size());  // the kernel's text
    EXPECT_EQ(msg.find(L"Error in api_kvz_solid_cone:", split), split + 1);
    EXPECT_EQ(msg.back(), L';');
    EXPECT_EQ(std::count(msg.begin(), msg.end(), L';'), 2);
}

TEST_F(HelpersTest, AppendErrorKeepsOneMessagePerFailure) {
    s_.AppendError(outcome(), "ignored");
    EXPECT_TRUE(s_.m_strMessage.IsEmpty());
    // A default outcome adds nothing. Semicolons inside the kernel's text become commas, so each
    // failure stays a single ';'-ended piece.
    s_.AppendError(outcome(KERR_BAD_ARGUMENT, "first;second"), "helper");
    EXPECT_EQ(s_.m_strMessage.wstr(), L"Error in helper:first,second;");
    s_.AppendError(outcome(KERR_FILE), "reader");
    // With no text in the outcome, the kernel's standard message for the error code is used.
    EXPECT_EQ(s_.m_strMessage.wstr(), L"Error in helper:first,second;Error in reader:" +
                                          CString(find_err_mess(KERR_FILE)).wstr() + L";");
}

TEST_F(HelpersTest, SteppedCylindersAlongX) {
    BODY* two = nullptr;
    // Stages lie along +x from the start: 10 long at radius 3, then 20 at radius 2. That gives
    // π(90+80) and x from 5 to 35.
    EXPECT_TRUE(s_.api_kvz_solid_step_cylinder(two, SPAposition(5, 0, 0), 10, 3, 20, 2).ok());
    EXPECT_NEAR(Volume(two), M_PI * (9 * 10 + 4 * 20), 1e-6);
    ExpectBox(two, SPAposition(5, -3, -3), SPAposition(35, 3, 3));
    EXPECT_TRUE(api_check_solid(two));

    BODY* three = nullptr;
    // A third stage of length 5 and radius 4 adds 80π and widens the box to radius 4.
    EXPECT_TRUE(s_.api_kvz_solid_step_cylinder(three, SPAposition(0, 0, 0), 10, 3, 20, 2, 5, 4).ok());
    EXPECT_NEAR(Volume(three), M_PI * (9 * 10 + 4 * 20 + 16 * 5), 1e-6);
    ExpectBox(three, SPAposition(0, -4, -4), SPAposition(35, 4, 4));
    EXPECT_TRUE(s_.m_strMessage.IsEmpty());

    // A stage of no length is reported under its own label; the others stay.
    BODY* gap = nullptr;
    // The zero-length second stage fails under the label "2 of". Stages 1 and 3 still form the
    // body, giving π(90+80).
    EXPECT_FALSE(s_.api_kvz_solid_step_cylinder(gap, SPAposition(0, 0, 0), 10, 3, 0, 2, 5, 4).ok());
    EXPECT_NEAR(Volume(gap), M_PI * (9 * 10 + 16 * 5), 1e-6);
    EXPECT_EQ(s_.m_strMessage.wstr().rfind(L"Error in 2 of api_kvz_solid_step_cylinder:", 0), 0u);
}

// The ray from (10,-1,11) along (0,1,-1) meets the block's edge at y=0, z=10, which runs the full
// 20 along x.
TEST_F(HelpersTest, RoundsAndChamfersOnAPickedEdge) {
    // The top front edge of a 20 x 10 x 10 block, along x.
    auto block_and_edge = [&](BODY*& block, EDGE*& edge) {
        block = Block(SPAposition(0, 0, 0), SPAposition(20, 10, 10));
        edge = nullptr;
        EXPECT_TRUE(s_.api_kvz_pick_edge(block, SPAposition(10, -1, 11), SPAvector(0, 1, -1), edge).ok());
        ASSERT_NE(edge, nullptr);
    };
    BODY* block;
    EDGE* edge;

    block_and_edge(block, edge);
    // A zero radius and a null edge both return ok and change nothing, as the 2000 volume check
    // confirms.
    EXPECT_TRUE(s_.api_kvz_round_edge(edge, 0).ok());
    EXPECT_TRUE(s_.api_kvz_round_edge(nullptr, 2).ok());
    EXPECT_NEAR(Volume(block), 2000, 1e-6);
    EXPECT_TRUE(s_.api_kvz_round_edge(edge, 2).ok());
    // A fillet of radius 2 removes (1-π/4)·r² per unit length: (1-π/4)·4·20 ≈ 17.17.
    EXPECT_NEAR(Volume(block), 2000 - (1 - M_PI / 4) * 4 * 20, 1e-4);
    EXPECT_TRUE(api_check_solid(block));

    block_and_edge(block, edge);
    EXPECT_TRUE(s_.api_kvz_chamfer_edge(edge, 0, 1).ok());
    EXPECT_TRUE(s_.api_kvz_chamfer_edge(nullptr, 1, 1).ok());
    EXPECT_NEAR(Volume(block), 2000, 1e-6);
    // A 1.5 chamfer removes a triangle of 1.5²/2 along 20, which is 22.5, and leaves vertices 1.5
    // in from the edge on both faces.
    EXPECT_TRUE(s_.api_kvz_chamfer_edge(edge, 1.5, 0).ok());  // equal distances
    EXPECT_NEAR(Volume(block), 2000 - 1.5 * 1.5 / 2 * 20, 1e-6);
    EXPECT_TRUE(HasVertex(block, SPAposition(0, 1.5, 10)));
    EXPECT_TRUE(HasVertex(block, SPAposition(0, 0, 8.5)));

    // Unequal distances: d1 on the named face (the top).
    block_and_edge(block, edge);
    FACE* top = nullptr;
    EXPECT_TRUE(s_.api_kvz_pick_face(block, SPAposition(10, 5, 20), SPAvector(0, 0, -1), top).ok());
    // d1=1 lands on the top face, giving the vertex at y=1, and d2=2 on the front, giving z=8;
    // together they remove 1·2/2·20=20.
    EXPECT_TRUE(s_.api_kvz_chamfer_edge(edge, 1, 2, top).ok());
    EXPECT_NEAR(Volume(block), 2000 - 1 * 2 / 2.0 * 20, 1e-6);
    EXPECT_TRUE(HasVertex(block, SPAposition(0, 1, 10)));
    EXPECT_TRUE(HasVertex(block, SPAposition(0, 0, 8)));

    EXPECT_TRUE(s_.m_strMessage.IsEmpty()) << s_.m_strMessage.utf8();
}

// Radius or distance 50 cannot fit a 10-high block, and a taper of 1.6 rad exceeds a right angle,
// so each is refused.
TEST_F(HelpersTest, AFeatureTheKernelCannotMakeIsNamedAndTheBodyKept) {
    // Each refused feature rolls back, is returned, and leaves one error line
    // naming the helper; the body stays the valid block it was.
    BODY* block = Block(SPAposition(0, 0, 0), SPAposition(20, 10, 10));
    EDGE* edge = nullptr;
    ASSERT_TRUE(s_.api_kvz_pick_edge(block, SPAposition(10, -1, 11), SPAvector(0, 1, -1), edge).ok());
    ASSERT_NE(edge, nullptr);
    FACE* side = nullptr;
    ASSERT_TRUE(s_.api_kvz_pick_face(block, SPAposition(30, 5, 5), SPAvector(-1, 0, 0), side).ok());
    ASSERT_NE(side, nullptr);
    struct Case {
        const char* helper;
        std::function<outcome()> run;
    };
    const Case cases[] = {
        {"api_kvz_round_edge", [&] { return s_.api_kvz_round_edge(edge, 50); }},
        {"api_kvz_chamfer_edge", [&] { return s_.api_kvz_chamfer_edge(edge, 50, 0); }},
        {"api_kvz_taper_faces",
         [&] { return s_.api_kvz_taper_faces(side, SPAposition(20, 0, 0), SPAunit_vector(0, 0, 1), 1.6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helper);
        // Cleared per case, so the ';' count covers this case alone.
        s_.m_strMessage = CString();
        EXPECT_FALSE(c.run().ok());
        EXPECT_NEAR(Volume(block), 2000, 1e-6);
        EXPECT_TRUE(api_check_solid(block));
        const std::wstring msg = s_.m_strMessage.wstr();
        const std::wstring head = L"Error in " + CString(c.helper).wstr() + L":";
        EXPECT_EQ(msg.rfind(head, 0), 0u) << s_.m_strMessage.utf8();
        EXPECT_GT(msg.size(), head.size() + 1) << "the kernel's reason follows the name";
        EXPECT_EQ(std::count(msg.begin(), msg.end(), L';'), 1);
        EXPECT_EQ(msg.back(), L';');
    }
}

// A direction need not be unit length: (0,0,-3) picks the top face, whose normal is +z.
TEST_F(HelpersTest, PicksLeaveTheOutputAloneWhenNothingIsHit) {
    BODY* block = Block(SPAposition(0, 0, 0), SPAposition(10, 10, 10));
    FACE* face = nullptr;
    EXPECT_TRUE(s_.api_kvz_pick_face(block, SPAposition(5, 5, 20), SPAvector(0, 0, -3), face).ok());
    ASSERT_NE(face, nullptr);
    SPAvector normal;
    EXPECT_TRUE(api_face_normal(face, normal).ok());
    EXPECT_NEAR(normal.z(), 1, 1e-9);

    EDGE* edge = nullptr;
    // The diagonal ray in the z=5 plane hits the block first on its vertical edge at x=y=0.
    EXPECT_TRUE(s_.api_kvz_pick_edge(block, SPAposition(-1, -1, 5), SPAvector(1, 1, 0), edge).ok());
    ASSERT_NE(edge, nullptr);
    double length = 0;
    EXPECT_TRUE(api_edge_length(edge, length).ok());
    EXPECT_NEAR(length, 10, 1e-9);  // the vertical edge at the origin

    FACE* const kept_face = face;
    EDGE* const kept_edge = edge;
    struct Shot {
        BODY* body;
        SPAposition p;
        SPAvector v;
    } misses[] = {
        {block, SPAposition(50, 50, 50), SPAvector(0, 0, 1)},  // misses
        {block, SPAposition(5, 5, 20), SPAvector(0, 0, 0)},    // no direction
        {nullptr, SPAposition(5, 5, 20), SPAvector(0, 0, -1)},  // no body
    };
    // A miss, a zero direction or a null body still returns ok but leaves face and edge as they
    // were.
    for (const Shot& m : misses) {
        EXPECT_TRUE(s_.api_kvz_pick_face(m.body, m.p, m.v, face).ok());
        EXPECT_TRUE(s_.api_kvz_pick_edge(m.body, m.p, m.v, edge).ok());
        EXPECT_EQ(face, kept_face);
        EXPECT_EQ(edge, kept_edge);
    }
}

// A 90° turn about z through (10,0,0) maps x 10..20, y 0..5 to x 5..10, y 0..10; for example,
// corner (20,0) goes to (10,10).
TEST_F(HelpersTest, RotationAboutAnAxisThroughAPoint) {
    BODY* block = Block(SPAposition(10, 0, 0), SPAposition(20, 5, 5));
    const double o[3] = {10, 0, 0}, a[3] = {0, 0, 1};
    EXPECT_TRUE(s_.api_kvz_rotate_orig_axis(AsEntity(block), o, a, M_PI / 2).ok());
    ExpectBox(block, SPAposition(5, 0, 0), SPAposition(10, 10, 5));

    // No axis, or no entity: refused, nothing moves, nothing reported.
    const double zero[3] = {0, 0, 0};
    // These refusals are not logged, unlike the kernel failures above, so m_strMessage stays
    // empty.
    EXPECT_FALSE(s_.api_kvz_rotate_orig_axis(AsEntity(block), o, zero, M_PI / 2).ok());
    EXPECT_FALSE(s_.api_kvz_rotate_orig_axis(nullptr, o, a, M_PI / 2).ok());
    ExpectBox(block, SPAposition(5, 0, 0), SPAposition(10, 10, 5));
    EXPECT_TRUE(s_.m_strMessage.IsEmpty());
}

TEST_F(HelpersTest, TappedHoleToolStandsOnItsPoint) {
    BODY* tool = nullptr;
    // r is the 0.85·D/2 core radius, and tip = r/√3 is the height of a point whose sides lie 60°
    // from the axis.
    const double D = 10, L = 15, r = 0.85 * D / 2, tip = r * std::sqrt(3.0) / 3;
    EXPECT_TRUE(s_.api_kvz_tap_hole(tool, SPAposition(1, 2, 3), D, L).ok());
    ExpectBox(tool, SPAposition(1 - D / 2, 2 - D / 2, 3), SPAposition(1 + D / 2, 2 + D / 2, 3 + L + 2 + tip));
    // The terms are the radius-5 body over L, a 0.5 taper from 5 down to r, a 1.5 core at r, and
    // the tip cone. The 0.5 and 1.5 make up the extra 2 in the box's z extent.
    const double expected = M_PI * 25 * L + M_PI * 0.5 / 3 * (25 + 5 * r + r * r) + M_PI * r * r * 1.5 +
                            M_PI * r * r * tip / 3;
    EXPECT_NEAR(Volume(tool), expected, 1e-6);
    EXPECT_TRUE(api_check_solid(tool));
    EXPECT_TRUE(s_.m_strMessage.IsEmpty());

    // Pieces the kernel refuses are reported under the cylinder and cone names.
    BODY* none = nullptr;
    // With D=0 the pieces fail under the cylinder and cone names, and the return value is not
    // checked.
    s_.api_kvz_tap_hole(none, SPAposition(0, 0, 0), 0, 15);
    EXPECT_EQ(s_.m_strMessage.wstr().rfind(L"Error in api_kvz_solid_cylinder:", 0), 0u) << s_.m_strMessage.utf8();
    EXPECT_NE(s_.m_strMessage.Find(L"Error in api_kvz_solid_cone:"), -1);
}

TEST_F(HelpersTest, PatternSubtractCutsEvenlyRoundTheAxis) {
    BODY* disk = nullptr;
    BODY* pin = nullptr;
    EXPECT_TRUE(s_.api_kvz_solid_cylinder(disk, SPAposition(0, 0, 0), SPAposition(0, 0, 5), 20).ok());
    EXPECT_TRUE(s_.api_kvz_solid_cylinder(pin, SPAposition(10, 0, -1), SPAposition(10, 0, 6), 2).ok());
    // A null tool is accepted as a no-op and logs nothing.
    EXPECT_TRUE(s_.api_kvz_pattern_subtract(nullptr, disk, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 4).ok());
    EXPECT_TRUE(s_.m_strMessage.IsEmpty());
    // No copies, or no axis: refused and rolled back, each named once; the
    // tool is still there to use.
    EXPECT_FALSE(s_.api_kvz_pattern_subtract(pin, disk, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 0).ok());
    EXPECT_FALSE(s_.api_kvz_pattern_subtract(pin, disk, SPAposition(0, 0, 0), SPAvector(0, 0, 0), 4).ok());
    EXPECT_TRUE(is_alive(AsEntity(pin)));
    EXPECT_NEAR(Volume(pin), M_PI * 4 * 7, 1e-6);
    EXPECT_NEAR(Volume(disk), M_PI * 400 * 5, 1e-6);
    const std::wstring msg = s_.m_strMessage.wstr();
    EXPECT_EQ(msg.rfind(L"Error in api_kvz_pattern_subtract:", 0), 0u) << s_.m_strMessage.utf8();
    EXPECT_EQ(std::count(msg.begin(), msg.end(), L';'), 2);
    s_.m_strMessage = CString();
    // Four copies of the radius-2 pin cut through the 5-thick disk, removing 4·π·4·5.
    EXPECT_TRUE(s_.api_kvz_pattern_subtract(pin, disk, SPAposition(0, 0, 0), SPAvector(0, 0, 1), 4).ok());
    EXPECT_NEAR(Volume(disk), M_PI * 400 * 5 - 4 * M_PI * 4 * 5, 1e-4);
    EXPECT_TRUE(api_check_solid(disk));
    // Through the hole centres a ray meets nothing; between them it meets the top.
    const struct {
        double x, y;
        bool hole;
    } spots[] = {{10, 0, true}, {0, 10, true}, {-10, 0, true}, {0, -10, true}, {7.07, 7.07, false}};
    for (const auto& spot : spots) {
        ENTITY_LIST hits;
        EXPECT_TRUE(api_ray_fire(AsEntity(disk), SPAposition(spot.x, spot.y, 10), SPAunit_vector(0, 0, -1), 1e-4, 0,
                                 hits, nullptr, ray_filter::faces).ok());
        EXPECT_EQ(hits.count() == 0, spot.hole) << spot.x << ", " << spot.y;
    }
}

TEST_F(HelpersTest, TaperDraftsOneFace) {
    BODY* block = Block(SPAposition(0, 0, 0), SPAposition(10, 10, 10));
    FACE* side = nullptr;
    EXPECT_TRUE(s_.api_kvz_pick_face(block, SPAposition(20, 5, 5), SPAvector(-1, 0, 0), side).ok());
    ASSERT_NE(side, nullptr);
    // A null face returns ok without change.
    EXPECT_TRUE(s_.api_kvz_taper_faces(nullptr, SPAposition(10, 0, 0), SPAunit_vector(0, 0, 1), 0.1).ok());
    const double angle = 5 * M_PI / 180;
    EXPECT_TRUE(s_.api_kvz_taper_faces(side, SPAposition(10, 0, 0), SPAunit_vector(0, 0, 1), angle).ok());
    // Drafting the x=10 face by 5° about the bottom edge tilts it over height 10, changing the
    // volume by tan(5°)·10²/2·10 ≈ 43.7. Either sign is accepted.
    EXPECT_NEAR(std::fabs(Volume(block) - 1000), std::tan(angle) * 100 / 2 * 10, 1e-4);
    EXPECT_TRUE(api_check_solid(block));
}

TEST_F(HelpersTest, SweepRingMakesACollarOfTheStatedDiameter) {
    // A bushing of diameter 12 with a collar of diameter 20, 5 wide, from x = 30.
    const double H = 20, D = 12, S = 30, width = 5;
    BODY* ring = nullptr;
    // The arguments are the start, the outer radius H/2, the width along +x, and the radial depth
    // (H-D)/2=4. The ring's bore is therefore H-2·4 = D = 12, and its volume is π(400-144)/4·5.
    EXPECT_TRUE(s_.api_kvz_sweep_ring(ring, SPAposition(S, 0, 0), H / 2, width, (H - D) / 2).ok());
    EXPECT_TRUE(s_.m_strMessage.IsEmpty()) << s_.m_strMessage.utf8();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(api_check_solid(ring));
    EXPECT_NEAR(Volume(ring), M_PI * (H * H - D * D) / 4 * width, 1e-3);
    ExpectBox(ring, SPAposition(S, -H / 2, -H / 2), SPAposition(S + width, H / 2, H / 2), 1e-4);

    BODY* bushing = nullptr;
    EXPECT_TRUE(s_.api_kvz_solid_cylinder(bushing, SPAposition(0, 0, 0), SPAposition(60, 0, 0), D / 2).ok());
    EXPECT_TRUE(api_unite(ring, bushing).ok());
    EXPECT_TRUE(api_check_solid(bushing));
    EXPECT_NEAR(Volume(bushing), M_PI * D * D / 4 * 60 + M_PI * (H * H - D * D) / 4 * width, 1e-3);
    ExpectBox(bushing, SPAposition(0, -H / 2, -H / 2), SPAposition(60, H / 2, H / 2), 1e-4);

    // A groove: the same ring cut into the bushing leaves diameter D - 2h there.
    BODY* groove = nullptr;
    // An outer radius of 6 and a depth of 0.5 leave a bore of radius 5.5, so a 1-wide cut removes
    // π(36-30.25).
    EXPECT_TRUE(s_.api_kvz_sweep_ring(groove, SPAposition(10, 0, 0), D / 2, 1, 0.5).ok());
    const double before = Volume(bushing);
    EXPECT_TRUE(api_subtract(groove, bushing).ok());
    EXPECT_NEAR(before - Volume(bushing), M_PI * (36 - 5.5 * 5.5) * 1, 1e-3);
}

TEST_F(HelpersTest, RefusedSweepRingIsReportedStepByStep) {
    BODY* ring = nullptr;
    // Zero width is refused: both steps are logged in order, plane first and sweep second, and
    // ring stays null.
    EXPECT_FALSE(s_.api_kvz_sweep_ring(ring, SPAposition(0, 0, 0), 10, 0, 2).ok());
    EXPECT_EQ(ring, nullptr);
    EXPECT_EQ(s_.m_strMessage.wstr().rfind(L"Error in api_face_plane:", 0), 0u) << s_.m_strMessage.utf8();
    EXPECT_NE(s_.m_strMessage.Find(L"Error in api_sweep_with_options:"), -1);
}

}  // namespace
