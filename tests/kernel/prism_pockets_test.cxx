// Prism tools cut directly: the pockets of a profile swept through one planar
// face equal the general Boolean's cut, keep the marking face's colour and
// handle, and every case the direct cut cannot promise falls back to the Boolean.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <functional>

#include "kernel_fixture.hxx"
#include "kernel/pockets.hxx"
#include "prism_profile.hxx"

namespace {

// The cuts here run the standard shape checker on their own faces and leave
// every part to a full check of its own.
class PocketTest : public KernelTest {
protected:
    void SetUp() override { api_set_full_pocket_checks(true); }
    void TearDown() override {
        api_set_full_pocket_checks(false);
        KernelTest::TearDown();
    }
};

// Two letters in the plane z = z0: a square ring (a 4 x 4 square with a 2 x 2
// hole, so an island) at x0 and a disc of radius 1.5 beside it; or, when
// touching, a second square sharing the ring's right side.
BODY* letters(double x0, double y0, double z0, bool touching = false) {
    auto square = [&](double x, double y, double s) {
        BRepBuilderAPI_MakePolygon p(gp_Pnt(x, y, z0), gp_Pnt(x + s, y, z0), gp_Pnt(x + s, y + s, z0),
                                     gp_Pnt(x, y + s, z0), true);
        return p.Wire();
    };
    BRepBuilderAPI_MakeFace ring(gp_Pln(gp_Pnt(0, 0, z0), gp::DZ()), square(x0, y0, 4));
    ring.Add(TopoDS::Wire(square(x0 + 1, y0 + 1, 2).Reversed()));
    TopoDS_Face second;
    if (touching) {
        second = BRepBuilderAPI_MakeFace(square(x0 + 4, y0, 4)).Face();
    } else {
        gp_Circ c(gp_Ax2(gp_Pnt(x0 + 7, y0 + 2, z0), gp::DZ()), 1.5);
        second = BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(c).Edge()).Wire()).Face();
    }
    TopoDS_Compound both;
    BRep_Builder bb;
    bb.MakeCompound(both);
    bb.Add(both, ring.Face());
    bb.Add(both, second);
    return make_body(both);
}

// The letters extruded `length` along +z from z0, as a text prism is made.
BODY* letter_prism(double x0, double y0, double z0, double length, bool touching = false) {
    BODY* b = letters(x0, y0, z0, touching);
    EXPECT_TRUE(api_extrude_planar_faces(b, length).ok());
    return b;
}

// Block -10..20 x -10..10 x -10..0 with its top face painted; the prism from
// z = -1 to 5 cuts 1 deep into the top.
BODY* painted_block(const rgb_color& top_colour) {
    BODY* block = make_block(-10, -10, -10, 20, 10, 0);
    EXPECT_TRUE(api_rh_set_entity_rgb(pick_face(block, SPAposition(15, 8, 5), SPAvector(0, 0, -1)), top_colour).ok());
    return block;
}

struct cut_case {
    const char* name;
    std::function<BODY*()> blank;
    std::function<BODY*()> tool;
    SPAtransf place;  // applied to blank and tool alike
    bool direct;      // the pockets can be cut directly
};

// The solid cut by the general Boolean, for comparison.
BODY* boolean_cut(const cut_case& c) {
    api_set_direct_pockets(false);
    BODY* blank = c.blank();
    BODY* tool = c.tool();
    EXPECT_TRUE(api_transform_entity(blank, c.place).ok());
    EXPECT_TRUE(api_transform_entity(tool, c.place).ok());
    EXPECT_TRUE(api_subtract(tool, blank).ok()) << c.name;
    api_set_direct_pockets(true);
    return blank;
}

// Planar pockets match the Boolean exactly; pockets on a cylinder have
// B-spline edges, and the Boolean's own intersection curves and volume are
// good to about 1e-7 of a part's volume.
void expect_same_cut(BODY* direct, BODY* general, const char* name, double rel = 1e-9, double at = 1e-7) {
    std::string why;
    EXPECT_TRUE(api_check_solid(direct, &why)) << name << ": " << why;
    const double v = volume_of(general);
    EXPECT_NEAR(volume_of(direct), v, rel * v) << name;
    const box3 a = box_of(direct), b = box_of(general);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a.lo.coordinate(i), b.lo.coordinate(i), at) << name;
        EXPECT_NEAR(a.hi.coordinate(i), b.hi.coordinate(i), at) << name;
    }
}

