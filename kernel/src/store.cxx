// Entity stores and kernel scopes: who owns the entities handed out.
#include <atomic>

#include "entity_impl.hxx"
#include "journal.hxx"

namespace {
// Counts entities constructed and not yet destroyed across all stores; api_live_entity_memory
// returns this count.
std::atomic<size_t> g_live_entities{0};
std::shared_ptr<entity_store> g_default_store;
// The innermost kernel_scope's store receives new entities; without a scope they go to the default
// store.
std::vector<std::shared_ptr<entity_store>> g_scope_stack;
}  // namespace

ENTITY::ENTITY(entity_kind k) : kind(k) { ++g_live_entities; }
ENTITY::~ENTITY() { --g_live_entities; }

// shape and face_colours are initialised from members of geom_, so geom_ must be declared ahead of
// them.
BODY::BODY()
    : ENTITY(entity_kind::body), geom_(new body_geometry), shape(geom_->shape),
      face_colours(geom_->face_colours) {}
BODY::~BODY() = default;
FACE::FACE() : ENTITY(entity_kind::face), geom_(new face_geometry), face(geom_->face) {}
FACE::~FACE() = default;
EDGE::EDGE() : ENTITY(entity_kind::edge), geom_(new edge_geometry), edge(geom_->edge) {}
EDGE::~EDGE() = default;

entity_store::entity_store() = default;
// The journal drops its record of this store before any of the store's entities are destroyed.
entity_store::~entity_store() {
    journal_forget_store(this);
    // Bodies first drop their handle lists so no destructor looks at freed memory.
    entities.clear();
    parts.clear();
}

std::shared_ptr<entity_store> current_store() {
    if (!g_scope_stack.empty()) return g_scope_stack.back();
    // The default store is created lazily on first use, and again after api_reset_default_store.
    if (!g_default_store) g_default_store = std::make_shared<entity_store>();
    return g_default_store;
}

ENTITY* store_adopt_into(entity_store* store, std::unique_ptr<ENTITY> e) {
    ENTITY* raw = e.get();
    raw->store = store;
    store->entities.push_back(std::move(e));
    journal_created(raw);
    return raw;
}

ENTITY* store_adopt(std::unique_ptr<ENTITY> e) {
    return store_adopt_into(current_store().get(), std::move(e));
}

kernel_scope::kernel_scope() { g_scope_stack.push_back(std::make_shared<entity_store>()); }
// Scopes must nest: each one pops the newest store, not necessarily the one it pushed.
kernel_scope::~kernel_scope() {
    if (!g_scope_stack.empty()) g_scope_stack.pop_back();
}

// Dropping the default frees its entities once no other shared pointer holds the store.
void api_reset_default_store() { g_default_store.reset(); }

size_t api_live_entity_memory() { return g_live_entities.load(); }
