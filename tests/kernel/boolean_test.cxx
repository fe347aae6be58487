// Booleans: volumes, in-place results, identity of bodies, faces and edges,
// and face colours through the operation.
#include <BRepCheck_Analyzer.hxx>

#include "kernel_fixture.hxx"

namespace {

enum class op { unite, subtract, intersect };

struct boolean_case {
    const char* name;
    op kind;
    SPAposition blank_lo, blank_hi;
    SPAposition tool_lo, tool_hi;
    double volume;
    int faces;
};
void PrintTo(const boolean_case& c, std::ostream* os) { *os << c.name; }

class BooleanVolume : public KernelTest, public ::testing::WithParamInterface<boolean_case> {};

TEST_P(BooleanVolume, ResultReplacesBlankAndConsumesTool) {
    const boolean_case& c = GetParam();
    BODY* blank = make_block(c.blank_lo.x(), c.blank_lo.y(), c.blank_lo.z(), c.blank_hi.x(), c.blank_hi.y(),
                             c.blank_hi.z());
    BODY* tool = make_block(c.tool_lo.x(), c.tool_lo.y(), c.tool_lo.z(), c.tool_hi.x(), c.tool_hi.y(),
                            c.tool_hi.z());
    outcome r = c.kind == op::unite       ? api_unite(tool, blank)
                : c.kind == op::subtract  ? api_subtract(tool, blank)
                                          : api_intersect(tool, blank);
    ASSERT_TRUE(r.ok()) << r.text();
    EXPECT_TRUE(is_alive(blank));
    EXPECT_FALSE(is_alive(tool));
    EXPECT_NEAR(volume_of(blank), c.volume, 1e-6);
    EXPECT_EQ(api_face_count(blank), c.faces);
    expect_valid_solid(blank);
}

// Blocks of 20 x 10 x 10 and tools placed by hand.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BooleanVolume,
    ::testing::Values(
        // Overlapping by 5 along x: 25 x 10 x 10, one block again after merging coplanar faces.
        boolean_case{"unite_overlap", op::unite, {0, 0, 0}, {20, 10, 10}, {15, 0, 0}, {25, 10, 10}, 2500, 6},
        // Side by side on a shared face: one 40 x 10 x 10 block with 6 faces, no seam left.
        boolean_case{"unite_touching", op::unite, {0, 0, 0}, {20, 10, 10}, {20, 0, 0}, {40, 10, 10}, 4000, 6},
        // A 5 x 10 x 5 step cut off one end.
        boolean_case{"subtract_step", op::subtract, {0, 0, 0}, {20, 10, 10}, {15, -1, 5}, {21, 11, 11}, 1750, 8},
        boolean_case{"intersect", op::intersect, {0, 0, 0}, {20, 10, 10}, {10, 5, 5}, {30, 20, 20}, 250, 6}),
    [](const ::testing::TestParamInfo<boolean_case>& i) { return std::string(i.param.name); });

TEST_F(KernelTest, SubtractManyCutsEveryHoleInOneGo) {
    BODY* plate = make_block(0, 0, 0, 100, 50, 10);
    std::vector<BODY*> holes;
    for (int i = 0; i < 4; ++i)
        holes.push_back(make_cylinder(SPAposition(15 + 20 * i, 25, -1), SPAposition(15 + 20 * i, 25, 11), 4));
    holes.push_back(nullptr);  // skipped
    ASSERT_TRUE(api_subtract_many(holes, plate).ok());
    EXPECT_NEAR(volume_of(plate), 100 * 50 * 10 - 4 * M_PI * 16 * 10, 1e-3);
    for (BODY* h : holes)
        if (h) EXPECT_FALSE(is_alive(h));
    expect_valid_solid(plate);
}

TEST_F(KernelTest, UniteManyWithTouchingToolsGivesOneValidSolid) {
    // Three cubes in a row, each touching the next, and one overlapping the blank.
    BODY* blank = make_block(0, 0, 0, 10, 10, 10);
    std::vector<BODY*> tools = {make_block(10, 0, 0, 20, 10, 10), make_block(20, 0, 0, 30, 10, 10),
                                make_block(5, 5, 5, 15, 15, 15)};
    ASSERT_TRUE(api_unite_many(tools, blank).ok());
    // The third cube overlaps the blank and the first tool by 5 x 5 x 5 each.
    EXPECT_NEAR(volume_of(blank), 3000 + 1000 - 2 * 125, 1e-6);
    expect_valid_solid(blank);
}