TEST_F(PocketTest, PrismPocketsEqualTheBooleanCutOrFallBackToIt) {
    const rgb_color black(0, 0, 0);
    auto block = [&] { return painted_block(black); };
    auto prism = [] { return letter_prism(0, 0, -1, 6); };
    SPAtransf turned = rotate_transf(0.7, SPAvector(1, 2, 3)) * translate_transf(SPAvector(5, -3, 2));
    SPAtransf upside_down = rotate_transf(M_PI, SPAvector(1, 0, 0));
    // The prism turned end for end: it now sweeps -z from z = 5 down to -1.
    auto reversed_prism = [] {
        BODY* b = letter_prism(0, 0, 1, 6);
        EXPECT_TRUE(api_transform_entity(b, rotate_transf(M_PI, SPAvector(1, 0, 0))).ok());
        EXPECT_TRUE(api_transform_entity(b, translate_transf(SPAvector(0, 4, 4))).ok());
        return b;
    };
    const cut_case cases[] = {
        {"top face", block, prism, SPAtransf(), true},
        {"placed anywhere", block, prism, turned, true},
        {"on a face pointing down", block, prism, upside_down, true},
        {"prism sweeping the other way", block, reversed_prism, SPAtransf(), true},
        // Guards: each of these runs the Boolean.
        {"letters running off the face", block, [] { return letter_prism(15, 0, -1, 6); }, SPAtransf(), false},
        {"letters next to a hole", [&] {
             BODY* b = block();
             EXPECT_TRUE(api_subtract(make_cylinder(SPAposition(2, 2, -20), SPAposition(2, 2, 5), 0.5), b).ok());
             return b;
         }, prism, SPAtransf(), false},
        {"marking face not planar", [] { return make_cylinder(SPAposition(-10, 0, -20), SPAposition(20, 0, -20), 19.5); },
         prism, SPAtransf(), false},
        {"marking face not square to the prism", block, [] {
             BODY* b = letter_prism(0, 0, -1, 6);
             EXPECT_TRUE(api_transform_entity(b, rotate_transf(0.1, SPAvector(1, 0, 0))).ok());
             return b;
         }, SPAtransf(), false},
        {"prism not reaching the face", block, [] { return letter_prism(0, 0, -5, 3); }, SPAtransf(), false},
        {"touching letters", block, [] { return letter_prism(0, 0, -1, 6, true); }, SPAtransf(), false},
        {"blank of two solids", [&] {
             BODY* b = block();
             EXPECT_TRUE(api_unite(make_block(30, 0, 0, 40, 5, 5), b).ok());
             return b;
         }, prism, SPAtransf(), false},
        {"prism scaled after its extrusion", block, [] {
             BODY* b = letter_prism(0, 0, -1, 6);
             EXPECT_TRUE(api_transform_entity(b, scale_transf(1.01)).ok());
             return b;
         }, SPAtransf(), false},
    };
    for (const cut_case& c : cases) {
        BODY* general = boolean_cut(c);
        BODY* blank = c.blank();
        BODY* tool = c.tool();
        ASSERT_TRUE(api_transform_entity(blank, c.place).ok());
        ASSERT_TRUE(api_transform_entity(tool, c.place).ok());
        BODY* probe = c.tool();  // the same tool, tried directly on a copy of the blank
        BODY* trial = nullptr;
        ASSERT_TRUE(api_copy_body(blank, trial).ok());
        ASSERT_TRUE(api_transform_entity(probe, c.place).ok());
        EXPECT_EQ(subtract_prism_directly(probe, trial), c.direct) << c.name;
        ASSERT_TRUE(api_subtract(tool, blank).ok()) << c.name;
        expect_same_cut(blank, general, c.name);
        EXPECT_EQ(is_alive(tool), false) << c.name;
    }
}

