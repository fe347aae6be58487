// One repair attempt on a body that fails the solid check.
#include <BRep_Builder.hxx>
#include <BRepTools_History.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Shape.hxx>
#include <ShapeFix_Solid.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include "kernel/repair.hxx"
#include "op_support.hxx"

namespace {

// Largest tolerance the fixer may give a vertex or edge: a gap wider than
// this is a fault of the model, not of its numbers.
constexpr double kMaxFixTolerance = 1e-3;

// Every solid of the shape, and every shell that lies outside the solids made
// into a solid of its own (a closed shell then bounds its volume; an open one
// stays open and fails the check that follows).
TopoDS_Shape SolidsOf(const TopoDS_Shape& shape) {
    BRep_Builder builder;
    TopoDS_Compound out;
    builder.MakeCompound(out);
    for (TopExp_Explorer ex(shape, TopAbs_SOLID); ex.More(); ex.Next()) builder.Add(out, ex.Current());
    ShapeFix_Solid maker;
    for (TopExp_Explorer ex(shape, TopAbs_SHELL, TopAbs_SOLID); ex.More(); ex.Next())
        builder.Add(out, maker.SolidFromShell(TopoDS::Shell(ex.Current())));
    return out;
}

}  // namespace

outcome api_fix_solid(BODY* body) {
    return run_op("api_fix_solid", [&] {
        BODY* b = need_nonempty_body(body);
        ShapeFix_Shape fixer(b->shape);
        fixer.SetPrecision(SPAresabs);
        fixer.SetMaxTolerance(kMaxFixTolerance);
        fixer.Perform();
        const TopoDS_Shape fixed = fixer.Shape();
        if (fixed.IsNull()) op_fail(KERR_GEOMETRY, "the shape fixer gave nothing");
        Handle(BRepTools_History) history = fixer.Context()->History();
        body_replace_shape(b, SolidsOf(fixed), history, false);
    });
}