TEST_F(KernelTest, DisjointUnionKeepsTwoLumpsInOneBody) {
    BODY* a = make_block(0, 0, 0, 10, 10, 10);
    BODY* b = make_block(20, 0, 0, 30, 10, 10);
    ASSERT_TRUE(api_unite(b, a).ok());
    EXPECT_NEAR(volume_of(a), 2000, 1e-6);
    EXPECT_EQ(api_face_count(a), 12);
}

TEST_F(KernelTest, MergedEdgePickReturnsTheWholeEdge) {
    // Two 10 mm blocks side by side: the front top edge is one 20 mm edge, so
    // a chamfer picked at its middle breaks it over its whole length.
    BODY* a = make_block(0, 0, 0, 10, 10, 10);
    ASSERT_TRUE(api_unite(make_block(10, 0, 0, 20, 10, 10), a).ok());
    EDGE* e = pick_edge(a, SPAposition(10, -5, 15), SPAvector(0, 1, -1));
    ASSERT_NE(e, nullptr);
    double len = 0;
    ASSERT_TRUE(api_edge_length(e, len).ok());
    EXPECT_NEAR(len, 20, 1e-9);
}

TEST_F(KernelTest, FaceAndEdgeHandlesFollowTheirGeometry) {
    BODY* block = make_block(0, 0, 0, 20, 10, 10);
    FACE* top = pick_face(block, SPAposition(5, 5, 20), SPAvector(0, 0, -1));
    FACE* side = pick_face(block, SPAposition(5, -5, 5), SPAvector(0, 1, 0));
    EDGE* far_edge = pick_edge(block, SPAposition(20, -5, 5), SPAvector(0, 1, 0));  // vertical edge at x = 20, y = 0
    EDGE* near_edge = pick_edge(block, SPAposition(-5, -5, 5), SPAvector(1, 1, 0));  // vertical edge at x = 0, y = 0
    ASSERT_TRUE(top && side && far_edge && near_edge);
    // A hole through the top: the top face is modified (it gets a hole), the
    // side face and the edges are untouched.
    ASSERT_TRUE(api_subtract(make_cylinder(SPAposition(5, 5, -1), SPAposition(5, 5, 11), 2), block).ok());
    EXPECT_TRUE(is_alive(top));
    EXPECT_TRUE(is_alive(side));
    EXPECT_EQ(pick_face(block, SPAposition(15, 5, 20), SPAvector(0, 0, -1)), top);
    EXPECT_EQ(pick_face(block, SPAposition(15, -5, 5), SPAvector(0, 1, 0)), side);
    EXPECT_EQ(pick_edge(block, SPAposition(-5, -5, 5), SPAvector(1, 1, 0)), near_edge);
    // Cutting off the far end removes the edge at x = 20.
    ASSERT_TRUE(api_subtract(make_block(15, -1, -1, 21, 11, 11), block).ok());
    EXPECT_FALSE(is_alive(far_edge));
    EXPECT_TRUE(is_alive(near_edge));
    ENTITY_LIST faces;
    ASSERT_TRUE(api_get_faces(block, faces).ok());
    EXPECT_GE(faces.lookup(top), 0);
    EXPECT_GE(faces.lookup(side), 0);
    double area = 0;
    ASSERT_TRUE(api_face_area(top, area).ok());
    EXPECT_NEAR(area, 15 * 10 - M_PI * 4, 1e-6);
}

