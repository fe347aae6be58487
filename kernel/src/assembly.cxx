// Parts, the active part, and assembly models with their references.
#include "kernel/assembly.hxx"

#include <algorithm>
#include <unordered_map>

#include "entity_impl.hxx"

namespace {

// The active part lives in an entity store; once that store is gone the
// holder answers null instead of a dangling pointer.
struct active_part_slot {
    // The part pointer is raw, so the slot also keeps a weak reference to the store it was set
    // under; GetActivePart uses it to tell whether that store still exists.
    PART* part = nullptr;
    std::weak_ptr<entity_store> store;
};
// A function-local static: one slot for the whole process, built on first use.
active_part_slot& active_slot() {
    static active_part_slot slot;
    return slot;
}

// Which assembly owns a model, so that a model can never be owned twice (a
// double free) and an assembly never ends up inside itself.
std::unordered_map<const asm_model*, const asm_model*>& owners() {
    // Keys are owned models and values their owning assembly; a model removes its own key when
    // destroyed.
    static std::unordered_map<const asm_model*, const asm_model*> map;
    return map;
}

// Depth-first search through the references; returns true when wanted is root itself or reachable
// from it, e.g. A refs B, B refs C gives contains_model(A, C) true. It relies on the graph having
// no cycles, which asmi_model_add_model_ref keeps.
bool contains_model(const asm_model* root, const asm_model* wanted) {
    if (root == wanted) return true;
    for (const asm_model_ref& r : root->refs())
        if (r.model && contains_model(r.model, wanted)) return true;
    return false;
}

// The placement composes as r.transform * placement, so a sub-model's own transform applies first
// and its parents' after. Example: A places B by T1 and B places C by T2, so C's bodies get T2 *
// T1, meaning T2 then T1. A model referenced twice yields its bodies twice.
void flatten_into(const asm_model* m, const SPAtransf& placement, std::vector<asm_leaf>& out) {
    for (BODY* b : m->bodies()) out.push_back({m->name(), b, placement});
    for (const asm_model_ref& r : m->refs())
        if (r.model) flatten_into(r.model, r.transform * placement, out);
}

}  // namespace

// The part is owned by the current store, so the pointer stays valid only while that store lives;
// initial_size only reserves room and does not fill it.
outcome api_part_create(int initial_size, PART*& part) {
    part = nullptr;
    try {
        auto store = current_store();
        if (!store) return outcome(KERR_INTERNAL, "no entity store");
        auto p = std::make_unique<PART>();
        if (initial_size > 0) p->entities.reserve(static_cast<size_t>(initial_size));
        part = p.get();
        store->parts.push_back(std::move(p));
        return {};
    } catch (const std::exception& e) {
        part = nullptr;
        return outcome(KERR_INTERNAL, e.what());
    }
}

void active_part::SetActivePart(PART* part) {
    active_part_slot& slot = active_slot();
    slot.part = part;
    // A null part stores an empty weak pointer, clearing the slot.
    slot.store = part ? current_store() : std::shared_ptr<entity_store>();
}

PART* active_part::GetActivePart() {
    active_part_slot& slot = active_slot();
    // Once the store is gone the slot is cleared here, so later calls return null without checking
    // again.
    if (slot.part && slot.store.expired()) slot.part = nullptr;
    return slot.part;
}

outcome api_set_active_part(PART* part) {
    active_part::SetActivePart(part);
    return {};
}

PART* api_get_active_part() { return active_part::GetActivePart(); }

outcome api_part_add_entity(ENTITY* ent, PART* part) {
    if (!part) return outcome(KERR_BAD_ARGUMENT, "no part");
    if (!ent || !ent->alive) return outcome(KERR_NULL_ENTITY, find_err_mess(KERR_NULL_ENTITY));
    if (ent->kind != entity_kind::body)
        return outcome(KERR_WRONG_TYPE, "only bodies can be added to a part");
    BODY* body = static_cast<BODY*>(ent);
    // Adding a body to the part that already holds it changes nothing.
    if (body->part == part) return {};
    if (body->part) {  // a body belongs to one part at a time
        auto& old = body->part->entities;
        old.erase(std::remove(old.begin(), old.end(), ent), old.end());
    }
    part->entities.push_back(ent);
    body->part = part;
    return {};
}

acis_pm_entity_mgr::acis_pm_entity_mgr(PART* part) : part_(part) {}

asm_model::~asm_model() {
    // Dropping its own key keeps a later model at the same address from being seen as already
    // owned.
    owners().erase(this);
    // Sub-models first: they may share this model's stores.
    owned_.clear();
    // References and manager go before the part pointer and stores, so nothing they hold outlives
    // the stores.
    refs_.clear();
    mgr_.reset();
    part_ = nullptr;
    stores_.clear();
}

std::vector<BODY*> asm_model::bodies() const {
    std::vector<BODY*> out;
    // A model with no part has no bodies; dead entities and non-body entities are skipped.
    if (!part_) return out;
    for (ENTITY* e : part_->entities)
        if (e && e->alive && e->kind == entity_kind::body) out.push_back(static_cast<BODY*>(e));
    return out;
}

outcome asmi_model_create(acis_pm_entity_mgr* mgr, bool is_assembly, asm_model*& model) {
    model = nullptr;
    if (!mgr) return outcome(KERR_BAD_ARGUMENT, "no entity manager");
    try {
        std::unique_ptr<asm_model> m(new asm_model());
        m->assembly_ = is_assembly;
        mgr->get_model_info(m->info_);
        m->part_ = mgr->part();
        m->stores_.push_back(current_store());
        m->mgr_.reset(mgr);  // the model owns its manager from now on
        model = m.release();
        return {};
    } catch (const std::exception& e) {
        return outcome(KERR_INTERNAL, e.what());
    }
}

outcome asmi_model_add_model_ref(asm_model* assembly, const SPAtransf& t, asm_model* sub,
                                 asm_model_ref*& ref) {
    ref = nullptr;
    if (!assembly || !sub) return outcome(KERR_BAD_ARGUMENT, "no model");
    // Run before anything changes; this also refuses sub == assembly, since contains_model returns
    // true for the root itself.
    if (contains_model(sub, assembly))
        return outcome(KERR_BAD_ARGUMENT, "a model cannot reference itself");
    auto& own = owners();
    auto it = own.find(sub);
    if (it != own.end() && it->second != assembly)
        return outcome(KERR_BAD_ARGUMENT, "the model already belongs to another assembly");
    try {
        // Only the first reference from this assembly takes ownership; further ones add placements
        // of the same model without owning it twice.
        if (it == own.end()) {
            assembly->owned_.emplace_back(sub);
            own[sub] = assembly;
        }
        assembly->refs_.push_back({sub, t});
        ref = &assembly->refs_.back();
        return {};
    } catch (const std::exception& e) {
        return outcome(KERR_INTERNAL, e.what());
    }
}

std::vector<asm_leaf> asm_flatten(const asm_model* model) {
    std::vector<asm_leaf> out;
    // The root is placed at identity; a null model gives an empty list.
    if (model) flatten_into(model, SPAtransf(), out);
    return out;
}
