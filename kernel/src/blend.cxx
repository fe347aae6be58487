// Rounds and chamfers of body edges.
#include <algorithm>
#include <map>
#include <sstream>
#include <type_traits>

#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepTools_History.hxx>
#include <ChFiDS_ErrorStatus.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>

#include "op_support.hxx"

namespace {

// Edges of a list grouped by body, in list order.
std::vector<std::pair<BODY*, std::vector<EDGE*>>> edges_by_body(const ENTITY_LIST& edges) {
    // Groups keep the order in which each body first appears, e.g. e1(A), e2(B), e3(A) gives [(A,
    // [e1, e3]), (B, [e2])]. Every entry is checked here, so a bad edge fails before any caller
    // changes anything.
    std::vector<std::pair<BODY*, std::vector<EDGE*>>> groups;
    if (edges.count() == 0) op_fail(KERR_BAD_ARGUMENT, "no edges given");
    // Resets the list's cursor; next() returns null after the last entry.
    edges.init();
    for (ENTITY* e = edges.next(); e; e = edges.next()) {
        EDGE* ed = need_kind<EDGE>(e, entity_kind::edge, "edge");
        if (!ed->body || !ed->body->alive) op_fail(KERR_WRONG_TYPE, "edge belongs to no body");
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == ed->body; });
        if (it == groups.end()) {
            groups.push_back({ed->body, {}});
            it = groups.end() - 1;
        }
        it->second.push_back(ed);
    }
    return groups;
}

// Each edge of each solid must bound two or more faces, unless it is degenerated or a seam of its
// one face; a shape with no solids passes.
bool solids_closed(const TopoDS_Shape& s) {
    for (TopExp_Explorer ex(s, TopAbs_SOLID); ex.More(); ex.Next()) {
        TopTools_IndexedDataMapOfShapeListOfShape edge_faces;
        TopExp::MapShapesAndAncestors(ex.Current(), TopAbs_EDGE, TopAbs_FACE, edge_faces);
        for (int i = 1; i <= edge_faces.Extent(); ++i) {
            const TopoDS_Edge& e = TopoDS::Edge(edge_faces.FindKey(i));
            const TopTools_ListOfShape& fl = edge_faces(i);
            if (fl.Extent() >= 2 || BRep_Tool::Degenerated(e)) continue;
            // A seam edge closes a periodic face on itself, so one adjacent face is enough for it.
            if (fl.Extent() == 1 && BRep_Tool::IsClosed(e, TopoDS::Face(fl.First()))) continue;
            return false;
        }
    }
    return true;
}

// Shared by rounds and chamfers: build, refuse failure or an open result, then carry handles and
// colours over through the maker's history.
template <class Algo>
void apply_blend(BODY* body, Algo& mk, const char* what) {
    mk.Build();
    if (!mk.IsDone() || mk.Shape().IsNull()) {
        std::ostringstream os;
        os << what << " could not be made";
        // Only the fillet maker reports faulty contours, so the branch is chosen at compile time.
        if constexpr (std::is_same_v<Algo, BRepFilletAPI_MakeFillet>) {
            if (mk.NbFaultyContours() > 0) os << " (" << mk.NbFaultyContours() << " failed contour(s))";
        }
        op_fail(KERR_BLEND, os.str());
    }
    // The blend algorithms can report success on a broken shape; such a
    // result is refused rather than handed on.
    // The blend algorithms can report success on a broken shape; a result
    // whose solids are no longer closed is refused rather than handed on.
    if (!solids_closed(mk.Shape())) op_fail(KERR_BLEND, std::string(what) + " left the solid open");
    TopTools_ListOfShape args;
    args.Append(body->shape);
    // The history maps the body's old shape through what the maker generated and modified, so
    // body_replace_shape can move handles and colours to the new faces.
    Handle(BRepTools_History) hist = new BRepTools_History(args, mk);
    // false: faces of the result are not merged.
    body_replace_shape(body, mk.Shape(), hist, false);
}

}  // namespace

// Only records the radius on each edge; the shape does not change until api_fix_blends runs on
// those edges.
outcome api_set_const_rounds(const ENTITY_LIST& edges, double radius) {
    return run_op("api_set_const_rounds", [&] {
        need_positive(radius, "radius");
        for (auto& g : edges_by_body(edges))
            for (EDGE* e : g.second) {
                // Each edge is touched in the journal before its field changes, like every other
                // change in this file.
                journal_touch(e);
                e->pending_round = radius;
            }
    });
}

// One fillet maker per body, built from the radii set earlier; edges with no radius are skipped,
// and a body where none of its given edges has one fails.
outcome api_fix_blends(const ENTITY_LIST& edges) {
    return run_op("api_fix_blends", [&] {
        for (auto& g : edges_by_body(edges)) {
            BODY* b = g.first;
            BRepFilletAPI_MakeFillet mk(b->shape);
            int n = 0;
            for (EDGE* e : g.second) {
                if (e->pending_round <= 0) continue;
                mk.Add(e->pending_round, e->edge);
                ++n;
            }
            if (n == 0) op_fail(KERR_BLEND, "no round was set on the edges");
            // Pending radii are cleared for every given edge of the body, those without one
            // included, before the round is built.
            for (EDGE* e : g.second) {
                journal_touch(e);
                e->pending_round = 0;
            }
            apply_blend(b, mk, "the round");
        }
    });
}

outcome api_chamfer_edges(const ENTITY_LIST& edges, double d1, double d2, FACE* d1_face) {
    return run_op("api_chamfer_edges", [&] {
        need_positive(d1, "first distance");
        need_size(d2, "second distance");
        // A second distance of zero or less asks for an equal-distance chamfer, e.g. d1 = 2, d2 =
        // 0 gives 2 on both sides; d1_face matters only when the distances differ.
        const bool equal = d2 <= 0;
        if (d1_face) need_kind<FACE>(d1_face, entity_kind::face, "distance face");
        for (auto& g : edges_by_body(edges)) {
            BODY* b = g.first;
            BRepFilletAPI_MakeChamfer mk(b->shape);
            TopTools_IndexedDataMapOfShapeListOfShape edge_faces;
            // The edge-to-face map is needed only to pick the face that the first distance is
            // measured on.
            if (!equal) TopExp::MapShapesAndAncestors(b->shape, TopAbs_EDGE, TopAbs_FACE, edge_faces);
            for (EDGE* e : g.second) {
                if (equal) {
                    mk.Add(d1, e->edge);
                    continue;
                }
                const TopTools_ListOfShape* faces = edge_faces.Seek(e->edge);
                if (!faces || faces->IsEmpty()) op_fail(KERR_BLEND, "edge has no adjacent face");
                // Without d1_face the first adjacent face in the map's list takes the first
                // distance.
                TopoDS_Face f = TopoDS::Face(faces->First());
                if (d1_face) {
                    bool adjacent = false;
                    for (const TopoDS_Shape& s : *faces)
                        if (s.IsSame(d1_face->face)) {
                            f = TopoDS::Face(s);
                            adjacent = true;
                        }
                    // d1_face must be next to every given edge, not just some of them.
                    if (!adjacent) op_fail(KERR_BAD_ARGUMENT, "the distance face is not next to the edge");
                }
                mk.Add(d1, d2, e->edge, f);
            }
            apply_blend(b, mk, "the chamfer");
        }
    });
}