TEST_F(KernelTest, FaceColoursFollowBooleans) {
    const rgb_color black(0, 0, 0), red(1, 0, 0);
    BODY* block = make_block(0, 0, 0, 20, 10, 10);
    ASSERT_TRUE(api_rh_set_entity_rgb(block, rgb_color(0.2, 0.4, 0.6)).ok());
    FACE* top = pick_face(block, SPAposition(5, 5, 20), SPAvector(0, 0, -1));
    ASSERT_TRUE(api_rh_set_entity_rgb(top, black).ok());
    // A slot across the middle of the top face splits it in two: both pieces stay black.
    ASSERT_TRUE(api_subtract(make_block(9, -1, 8, 11, 11, 11), block).ok());
    for (double x : {4.0, 16.0}) {
        FACE* piece = pick_face(block, SPAposition(x, 5, 20), SPAvector(0, 0, -1));
        ASSERT_NE(piece, nullptr);
        rgb_color c;
        ASSERT_TRUE(api_rh_get_entity_rgb(piece, c));
        EXPECT_EQ(c, black) << "x = " << x;
    }
    FACE* slot_floor = pick_face(block, SPAposition(10, 5, 20), SPAvector(0, 0, -1));
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(slot_floor, c));
    EXPECT_EQ(c, rgb_color(0.2, 0.4, 0.6));  // the body's colour

    // A red block on top, its top face red and smaller than the black face it
    // merges with: filling the slot merges the top pieces, the larger (black) wins.
    BODY* filler = make_block(9, 0, 8, 11, 10, 10);
    ASSERT_TRUE(api_rh_set_entity_rgb(pick_face(filler, SPAposition(10, 5, 20), SPAvector(0, 0, -1)), red).ok());
    ASSERT_TRUE(api_unite(filler, block).ok());
    EXPECT_EQ(api_face_count(block), 6);
    FACE* merged = pick_face(block, SPAposition(10, 5, 20), SPAvector(0, 0, -1));
    ASSERT_TRUE(api_rh_get_entity_rgb(merged, c));
    EXPECT_EQ(c, black);

    // A tool's painted face that stays a face of its own keeps its colour in the blank.
    BODY* lug = make_block(20, 2, 2, 25, 8, 8);
    ASSERT_TRUE(api_rh_set_entity_rgb(pick_face(lug, SPAposition(30, 5, 5), SPAvector(-1, 0, 0)), red).ok());
    ASSERT_TRUE(api_unite(lug, block).ok());
    ASSERT_TRUE(api_rh_get_entity_rgb(pick_face(block, SPAposition(30, 5, 5), SPAvector(-1, 0, 0)), c));
    EXPECT_EQ(c, red);
}

TEST_F(KernelTest, BooleanRefusesBadArguments) {
    BODY* a = make_block(0, 0, 0, 10, 10, 10);
    const double v = volume_of(a);
    EXPECT_FALSE(api_unite(a, a).ok());
    EXPECT_FALSE(api_subtract(nullptr, a).ok());
    BODY* dead = make_block(0, 0, 0, 1, 1, 1);
    ASSERT_TRUE(api_del_entity(dead).ok());
    outcome r = api_subtract(dead, a);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error_number(), KERR_NULL_ENTITY);
    EXPECT_FALSE(r.text().empty());
    EXPECT_NEAR(volume_of(a), v, 1e-9);
}

TEST_F(KernelTest, EmptyBlankTakesTheToolOver) {
    BODY* empty = nullptr;
    ASSERT_TRUE(api_body(empty).ok());
    ASSERT_TRUE(api_unite(make_block(0, 0, 0, 2, 3, 4), empty).ok());
    EXPECT_NEAR(volume_of(empty), 24, 1e-9);
    BODY* e2 = nullptr;
    ASSERT_TRUE(api_body(e2).ok());
    ASSERT_TRUE(api_subtract(make_block(0, 0, 0, 1, 1, 1), e2).ok());
    EXPECT_NEAR(volume_of(e2), 0, 1e-12);
}

}  // namespace

// A stepped pin along x: a collar r 3 over 0..5, a neck r 2.4 over 0..7, a
// shank r 3 made from x = 7 back towards the collar, and an end r 2.4 to L.
// The shank's cylinder runs against the collar's, so merging their faces
// fails half-way; the union must still be a whole solid (the analyser finds
// no fault and the check agrees with it) of the volume worked out by hand.
TEST_F(KernelTest, UnionStaysWholeWhenMergingItsFacesFails) {
    for (double L : {10.0, 12.0}) {
        SCOPED_TRACE("L = " + std::to_string(L));
        auto along = [](double x) { return SPAposition(x, 0, 0); };
        BODY* pin = make_cylinder(along(0), along(5), 3);
        const double spans[][3] = {{0, 7, 2.4}, {7, L - 7, 3}, {7, L - 5, 2.4}, {L - 5, L, 2.4}};
        for (const auto& s : spans)
            if (s[0] != s[1]) ASSERT_TRUE(api_unite(make_cylinder(along(s[0]), along(s[1]), s[2]), pin).ok());

        EXPECT_TRUE(BRepCheck_Analyzer(pin->shape).IsValid());
        expect_valid_solid(pin);
        // r 3 over 0..7, r 2.4 over 7..L.
        EXPECT_NEAR(volume_of(pin), M_PI * (9 * 7 + 5.76 * (L - 7)), 1e-6);
        const box3 b = box_of(pin);
        EXPECT_NEAR(b.lo.x(), 0, 1e-6);
        EXPECT_NEAR(b.hi.x(), L, 1e-6);
        EXPECT_NEAR(b.lo.y(), -3, 1e-6);
        EXPECT_NEAR(b.hi.z(), 3, 1e-6);
    }
}
