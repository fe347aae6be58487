// Bodies, their face and edge handles, and how handles and face colours
// follow a body through a change of shape.
#include <algorithm>
#include <map>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepGProp.hxx>
#include <BRepTools_History.hxx>
#include <GProp_GProps.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "journal.hxx"
#include "op_support.hxx"
#include "prism_profile.hxx"

// Null is empty; a non-compound is never empty; a compound is empty when all its children are,
// e.g. a compound of empty compounds.
bool shape_is_empty(const TopoDS_Shape& s) {
    if (s.IsNull()) return true;
    if (s.ShapeType() != TopAbs_COMPOUND) return false;
    for (TopoDS_Iterator it(s); it.More(); it.Next())
        if (!shape_is_empty(it.Value())) return false;
    return true;
}

// Returns the shape under a body, face or edge handle; other kinds fail with KERR_WRONG_TYPE.
TopoDS_Shape entity_shape(ENTITY* e, const char* what) {
    if (!e || !e->alive) op_fail(KERR_NULL_ENTITY, std::string(what) + " is null or dead");
    switch (e->kind) {
    case entity_kind::body: return static_cast<BODY*>(e)->shape;
    case entity_kind::face: return static_cast<FACE*>(e)->face;
    case entity_kind::edge: return static_cast<EDGE*>(e)->edge;
    default: op_fail(KERR_WRONG_TYPE, std::string(what) + " is of the wrong type");
    }
}

namespace {

// A compound holding exactly one solid is kept as that solid.
TopoDS_Shape normalise(const TopoDS_Shape& s) {
    // Empty children are ignored. compound{compound{solid}} becomes the solid and compound{solid,
    // empty compound} too, while compound{face} or two solids stay as they are; an all-empty
    // compound becomes a null shape.
    if (s.IsNull() || s.ShapeType() != TopAbs_COMPOUND) return s;
    TopoDS_Shape only;
    int n = 0;
    for (TopoDS_Iterator it(s); it.More(); it.Next()) {
        if (shape_is_empty(it.Value())) continue;
        only = it.Value();
        ++n;
    }
    if (n == 0) return TopoDS_Shape();
    if (n == 1 && (only.ShapeType() == TopAbs_SOLID || only.ShapeType() == TopAbs_COMPOUND))
        return normalise(only);
    return s;
}

// Area for a face, length otherwise; here it is only called on faces and edges, to weigh pieces
// against each other.
double measure(const TopoDS_Shape& s) {
    GProp_GProps p;
    if (s.ShapeType() == TopAbs_FACE) {
        BRepGProp::SurfaceProperties(s, p);
    } else {
        BRepGProp::LinearProperties(s, p);
    }
    return p.Mass();
}

// Maps old faces and edges to the final shape through one or two stages.
class image_mapper {
public:
    image_mapper(const TopoDS_Shape& mid, const Handle(BRepTools_History)& h1, const TopoDS_Shape& fin,
                 const Handle(BRepTools_History)& h2)
        : h1_(h1), h2_(h2), two_(!h2.IsNull()) {
        add_maps(mid, mid_);
        if (two_) add_maps(fin, fin_);
    }

    // Pieces of the final shape that s became (itself when still present).
    std::vector<TopoDS_Shape> images(const TopoDS_Shape& s) const {
        // Through the second stage each first-stage piece can split further, and pieces reached
        // twice are kept once (IsSame).
        std::vector<TopoDS_Shape> stage1 = step(s, h1_, mid_);
        if (!two_) return stage1;
        std::vector<TopoDS_Shape> out;
        for (const TopoDS_Shape& m : stage1)
            for (const TopoDS_Shape& f : step(m, h2_, fin_))
                if (std::none_of(out.begin(), out.end(), [&](const TopoDS_Shape& o) { return o.IsSame(f); }))
                    out.push_back(f);
        return out;
    }

private:
    static void add_maps(const TopoDS_Shape& s, TopTools_IndexedMapOfShape& m) {
        if (s.IsNull()) return;
        TopExp::MapShapes(s, TopAbs_FACE, m);
        TopExp::MapShapes(s, TopAbs_EDGE, m);
    }
    static std::vector<TopoDS_Shape> step(const TopoDS_Shape& s, const Handle(BRepTools_History)& h,
                                          const TopTools_IndexedMapOfShape& present) {
        std::vector<TopoDS_Shape> out;
        // A shape still present maps to itself, returned as the map's own stored copy.
        if (present.Contains(s)) {
            out.push_back(present.FindKey(present.FindIndex(s)));
            return out;
        }
        // Without a history, or for a type it cannot track, there is no image, and the caller
        // treats the shape as gone.
        if (h.IsNull() || !BRepTools_History::IsSupportedType(s)) return out;
        const TopTools_ListOfShape& mods = h->Modified(s);
        for (TopTools_ListIteratorOfListOfShape it(mods); it.More(); it.Next()) {
            const TopoDS_Shape& m = it.Value();
            // A piece counts only if it has the old shape's type and survives in this stage's
            // shape.
            if (m.ShapeType() != s.ShapeType() || !present.Contains(m)) continue;
            TopoDS_Shape key = present.FindKey(present.FindIndex(m));
            if (std::none_of(out.begin(), out.end(), [&](const TopoDS_Shape& o) { return o.IsSame(key); }))
                out.push_back(key);
        }
        return out;
    }

