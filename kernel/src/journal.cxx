// The transaction journal: one snapshot per touched entity and transaction,
// holding shape handles (immutable), colours, handles and liveness.
#include <algorithm>

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "journal.hxx"
#include "prism_profile.hxx"

namespace {

// Per-face or per-edge state saved with its body: shape, liveness, pending round and colour.
struct sub_state {
    ENTITY* e;
    TopoDS_Shape shape;
    bool alive;
    double pending_round;
    bool has_colour;
    rgb_color colour;
};

// State of one entity at its first touch in a transaction. prev_txn restores journal_txn, so an
// enclosing transaction still knows whether it holds a snapshot.
struct snapshot {
    ENTITY* e = nullptr;
    unsigned prev_txn = 0;
    bool alive = true;
    bool has_colour = false;
    rgb_color colour;
    TopoDS_Shape shape;  // body shape or free edge
    double pending_round = 0;
    std::vector<face_colour> face_colours;
    std::shared_ptr<const prism_profile> profile;
    std::vector<ENTITY*> subs;
    std::vector<sub_state> sub_states;
};

// The snapshots are in touch order; created lists the entities made inside the transaction, which
// are not snapshotted.
struct transaction {
    unsigned id = 0;
    std::vector<snapshot> snaps;
    std::vector<ENTITY*> created;
};

// Stack of open transactions; back() is the innermost one.
std::vector<transaction> g_txns;
// Ids start at 1, because a journal_txn of 0 means no open transaction has a snapshot of the
// entity.
unsigned g_next_txn = 1;

// A face or edge with a body is redirected to that body, so one body snapshot covers all its
// sub-entities; free faces and edges are journaled on their own.
ENTITY* journal_target(ENTITY* e) {
    // Faces and edges of a body are journaled with their body.
    if (e->kind == entity_kind::face) {
        auto* f = static_cast<FACE*>(e);
        if (f->body) return f->body;
    } else if (e->kind == entity_kind::edge) {
        auto* ed = static_cast<EDGE*>(e);
        if (ed->body) return ed->body;
    }
    return e;
}

// Copies every field that restore writes back. Setting journal_txn makes later touches in the same
// transaction skip the entity.
void take_snapshot(ENTITY* e, transaction& t) {
    snapshot s;
    s.e = e;
    s.prev_txn = e->journal_txn;
    s.alive = e->alive;
    s.has_colour = e->has_colour;
    s.colour = e->colour;
    if (e->kind == entity_kind::body) {
        auto* b = static_cast<BODY*>(e);
        s.shape = b->shape;
        s.face_colours = b->face_colours;
        s.profile = geometry_of(b).profile;
        s.subs = b->subs;
        s.sub_states.reserve(b->subs.size());
        for (ENTITY* sub : b->subs) {
            sub_state st{sub, {}, sub->alive, 0, sub->has_colour, sub->colour};
            if (sub->kind == entity_kind::face) {
                st.shape = static_cast<FACE*>(sub)->face;
            } else if (sub->kind == entity_kind::edge) {
                st.shape = static_cast<EDGE*>(sub)->edge;
                st.pending_round = static_cast<EDGE*>(sub)->pending_round;
            }
            s.sub_states.push_back(std::move(st));
        }
    } else if (e->kind == entity_kind::edge) {
        auto* ed = static_cast<EDGE*>(e);
        s.shape = ed->edge;
        s.pending_round = ed->pending_round;
    } else if (e->kind == entity_kind::face) {
        s.shape = static_cast<FACE*>(e)->face;
    }
    e->journal_txn = t.id;
    t.snaps.push_back(std::move(s));
}

// Only marks the sub-entities dead; the list stays, so a restore can revive them.
void kill_subs(BODY* b) {
    for (ENTITY* sub : b->subs) sub->alive = false;
}

bool shape_contains(const TopoDS_Shape& whole, const TopoDS_Shape& part) {
    if (whole.IsNull() || part.IsNull()) return false;
    for (TopExp_Explorer ex(whole, part.ShapeType()); ex.More(); ex.Next())
        if (ex.Current().IsSame(part)) return true;
    return false;
}

// Writes a snapshot back. For a body, sub-entities made after the snapshot are kept only where
// they still fit the restored shape.
void restore(const snapshot& s) {
    ENTITY* e = s.e;
    e->alive = s.alive;
    e->has_colour = s.has_colour;
    e->colour = s.colour;
    e->journal_txn = s.prev_txn;
    if (e->kind == entity_kind::body) {
        auto* b = static_cast<BODY*>(e);
        // Handles made after the snapshot stay valid only where their face or
        // edge also exists in the restored shape.
        std::vector<ENTITY*> later;
        for (ENTITY* sub : b->subs)
            if (std::find(s.subs.begin(), s.subs.end(), sub) == s.subs.end()) later.push_back(sub);
        b->shape = s.shape;
        b->face_colours = s.face_colours;
        geometry_of(b).profile = s.profile;
        b->subs = s.subs;
        for (const sub_state& st : s.sub_states) {
            st.e->alive = st.alive;
            st.e->has_colour = st.has_colour;
            st.e->colour = st.colour;
            if (st.e->kind == entity_kind::face) {
                static_cast<FACE*>(st.e)->face = TopoDS::Face(st.shape);
            } else if (st.e->kind == entity_kind::edge) {
                static_cast<EDGE*>(st.e)->edge = TopoDS::Edge(st.shape);
                static_cast<EDGE*>(st.e)->pending_round = st.pending_round;
            }
        }
        // For example, a face handle made after a fillet survives the rollback if its face is
        // still in the restored shape; a face that the fillet created is marked dead.
        for (ENTITY* sub : later) {
            const TopoDS_Shape& sh = sub->kind == entity_kind::face
                                         ? static_cast<const TopoDS_Shape&>(static_cast<FACE*>(sub)->face)
                                         : static_cast<const TopoDS_Shape&>(static_cast<EDGE*>(sub)->edge);
            if (b->alive && sub->alive && shape_contains(b->shape, sh)) {
                b->subs.push_back(sub);
            } else {
                sub->alive = false;
            }
        }
    } else if (e->kind == entity_kind::edge) {
        auto* ed = static_cast<EDGE*>(e);
        ed->edge = TopoDS::Edge(s.shape);
        ed->pending_round = s.pending_round;
    } else if (e->kind == entity_kind::face) {
        static_cast<FACE*>(e)->face = TopoDS::Face(s.shape);
    }
}

// Snapshots are undone in reverse touch order, and created entities are killed afterwards. That
// order matters: an entity created and then touched has a snapshot saying alive, and the kill must
// come last.
void rollback(transaction& t) {
    for (auto it = t.snaps.rbegin(); it != t.snaps.rend(); ++it) restore(*it);
    for (auto it = t.created.rbegin(); it != t.created.rend(); ++it) {
        ENTITY* e = *it;
        e->alive = false;
        if (e->kind == entity_kind::body) kill_subs(static_cast<BODY*>(e));
    }
}

// At the outermost level the snapshots are discarded and the marks cleared. When nested, each
// snapshot moves to the parent unless the parent already holds an older one. For example, if txn 1
// touches A and nested txn 2 touches A again, A's snapshot in 2 has prev_txn 1 and is dropped,
// keeping the state from before txn 1.
void commit(transaction& t) {
    if (g_txns.empty()) {
        for (snapshot& s : t.snaps) s.e->journal_txn = 0;
        return;
    }
    transaction& parent = g_txns.back();
    for (snapshot& s : t.snaps) {
        s.e->journal_txn = parent.id;
        if (s.prev_txn != parent.id) parent.snaps.push_back(std::move(s));
    }
    parent.created.insert(parent.created.end(), t.created.begin(), t.created.end());
}

}  // namespace

