// Transactions: nested rollback restores bodies, faces, colours and
// liveness; failed calls change nothing; degenerate input is refused.
#include <functional>
#include <limits>

#include "kernel_fixture.hxx"

namespace {

// NaN and infinity feed the degenerate cases below.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST_F(KernelTest, FailedNestedTransactionRollsBackOnlyItsOwnWork) {
    api_bb_begin();
    BODY* block = make_block(0, 0, 0, 20, 10, 10);
    // Found by a ray down onto the top: the face at z = 10, 20 × 10 in area.
    FACE* top = pick_face(block, SPAposition(5, 5, 20), SPAvector(0, 0, -1));
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(api_rh_set_entity_rgb(top, rgb_color(1, 0, 0)).ok());

    BODY* hole = make_cylinder(SPAposition(5, 5, -1), SPAposition(5, 5, 11), 2);
    BODY* extra = nullptr;
    {
        // Inside API_BEGIN/API_END, a failing check_outcome stops the block, and result holds that
        // failure.
        API_BEGIN
            check_outcome(api_subtract(hole, block));
            check_outcome(api_rh_set_entity_rgb(top, rgb_color(0, 1, 0)));
            extra = make_block(30, 0, 0, 31, 1, 1);
            BODY* bad = nullptr;
            // Zero width in x, so this call fails and triggers the rollback.
            check_outcome(api_solid_block(SPAposition(0, 0, 0), SPAposition(0, 5, 5), bad));  // fails
        API_END
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error_number(), KERR_BAD_ARGUMENT);
    }
    // The inner work is undone: the block is whole again, the tool alive,
    // the body made inside dead, the face red and still the top face.
    EXPECT_NEAR(volume_of(block), 2000, 1e-9);
    // The failed subtract's tool is back alive after the rollback.
    EXPECT_TRUE(is_alive(hole));
    EXPECT_FALSE(is_alive(extra));
    EXPECT_TRUE(is_alive(top));
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(top, c));
    EXPECT_EQ(c, rgb_color(1, 0, 0));
    // The rollback restores the same face object, not an equal new one.
    EXPECT_EQ(pick_face(block, SPAposition(5, 5, 20), SPAvector(0, 0, -1)), top);
    double area = 0;
    ASSERT_TRUE(api_face_area(top, area).ok());
    // With the hole, the area would be 200 - 4π ≈ 187.4.
    EXPECT_NEAR(area, 200, 1e-9);

    // The outer transaction still succeeds and keeps its own work.
    outcome ok;
    // Ending the outer transaction with a good outcome keeps its work, including the red colour.
    api_bb_end(ok);
    EXPECT_TRUE(ok.ok());
    EXPECT_TRUE(is_alive(block));
}

TEST_F(KernelTest, FailedOuterTransactionUndoesCommittedInnerOnes) {
    BODY* block = make_block(0, 0, 0, 20, 10, 10);
    EDGE* edge = pick_edge(block, SPAposition(20, -5, 5), SPAvector(0, 1, 0));
    ASSERT_NE(edge, nullptr);
    BODY* made = nullptr;
    api_bb_begin();
    {
        API_BEGIN
            check_outcome(api_subtract(make_block(15, -1, -1, 21, 11, 11), block));  // kills the edge
            made = make_block(0, 0, 0, 1, 1, 1);
        API_END
        ASSERT_TRUE(result.ok());
    }
    EXPECT_FALSE(is_alive(edge));
    outcome failed(KERR_INTERNAL, "caller gave up");
    // Passing a failed outcome to api_bb_end rolls back the whole outer transaction. That includes
    // the inner block that had already succeeded.
    api_bb_end(failed);
    EXPECT_NEAR(volume_of(block), 2000, 1e-9);
    EXPECT_TRUE(is_alive(edge));
    EXPECT_FALSE(is_alive(made));
    // The restored edge is the same pointer found before the cut.
    EXPECT_EQ(pick_edge(block, SPAposition(20, -5, 5), SPAvector(0, 1, 0)), edge);
}

TEST_F(KernelTest, EntityListsSkipDeadEntities) {
    ENTITY_LIST list;
    BODY* a = make_block(0, 0, 0, 1, 1, 1);
    BODY* b = make_block(2, 0, 0, 3, 1, 1);
    list.add(a);
    list.add(b);
    // Adding a again is ignored, so the count stays 2.
    list.add(a);
    EXPECT_EQ(list.count(), 2);
    // b is the tool and dies in the unite; the list no longer counts or finds it.
    ASSERT_TRUE(api_unite(b, a).ok());
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list[0], a);
    EXPECT_EQ(list.lookup(b), -1);
}

TEST_F(KernelTest, RepeatedBuildAndReleaseInScopesFreesEveryEntity) {
    const size_t before = api_live_entity_memory();
    for (int i = 0; i < 50; ++i) {
        // Each pass gets its own scope. The entities it builds are expected to be released when
        // the scope closes.
        kernel_scope scope;
        // i % 3 varies the block length among 20, 21 and 22 across passes.
        BODY* block = make_block(0, 0, 0, 20 + i % 3, 10, 10);
        ASSERT_TRUE(api_subtract(make_cylinder(SPAposition(5, 5, -1), SPAposition(5, 5, 11), 2), block).ok());
        ENTITY_LIST edges;
        ASSERT_TRUE(api_get_edges(block, edges).ok());
        api_bb_begin();
        make_block(0, 0, 0, 1, 1, 1);
        outcome failed(KERR_INTERNAL, "rolled back");
        // The block made inside this transaction is rolled back, not leaked.
        api_bb_end(failed);
    }
    // After 50 passes, live entity memory must be back to its starting value exactly.
    EXPECT_EQ(api_live_entity_memory(), before);
}