    Handle(BRepTools_History) h1_, h2_;
    bool two_;
    TopTools_IndexedMapOfShape mid_, fin_;
};

const TopoDS_Shape& sub_shape(ENTITY* sub) {
    if (sub->kind == entity_kind::face) return static_cast<FACE*>(sub)->face;
    return static_cast<EDGE*>(sub)->edge;
}

void set_sub_shape(ENTITY* sub, const TopoDS_Shape& s) {
    if (sub->kind == entity_kind::face) {
        static_cast<FACE*>(sub)->face = TopoDS::Face(s);
    } else {
        static_cast<EDGE*>(sub)->edge = TopoDS::Edge(s);
    }
}

struct colour_vote {
    // Weight -1 lets the first measured piece win, even one of zero size.
    double weight = -1;
    bool coloured = false;
    rgb_color colour;
};

}  // namespace

BODY* make_body(const TopoDS_Shape& shape) {
    BODY* b = kernel_new<BODY>();
    // A body never holds a compound of one solid or an all-empty compound.
    b->shape = normalise(shape);
    return b;
}

template <class H, class S>
static H* find_or_make_handle(BODY* body, const S& s, entity_kind k, bool search = true) {
    if (search)
        for (ENTITY* sub : body->subs)
            if (sub->alive && sub->kind == k && sub_shape(sub).IsSame(s)) return static_cast<H*>(sub);
    auto h = std::make_unique<H>();
    H* raw = h.get();
    raw->body = body;
    set_sub_shape(raw, s);
    raw->store = body->store;
    body->store->entities.push_back(std::move(h));
    // Handles are not model changes: a rollback keeps them where their face or
    // edge still exists. Only handles of a body made in the transaction die with it.
    body->subs.push_back(raw);
    return raw;
}

FACE* face_handle(BODY* body, const TopoDS_Face& f) {
    return find_or_make_handle<FACE>(body, f, entity_kind::face);
}
EDGE* edge_handle(BODY* body, const TopoDS_Edge& e) {
    return find_or_make_handle<EDGE>(body, e, entity_kind::edge);
}

