// One repair attempt on bodies that fail the solid check: what the shape
// fixer can mend becomes a valid solid of the same volume; what it cannot
// stays invalid, the body still usable.
#include <BRepBuilderAPI_MakeShell.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>

#include "kernel/repair.hxx"
#include "kernel_fixture.hxx"

namespace {

// A 10 × 20 × 30 box's closed shell, or the shell without its top face.
TopoDS_Shell BoxShell(bool withTop) {
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    // A box made this way holds one shell, so the explorer's first shell is the box's whole closed
    // skin.
    const TopoDS_Shell shell = TopoDS::Shell(TopExp_Explorer(box, TopAbs_SHELL).Current());
    if (withTop) return shell;
    BRep_Builder b;
    TopoDS_Shell open;
    b.MakeShell(open);
    int i = 0;
    // Drops the sixth face the explorer meets and keeps the other five, leaving a shell with one
    // opening that no solid can be closed from.
    for (TopExp_Explorer ex(shell, TopAbs_FACE); ex.More(); ex.Next())
        if (++i != 6) b.Add(open, ex.Current());
    return open;
}

// Shares KernelTest's setup and adds nothing of its own, so the suite name groups the repair
// cases.
class FixSolid : public KernelTest {};

}  // namespace

TEST_F(FixSolid, MendsWhatTheFixerCanAndLeavesTheRestInvalid) {
    struct Case {
        const char* what;
        TopoDS_Shape shape;
        bool mended;
    };
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    // Every case must fail the solid check first, as asserted in the loop; `mended` says whether
    // one fix attempt must make that check pass.
    const Case cases[] = {
        {"a solid turned inside out", box.Reversed(), true},
        {"a closed shell outside any solid", BoxShell(true), true},
        {"an open shell", BoxShell(false), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BODY* body = make_body(c.shape);
        ASSERT_FALSE(api_check_solid(body));
        const outcome o = api_fix_solid(body);
        EXPECT_TRUE(o.ok()) << o.text();
        EXPECT_TRUE(is_alive(body));
        EXPECT_EQ(api_check_solid(body), c.mended);
        if (c.mended) {
            // Both mended cases must keep the box exactly: 10 × 20 × 30 = 6000 in volume, and
            // spans of 10 in x and 30 in z.
            EXPECT_NEAR(volume_of(body), 6000, 1e-6);
            const box3 b = box_of(body);
            EXPECT_NEAR(b.hi.x() - b.lo.x(), 10, 1e-6);
            EXPECT_NEAR(b.hi.z() - b.lo.z(), 30, 1e-6);
        }
    }
}

TEST_F(FixSolid, KeepsAValidSolidAndItsColouredFaces) {
    BODY* body = make_block(0, 0, 0, 10, 20, 30);
    // The ray starts above the block at z = 100 and points down, so the first face it meets is the
    // top at z = 30.
    FACE* top = pick_face(body, SPAposition(5, 5, 100), SPAvector(0, 0, -1));
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(api_rh_set_entity_rgb(top, rgb_color(1, 0, 0)).ok());
    ASSERT_TRUE(api_fix_solid(body).ok());
    expect_valid_solid(body);
    EXPECT_NEAR(volume_of(body), 6000, 1e-6);
    // The top is looked up again rather than reusing `top`, so the colour check holds even if the
    // fix replaced the face entities.
    FACE* again = pick_face(body, SPAposition(5, 5, 100), SPAvector(0, 0, -1));
    rgb_color c;
    ASSERT_TRUE(api_rh_get_entity_rgb(again, c));
    EXPECT_EQ(c.red, 1);
}

TEST_F(FixSolid, RefusesNullAndEmptyBodies) {
    EXPECT_FALSE(api_fix_solid(nullptr).ok());
    BODY* empty = nullptr;
    // An empty body, made on purpose, must be refused like a null one rather than mended.
    ASSERT_TRUE(api_body(empty).ok());
    EXPECT_FALSE(api_fix_solid(empty).ok());
}