TEST_F(PocketTest, PrismPocketsKeepTheMarkingFaceColourAndHandle) {
    const rgb_color black(0, 0, 0);
    BODY* block = painted_block(black);
    FACE* top = pick_face(block, SPAposition(15, 8, 5), SPAvector(0, 0, -1));
    EDGE* rim = pick_edge(block, SPAposition(20, 10, 5), SPAvector(0, 0, -1));
    ASSERT_NE(rim, nullptr);
    ASSERT_TRUE(api_subtract(letter_prism(0, 0, -1, 6), block).ok());
    EXPECT_EQ(api_face_count(block), 6 + 1 + 4 + 4 + 1 + 2);  // + island, walls, floors
    // The top's handle is the top with its pockets; the island is black too.
    ASSERT_TRUE(is_alive(top));
    double area = 0;
    ASSERT_TRUE(api_face_area(top, area).ok());
    EXPECT_NEAR(area, 30 * 20 - 16 - M_PI * 1.5 * 1.5, 1e-9);
    EXPECT_TRUE(is_alive(rim));
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(pick_face(block, SPAposition(2, 2, 5), SPAvector(0, 0, -1)), c));
    EXPECT_EQ(c, black);
    // Walls and floors take the body's colour, as a Boolean's pockets do.
    EXPECT_FALSE(api_rh_get_entity_rgb(pick_face(block, SPAposition(7, 2, 5), SPAvector(0, 0, -1)), c));
    EXPECT_NEAR(volume_of(block), 6000 - (12 + M_PI * 2.25) * 1, 1e-9);
}

TEST_F(PocketTest, PrismProfileFollowsRollback) {
    BODY* tool = letter_prism(0, 0, -1, 6);
    BODY* block = make_block(-10, -10, -10, 20, 10, 0);
    api_bb_begin();
    ASSERT_TRUE(api_transform_entity(tool, translate_transf(SPAvector(100, 0, 0))).ok());
    outcome failed(KERR_BAD_ARGUMENT, "rolled back");
    api_bb_end(failed);
    // Back where it was, the profile too: the pockets land in the block.
    ASSERT_TRUE(api_subtract(tool, block).ok());
    EXPECT_NEAR(volume_of(block), 6000 - (12 + M_PI * 2.25), 1e-9);
}

}  // namespace