// Degenerate input: a failed outcome with a text, no throw, no output.
struct degenerate_case {
    const char* name;
    // Runs one degenerate call and returns its outcome. Any output it makes goes to scratch or
    // scratch_edge.
    std::function<outcome()> call;
};
// Lets gtest print a case by its name.
void PrintTo(const degenerate_case& c, std::ostream* os) { *os << c.name; }

// Shared outputs written by the case lambdas. They are reset before each case and must stay null
// after a refusal.
BODY* scratch = nullptr;
EDGE* scratch_edge = nullptr;

class DegenerateInput : public KernelTest, public ::testing::WithParamInterface<degenerate_case> {};

TEST_P(DegenerateInput, IsRefusedWithAReadableText) {
    scratch = nullptr;
    scratch_edge = nullptr;
    outcome r;
    // A refusal must come back as an outcome, not an exception.
    ASSERT_NO_THROW(r = GetParam().call());
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error_number(), 0);
    EXPECT_FALSE(r.text().empty());
    EXPECT_EQ(scratch, nullptr);
    EXPECT_EQ(scratch_edge, nullptr);
}

// The lambda at the end turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Calls, DegenerateInput,
    ::testing::Values(
        degenerate_case{"flat_box", [] { return api_solid_block({0, 0, 0}, {10, 10, 0}, scratch); }},
        degenerate_case{"nan_corner", [] { return api_solid_block({kNaN, 0, 0}, {10, 10, 10}, scratch); }},
        degenerate_case{"infinite_corner", [] { return api_solid_block({0, 0, 0}, {kInf, 10, 10}, scratch); }},
        degenerate_case{"zero_radius",
                        [] { return api_solid_cylinder_cone({0, 0, 0}, {0, 0, 5}, 0, 0, 0, nullptr, scratch); }},
        degenerate_case{"negative_radius", [] { return api_solid_sphere({0, 0, 0}, -1, scratch); }},
        degenerate_case{"zero_height",
                        [] { return api_solid_cylinder_cone({0, 0, 0}, {0, 0, 0}, 1, 1, 1, nullptr, scratch); }},
        degenerate_case{"nan_radius",
                        [] { return api_solid_cylinder_cone({0, 0, 0}, {0, 0, 5}, kNaN, kNaN, 1, nullptr, scratch); }},
        degenerate_case{"zero_line", [] { return api_curve_line({1, 1, 1}, {1, 1, 1}, scratch_edge); }},
        degenerate_case{"zero_helix_pitch",
                        [] { return api_edge_helix({0, 0, 0}, {0, 0, 10}, {1, 0, 0}, 5, 0, true, scratch_edge); }},
        degenerate_case{"box_of_empty_body",
                        [] {
                            BODY* e = nullptr;
                            // The body from api_body has no faces, so it has no box.
                            api_body(e);
                            SPAposition lo, hi;
                            outcome r = api_get_entity_box(e, lo, hi);
                            api_del_entity(e);
                            return r;
                        }},
        degenerate_case{"zero_ray_direction",
                        [] {
                            ENTITY_LIST hits;
                            BODY* b = make_block(0, 0, 0, 1, 1, 1);
                            // A unit vector built from zeros is passed as the ray direction.
                            outcome r = api_ray_fire(b, {0, 0, 0}, SPAunit_vector(0, 0, 0), 1e-4, 0, hits);
                            api_del_entity(b);
                            return r;
                        }},
        degenerate_case{"zero_rotation_axis",
                        [] {
                            BODY* b = make_block(0, 0, 0, 1, 1, 1);
                            outcome r = api_transform_entity(b, rotate_transf(1, SPAvector(0, 0, 0)));
                            api_del_entity(b);
                            return r;
                        }},
        degenerate_case{"zero_scale",
                        [] {
                            BODY* b = make_block(0, 0, 0, 1, 1, 1);
                            // Scaling by 0 would collapse the block to a point.
                            outcome r = api_transform_entity(b, scale_transf(0));
                            api_del_entity(b);
                            return r;
                        }},
        degenerate_case{"round_of_zero_radius",
                        [] {
                            BODY* b = make_block(0, 0, 0, 1, 1, 1);
                            ENTITY_LIST edges;
                            api_get_edges(b, edges);
                            // Radius 0 is refused when the rounds are set, before any fix.
                            outcome r = api_set_const_rounds(edges, 0);
                            api_del_entity(b);
                            return r;
                        }},
        degenerate_case{"round_too_large_for_the_block",
                        [] {
                            BODY* b = make_block(0, 0, 0, 10, 10, 10);
                            ENTITY_LIST edges;
                            edges.add(pick_edge(b, {10, -5, 5}, {0, 1, 0}));
                            // Its outcome is ignored: a radius of 20 is not checked at setting
                            // time. The refusal comes from api_fix_blends.
                            api_set_const_rounds(edges, 20);
                            outcome r = api_fix_blends(edges);
                            // The failed blend leaves the block whole: 10³ = 1000.
                            EXPECT_NEAR(volume_of(b), 1000, 1e-9);
                            api_del_entity(b);
                            return r;
                        }}),
    [](const ::testing::TestParamInfo<degenerate_case>& i) { return std::string(i.param.name); });

}  // namespace