bool journal_active() { return !g_txns.empty(); }

// Must be called before an entity changes; a second touch in the same innermost transaction does
// nothing.
void journal_touch(ENTITY* e) {
    if (!e || g_txns.empty()) return;
    e = journal_target(e);
    transaction& t = g_txns.back();
    if (e->journal_txn == t.id) return;
    take_snapshot(e, t);
}

void journal_created(ENTITY* e) {
    if (!e || g_txns.empty()) return;
    g_txns.back().created.push_back(e);
}

// Going through journal_touch first lets a rollback revive the entity and its sub-entities.
void journal_kill(ENTITY* e) {
    if (!e) return;
    journal_touch(e);
    e->alive = false;
    if (e->kind == entity_kind::body) kill_subs(static_cast<BODY*>(e));
}

// Removes every record of the store's entities, so a later rollback never writes to them.
void journal_forget_store(entity_store* store) {
    auto gone = [store](ENTITY* e) { return e->store == store; };
    for (transaction& t : g_txns) {
        t.snaps.erase(std::remove_if(t.snaps.begin(), t.snaps.end(),
                                     [&](const snapshot& s) { return gone(s.e); }),
                      t.snaps.end());
        t.created.erase(std::remove_if(t.created.begin(), t.created.end(), gone), t.created.end());
    }
}

// The counter skips 0 on wrap-around, since 0 means no snapshot is held.
void api_bb_begin(bool /*linear*/) {
    transaction t;
    t.id = g_next_txn++;
    if (g_next_txn == 0) g_next_txn = 1;
    g_txns.push_back(std::move(t));
}

void api_bb_end(outcome& result, bool /*linear*/, bool /*delete_stacked*/) {
    if (g_txns.empty()) {
        // With no open transaction, a successful result becomes KERR_NO_TRANSACTION, while a
        // failure keeps its own error.
        if (result.ok()) result = outcome(KERR_NO_TRANSACTION, find_err_mess(KERR_NO_TRANSACTION));
        return;
    }
    transaction t = std::move(g_txns.back());
    // The transaction is popped before commit, so g_txns.back() inside commit is the parent.
    g_txns.pop_back();
    if (result.ok()) {
        commit(t);
    } else {
        rollback(t);
    }
}

int api_bb_depth() { return static_cast<int>(g_txns.size()); }