namespace {

// Text wrapped on a pin about the x axis: the letters in the plane z = 0
// (y within -2..2), swept 12 along +z and moved down to end at z = 0, cut down
// to the shell between radius `inner` and `outer` about x from -5 to 15,
// directly or, with direct pockets off, by intersecting with the shell.
BODY* wrapped_letters(double y0, double inner, double outer) {
    BODY* text = letter_prism(0, y0, 0, 12);
    EXPECT_TRUE(api_transform_entity(text, translate_transf(SPAvector(0, 0, -12))).ok());
    const SPAposition a(-5, 0, 0), b(15, 0, 0);
    if (!api_wrap_prism_directly(text, a, b, outer, inner)) {
        BODY* shell = make_cylinder(a, b, outer);
        EXPECT_TRUE(api_subtract(make_cylinder(a, b, inner), shell).ok());
        EXPECT_TRUE(api_intersect(shell, text).ok());
    }
    return text;
}

TEST_F(PocketTest, WrappedTextIsTheShellCutFromThePrism) {
    // Radius 9 to 11: the ring's outline at |y| <= 2 lies well inside the floor.
    BODY* direct = wrapped_letters(-2, 9, 11);
    api_set_direct_pockets(false);
    BODY* general = wrapped_letters(-2, 9, 11);
    api_set_direct_pockets(true);
    ASSERT_TRUE(geometry_of(direct).profile && geometry_of(direct).profile->wrapped);
    // The sum over the letters of (sqrt(11^2 - y^2) - sqrt(9^2 - y^2)) dx dy,
    // integrated numerically: 4 wide over |y| < 2 less 2 wide over |y| < 1,
    // plus the disc's chord 2 sqrt(1.5^2 - y^2) over |y| < 1.5.
    const double by_hand = 38.38371005;
    std::string why;
    EXPECT_TRUE(api_check_solid(direct, &why)) << why;
    // The wrapped edges are splines within 5e-7 mm of the exact outline's image.
    EXPECT_NEAR(volume_of(direct), by_hand, 1e-7 * by_hand);
    expect_same_cut(direct, general, "wrapped letters", 1e-5, 1e-6);
    // Letters reaching past the floor's radius are intersected as before.
    BODY* tall = letter_prism(0, -2, 0, 12);
    ASSERT_TRUE(api_transform_entity(tall, translate_transf(SPAvector(0, 0, -12))).ok());
    EXPECT_FALSE(api_wrap_prism_directly(tall, SPAposition(-5, 0, 0), SPAposition(15, 0, 0), 3, 1.5));
    // Not a prism any more: nothing to wrap.
    EXPECT_FALSE(api_wrap_prism_directly(direct, SPAposition(-5, 0, 0), SPAposition(15, 0, 0), 11, 9));
}

TEST_F(PocketTest, WrappedPocketsEqualTheBooleanCutOrFallBackToIt) {
    // Pin of radius 10 about x from x = -20 to 30; text 1 deep (floor at 9).
    auto pin = [] { return make_cylinder(SPAposition(-20, 0, 0), SPAposition(30, 0, 0), 10); };
    auto text = [] { return wrapped_letters(-2, 9, 11); };
    SPAtransf turned = rotate_transf(0.7, SPAvector(1, 2, 3)) * translate_transf(SPAvector(5, -3, 2));
    const cut_case cases[] = {
        {"pin", pin, text, SPAtransf(), true},
        {"placed anywhere", pin, text, turned, true},
        {"text turned about the pin", pin, [&] {
             BODY* t = text();
             EXPECT_TRUE(api_transform_entity(t, rotate_transf(2.0, SPAvector(1, 0, 0))).ok());
             return t;
         }, SPAtransf(), true},
        // Guards: each of these runs the Boolean.
        {"pin ending under the text", [] { return make_cylinder(SPAposition(-20, 0, 0), SPAposition(4, 0, 0), 10); },
         text, SPAtransf(), false},
        {"step beside the text", [&] {
             BODY* b = pin();
             EXPECT_TRUE(api_unite(make_cylinder(SPAposition(8, 0, 0), SPAposition(30, 0, 0), 12), b).ok());
             return b;
         }, text, SPAtransf(), false},
        {"pin not about the text's axis", [] { return make_cylinder(SPAposition(-20, 0, 0.5), SPAposition(30, 0, 0.5), 10); },
         text, SPAtransf(), false},
        {"flat planar face under the text", [] { return make_block(-20, -10, -10, 30, 10, 10); }, text, SPAtransf(),
         false},
    };
    for (const cut_case& c : cases) {
        BODY* general = boolean_cut(c);
        BODY* blank = c.blank();
        BODY* tool = c.tool();
        ASSERT_TRUE(api_transform_entity(blank, c.place).ok());
        ASSERT_TRUE(api_transform_entity(tool, c.place).ok());
        BODY* probe = c.tool();
        BODY* trial = nullptr;
        ASSERT_TRUE(api_copy_body(blank, trial).ok());
        ASSERT_TRUE(api_transform_entity(probe, c.place).ok());
        EXPECT_EQ(subtract_prism_directly(probe, trial), c.direct) << c.name;
        ASSERT_TRUE(api_subtract(tool, blank).ok()) << c.name;
        expect_same_cut(blank, general, c.name, 1e-6, 1e-6);
    }
}

TEST_F(KernelTest, APartCheckedBeforeItsPocketsCountsAsCheckedAfter) {
    // Full checks off, as in production: the cut checks the block first.
    BODY* block = make_block(-10, -10, -10, 20, 10, 0);
    ASSERT_TRUE(api_subtract(letter_prism(0, 0, -1, 6), block).ok());
    EXPECT_TRUE(geometry_of(block).checked.IsEqual(block->shape));
    BODY* pin = make_cylinder(SPAposition(-20, 0, 0), SPAposition(30, 0, 0), 10);
    const long cuts = api_direct_pocket_cuts();
    ASSERT_TRUE(api_subtract(wrapped_letters(-2, 9, 11), pin).ok());
    EXPECT_EQ(api_direct_pocket_cuts(), cuts + 1);
    EXPECT_TRUE(geometry_of(pin).checked.IsEqual(pin->shape));
    // A move keeps the check; any other change of the shape drops it.
    ASSERT_TRUE(api_transform_entity(pin, translate_transf(SPAvector(1, 2, 3))).ok());
    EXPECT_TRUE(geometry_of(pin).checked.IsEqual(pin->shape));
    ASSERT_TRUE(api_subtract(make_block(25, -20, -20, 40, 20, 20), pin).ok());
    EXPECT_FALSE(geometry_of(pin).checked.IsEqual(pin->shape));
    // The full checker agrees with what the cuts carried over.
    api_set_full_pocket_checks(true);
    BODY* copy = nullptr;
    ASSERT_TRUE(api_copy_body(block, copy).ok());
    EXPECT_TRUE(api_check_solid(copy));
    api_set_full_pocket_checks(false);
}

}  // namespace
