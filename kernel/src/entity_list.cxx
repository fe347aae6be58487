// Entity lists and what every entity answers.
#include <algorithm>

#include "entity_impl.hxx"

// Answers type and ownership questions about entities, implements ENTITY_LIST and maps error codes
// to messages. An ENTITY_LIST keeps dead entries in items_ but hides them: indices, counts,
// lookups and iteration count only live entities. An index can therefore shift when an earlier
// entity dies. next walks a cursor, and remove keeps that cursor pointing at the same following
// element.
entity_kind entity_type(const ENTITY* e) { return e->kind; }
bool is_alive(const ENTITY* e) { return e && e->alive; }
bool is_BODY(const ENTITY* e) { return e && e->kind == entity_kind::body; }
bool is_FACE(const ENTITY* e) { return e && e->kind == entity_kind::face; }
bool is_EDGE(const ENTITY* e) { return e && e->kind == entity_kind::edge; }

BODY* owner_body(const ENTITY* e) {
    if (!e) return nullptr;
    switch (e->kind) {
    case entity_kind::body: return const_cast<BODY*>(static_cast<const BODY*>(e));
    case entity_kind::face: return static_cast<const FACE*>(e)->body;
    case entity_kind::edge: return static_cast<const EDGE*>(e)->body;
    default: return nullptr;
    }
}

int ENTITY_LIST::add(ENTITY* e) {
    if (!e) return -1;
    int live = 0;
    for (ENTITY* it : items_) {
        // Adding an entity already present returns its live index without a second entry. Example:
        // for A alive, B dead and C alive, add(C) returns 1.
        if (it == e) return it->alive ? live : -1;
        if (it->alive) ++live;
    }
    items_.push_back(e);
    // A dead entity is still appended, and -1 is returned.
    return e->alive ? live : -1;
}

void ENTITY_LIST::add(const ENTITY_LIST& other) {
    // Only live entries of the other list are copied.
    for (ENTITY* e : other.items_)
        if (e->alive) add(e);
}

void ENTITY_LIST::remove(ENTITY* e) {
    auto it = std::find(items_.begin(), items_.end(), e);
    if (it == items_.end()) return;
    size_t idx = static_cast<size_t>(it - items_.begin());
    items_.erase(it);
    // The cursor steps back when an element before it is erased, so next continues at the same
    // element.
    if (cursor_ > idx) --cursor_;
}

void ENTITY_LIST::clear() {
    items_.clear();
    cursor_ = 0;
}

int ENTITY_LIST::lookup(const ENTITY* e) const {
    int live = 0;
    for (ENTITY* it : items_) {
        if (!it->alive) continue;
        if (it == e) return live;
        ++live;
    }
    return -1;
}

int ENTITY_LIST::count() const {
    int n = 0;
    for (ENTITY* it : items_)
        if (it->alive) ++n;
    return n;
}

ENTITY* ENTITY_LIST::operator[](int i) const {
    if (i < 0) return nullptr;
    for (ENTITY* it : items_) {
        if (!it->alive) continue;
        // Counts down over live entries only: operator[](1) on A, dead B, C returns C.
        if (i-- == 0) return it;
    }
    return nullptr;
}

ENTITY* ENTITY_LIST::next() const {
    while (cursor_ < items_.size()) {
        // cursor_ advances inside a const method, so it is mutable; dead entries are passed over.
        ENTITY* e = items_[cursor_++];
        if (e->alive) return e;
    }
    return nullptr;
}

const char* find_err_mess(int err) {
    switch (err) {
    case KERR_NONE: return "";
    case KERR_NULL_ENTITY: return "null or dead entity";
    case KERR_BAD_ARGUMENT: return "invalid argument";
    case KERR_WRONG_TYPE: return "entity of the wrong type";
    case KERR_BOOLEAN: return "Boolean operation failed";
    case KERR_BLEND: return "round or chamfer failed";
    case KERR_SWEEP: return "sweep failed";
    case KERR_GEOMETRY: return "geometry could not be made";
    case KERR_FILE: return "file could not be read or written";
    case KERR_NO_TRANSACTION: return "no open transaction";
    case KERR_INTERNAL: return "kernel failure";
    case KERR_TAPER: return "taper failed";
    default: return "unknown error";
    }
}

void check_outcome(const outcome& o) {
    // Turns a failed outcome into a kernel_exception that carries it.
    if (!o.ok()) throw kernel_exception(o);
}