// Moves the body and the donors' handles and face colours onto the new shape: the operation's
// history takes them to mid, then the optional merge history takes them to fin.
void body_replace_shape(BODY* body, const TopoDS_Shape& result, const Handle(BRepTools_History)& history,
                        bool unify, const std::vector<BODY*>& donors) {
    journal_touch(body);
    for (BODY* d : donors) journal_touch(d);

    TopoDS_Shape mid = normalise(result);
    TopoDS_Shape fin = mid;
    Handle(BRepTools_History) h2;
    // Merging faces that share a surface runs only when asked and when the result has something in
    // it.
    if (unify && !shape_is_empty(mid)) {
        try {
            // The merge works on a copy: when it fails half-way it has already
            // changed edges of the shape it was given (their curves on the
            // faces no longer close), and the Boolean's result must stay whole.
            BRepBuilderAPI_Copy copy(mid, Standard_False, Standard_False);
            TopTools_ListOfShape copied;
            copied.Append(mid);
            Handle(BRepTools_History) to_copy = new BRepTools_History(copied, copy);
            // Edges and faces are both unified; B-spline curves are not concatenated.
            ShapeUpgrade_UnifySameDomain u(copy.Shape(), true, true, false);
            u.AllowInternalEdges(false);
            u.Build();
            if (!u.Shape().IsNull() && !u.History().IsNull()) {
                fin = normalise(u.Shape());
                // The copy's history followed by the merge history maps mid directly to fin, as
                // image_mapper expects.
                to_copy->Merge(u.History());
                h2 = to_copy;
            }
        } catch (const Standard_Failure&) {
            fin = mid;
            h2.Nullify();
        }
    }
    image_mapper mapper(mid, history, fin, h2);

    // Face and edge handles of the body and of the donors.
    std::vector<ENTITY*> subs;
    // The donors' handles are carried over together with the body's own and end up on this body.
    std::vector<ENTITY*> all = body->subs;
    for (BODY* d : donors) all.insert(all.end(), d->subs.begin(), d->subs.end());
    for (ENTITY* sub : all) {
        if (!sub->alive) continue;
        std::vector<TopoDS_Shape> imgs = mapper.images(sub_shape(sub));
        // A handle whose face or edge left no piece is killed.
        if (imgs.empty()) {
            sub->alive = false;
            continue;
        }
        // A handle split into pieces follows the largest, e.g. areas 3 and 5 give the 5; within
        // 1e-12 the earlier one stays.
        size_t best = 0;
        if (imgs.size() > 1) {
            double best_m = -1;
            for (size_t i = 0; i < imgs.size(); ++i) {
                double m = measure(imgs[i]);
                if (m > best_m + 1e-12) {
                    best_m = m;
                    best = i;
                }
            }
        }
        set_sub_shape(sub, imgs[best]);
        // Donor handles now point at this body.
        if (sub->kind == entity_kind::face) static_cast<FACE*>(sub)->body = body;
        else static_cast<EDGE*>(sub)->body = body;
        subs.push_back(sub);
    }
    body->subs = std::move(subs);
    // The donors give up their handles and colours so nothing is listed on two bodies.
    for (BODY* d : donors) d->subs.clear();

    // Face colours: every piece of a coloured face keeps its colour; where
    // pieces merge, the larger old piece decides (an uncoloured one too).
    std::vector<face_colour> coloured = body->face_colours;
    for (BODY* d : donors) {
        coloured.insert(coloured.end(), d->face_colours.begin(), d->face_colours.end());
        d->face_colours.clear();
    }
    std::vector<face_colour> out;
    if (!coloured.empty() && !shape_is_empty(fin)) {
        TopTools_IndexedMapOfShape fin_faces;
        TopExp::MapShapes(fin, TopAbs_FACE, fin_faces);
        std::map<int, colour_vote> votes;
        // Each final face an old face becomes takes that old face's size as its vote, and the
        // larger vote sets colour or no colour. only_existing limits a vote to final faces that a
        // coloured face already reached; the size is measured once, on the first face it is needed
        // for.
        auto vote = [&](const TopoDS_Shape& old, bool has, const rgb_color& c, bool only_existing) {
            std::vector<TopoDS_Shape> imgs = mapper.images(old);
            double w = -1;
            for (const TopoDS_Shape& img : imgs) {
                int idx = fin_faces.FindIndex(img);
                if (idx == 0) continue;
                auto it = votes.find(idx);
                if (only_existing && it == votes.end()) continue;
                if (w < 0) w = measure(old);
                colour_vote& v = votes[idx];
                if (w > v.weight) {
                    v.weight = w;
                    v.coloured = has;
                    v.colour = c;
                }
            }
        };
        // Coloured faces vote first, so each of their pieces gets an entry.
        for (const face_colour& fc : coloured) vote(fc.face, true, fc.colour, false);
        // Uncoloured old faces compete only where they end up in a coloured face.
        TopTools_IndexedMapOfShape old_faces;
        auto collect = [&](const TopoDS_Shape& s) {
            if (!s.IsNull()) TopExp::MapShapes(s, TopAbs_FACE, old_faces);
        };
        collect(body->shape);
        for (BODY* d : donors) collect(d->shape);
        // Example: a red face of area 4 merging with an uncoloured one of area 10 leaves the
        // merged face uncoloured; with the areas swapped it stays red.
        for (int i = 1; i <= old_faces.Extent(); ++i) {
            const TopoDS_Shape& f = old_faces(i);
            bool is_coloured = std::any_of(coloured.begin(), coloured.end(),
                                           [&](const face_colour& fc) { return fc.face.IsSame(f); });
            if (is_coloured) continue;
            std::vector<TopoDS_Shape> imgs = mapper.images(f);
            // A face kept as it is cannot merge with anything.
            if (imgs.size() == 1 && imgs[0].IsSame(f)) continue;
            vote(f, false, rgb_color(), true);
        }
        // Only entries won by a coloured face give a colour; the rest stay uncoloured.
        for (auto& kv : votes)
            if (kv.second.coloured) out.push_back({TopoDS::Face(fin_faces(kv.first)), kv.second.colour});
    }
    body->face_colours = std::move(out);
    // The shape is set last because the colour votes above still read the body's old shape.
    body->shape = fin;
    geometry_of(body).profile.reset();  // a changed shape is no longer the prism it was
}

// Gives one handle per given shape, in order: an existing live handle when there is one, else a
// new one. A shape given twice gets the same handle.
void handles_for(BODY* body, const std::vector<TopoDS_Shape>& shapes, std::vector<ENTITY*>& out) {
    NCollection_DataMap<TopoDS_Shape, ENTITY*, TopTools_ShapeMapHasher> known;
    for (ENTITY* sub : body->subs)
        if (sub->alive && !known.IsBound(sub_shape(sub))) known.Bind(sub_shape(sub), sub);
    for (const TopoDS_Shape& s : shapes) {
        ENTITY* const* found = known.Seek(s);
        if (found) {
            out.push_back(*found);
            continue;
        }
        ENTITY* h = s.ShapeType() == TopAbs_FACE
                        ? static_cast<ENTITY*>(find_or_make_handle<FACE>(body, TopoDS::Face(s), entity_kind::face, false))
                        : static_cast<ENTITY*>(find_or_make_handle<EDGE>(body, TopoDS::Edge(s), entity_kind::edge, false));
        known.Bind(s, h);
        out.push_back(h);
    }
}
