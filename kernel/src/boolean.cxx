// Booleans: the result replaces the blank in place, the tools are consumed.
// Run non-destructively (inputs are never touched, so the journal's old shapes
// stay intact), with every tool a separate argument, and followed by merging
// same-domain faces and edges.
#include <algorithm>
#include <sstream>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRep_Builder.hxx>
#include <Message_Report.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include "op_support.hxx"
#include "prism_profile.hxx"

namespace {

// Replaces a blank body's shape by its union, difference or intersection with one or more tool
// bodies, then marks every tool dead. The public entry points call run_boolean, which runs
// boolean_body inside run_op. boolean_body checks the arguments and handles an empty blank or
// empty tools without computing anything. For a single subtracted tool it first tries cutting
// pockets directly. Otherwise it builds a fuse, cut or common with the blank as the only argument
// and passes the result and its history to body_replace_shape, with the tools as donors.
enum class bool_kind { unite, subtract, intersect };

// Builds a one-line message: the generic Boolean text, then the algorithm's dumped errors in
// brackets when it reports any, with newlines stripped so the dump fits in one outcome message.
std::string boolean_errors(const BRepAlgoAPI_BooleanOperation& op) {
    std::ostringstream os;
    os << find_err_mess(KERR_BOOLEAN);
    if (op.HasErrors()) {
        os << " (";
        op.DumpErrors(os);
        os << ")";
    }
    std::string s = os.str();
    s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
    return s;
}

// Any failure of the direct pockets leaves the blank as it was for the Boolean.
bool direct_pockets(BODY* tool, BODY* blank) {
    // Only Standard_Failure is caught here; any other exception passes on to run_op.
    try {
        return subtract_prism_directly(tool, blank);
    } catch (const Standard_Failure&) {
        return false;
    }
}

void boolean_body(bool_kind kind, const std::vector<BODY*>& tools_in, BODY* blank, bool skip_null) {
    BODY* b = need_body(blank, "blank");
    std::vector<BODY*> tools;
    for (BODY* t : tools_in) {
        // Null tools are dropped only for the _many entry points; otherwise need_body checks them
        // like any other tool.
        if (!t && skip_null) continue;
        need_body(t, "tool");
        // A tool that is the blank, or a repeated tool, is refused before any shape work; the
        // blank itself would otherwise be killed with the tools at the end.
        if (t == b) op_fail(KERR_BAD_ARGUMENT, "tool and blank are the same body");
        if (std::find(tools.begin(), tools.end(), t) != tools.end())
            op_fail(KERR_BAD_ARGUMENT, "the same tool is given twice");
        tools.push_back(t);
    }
    TopTools_ListOfShape tool_shapes;
    // Tools with empty shapes take no part in the computation but stay in tools, so they are still
    // passed as donors and still killed at the end.
    for (BODY* t : tools)
        if (!shape_is_empty(t->shape)) tool_shapes.Append(t->shape);

    // Subtracting with an empty blank, or any kind but intersect with no non-empty tools, leaves
    // the blank unchanged; an empty blank with no tool shapes is unchanged for unite too.
    if (shape_is_empty(b->shape) || tool_shapes.IsEmpty()) {
        // Nothing to compute: uniting into an empty blank takes the tools over;
        // intersecting with nothing leaves nothing.
        if (kind == bool_kind::unite && !tool_shapes.IsEmpty()) {
            TopoDS_Compound c;
            BRep_Builder bb;
            bb.MakeCompound(c);
            for (const TopoDS_Shape& s : tool_shapes) bb.Add(c, s);
            // Unification is asked for only when two or more tool shapes went into the compound.
            body_replace_shape(b, c, nullptr, tool_shapes.Extent() > 1, tools);
        } else if (kind == bool_kind::intersect) {
            body_replace_shape(b, TopoDS_Shape(), nullptr, false, tools);
        }
    } else if (kind == bool_kind::subtract && tools.size() == 1 && direct_pockets(tools[0], b)) {
        // The prism's pockets are cut without the general Boolean.
    } else {
        std::unique_ptr<BRepAlgoAPI_BooleanOperation> op;
        switch (kind) {
        case bool_kind::unite: op = std::make_unique<BRepAlgoAPI_Fuse>(); break;
        case bool_kind::subtract: op = std::make_unique<BRepAlgoAPI_Cut>(); break;
        case bool_kind::intersect: op = std::make_unique<BRepAlgoAPI_Common>(); break;
        }
        TopTools_ListOfShape args;
        args.Append(b->shape);
        op->SetArguments(args);
        op->SetTools(tool_shapes);
        op->SetNonDestructive(true);
        op->SetRunParallel(false);
        op->Build();
        // Either an error report or a not-done state aborts through op_fail with the dumped
        // messages.
        if (op->HasErrors() || !op->IsDone()) op_fail(KERR_BOOLEAN, boolean_errors(*op));
        TopoDS_Shape result = op->Shape();
        // An empty union counts as a failure, while an empty cut or common is accepted as an empty
        // result.
        if (kind == bool_kind::unite && shape_is_empty(result))
            op_fail(KERR_BOOLEAN, "Boolean operation failed (the union came out empty)");
        // The algorithm's history lets body_replace_shape carry faces, edges and face colours of
        // the blank and tools onto the result; unify is always on in this branch.
        body_replace_shape(b, result, op->History(), true, tools);
    }
    // Every validated tool is killed, whichever branch ran, including tools whose shapes were
    // empty.
    for (BODY* t : tools) journal_kill(t);
}

outcome run_boolean(const char* name, bool_kind kind, const std::vector<BODY*>& tools, BODY* blank,
                    bool skip_null) {
    return run_op(name, [&] { boolean_body(kind, tools, blank, skip_null); });
}

}  // namespace

outcome api_unite(BODY* tool, BODY* blank) {
    return run_boolean("api_unite", bool_kind::unite, {tool}, blank, false);
}
outcome api_subtract(BODY* tool, BODY* blank) {
    return run_boolean("api_subtract", bool_kind::subtract, {tool}, blank, false);
}
outcome api_intersect(BODY* tool, BODY* blank) {
    return run_boolean("api_intersect", bool_kind::intersect, {tool}, blank, false);
}
outcome api_subtract_many(const std::vector<BODY*>& tools, BODY* blank) {
    return run_boolean("api_subtract_many", bool_kind::subtract, tools, blank, true);
}
outcome api_unite_many(const std::vector<BODY*>& tools, BODY* blank) {
    return run_boolean("api_unite_many", bool_kind::unite, tools, blank, true);
}
