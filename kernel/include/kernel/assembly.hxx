// Parts and assembly models. An assembly model owns everything it was made
// from: the bodies of its parts and the entity store they live in. Releasing
// the top-level model (delete, or asm_model::release) frees all of it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "kernel/entity.hxx"

class PART;
class asm_model;
struct entity_store;

outcome api_part_create(int initial_size, PART*& part);
outcome api_set_active_part(PART* part);
outcome api_part_add_entity(ENTITY* ent, PART* part);
PART* api_get_active_part();

// The kernel's holder of the active part.
class active_part {
public:
    static void SetActivePart(PART* part);
    static PART* GetActivePart();
};

class asm_model_info {
public:
    void set_model_name(const std::wstring& name) { name_ = name; }
    const std::wstring& model_name() const { return name_; }

private:
    std::wstring name_;
};

// Entity manager of one part: the bridge from a part to a model.
class acis_pm_entity_mgr {
public:
    explicit acis_pm_entity_mgr(PART* part);
    PART* part() const { return part_; }
    void get_model_info(asm_model_info& info) const { info = info_; }
    void set_model_info(const asm_model_info& info) { info_ = info; }

private:
    PART* part_;
    asm_model_info info_;
};

struct asm_model_ref {
    asm_model* model = nullptr;
    SPAtransf transform;
};

class asm_model {
public:
    ~asm_model();
    asm_model(const asm_model&) = delete;
    asm_model& operator=(const asm_model&) = delete;

    bool is_assembly() const { return assembly_; }
    const std::wstring& name() const { return info_.model_name(); }
    // Bodies of this model's own part (none for a pure assembly).
    std::vector<BODY*> bodies() const;
    // References stay where they are when more are added.
    const std::deque<asm_model_ref>& refs() const { return refs_; }
    // Frees this model, its sub-models and the entity stores they hold.
    static void release(asm_model* m) { delete m; }

private:
    friend outcome asmi_model_create(acis_pm_entity_mgr*, bool, asm_model*&);
    friend outcome asmi_model_add_model_ref(asm_model*, const SPAtransf&, asm_model*,
                                            asm_model_ref*&);
    asm_model() = default;
    bool assembly_ = false;
    asm_model_info info_;
    PART* part_ = nullptr;
    std::deque<asm_model_ref> refs_;
    std::vector<std::unique_ptr<asm_model>> owned_;   // sub-models referenced here
    std::vector<std::shared_ptr<entity_store>> stores_;
    std::unique_ptr<acis_pm_entity_mgr> mgr_;
};

// Makes a model from a manager (taking the manager's model information). The
// model keeps the current entity store alive.
outcome asmi_model_create(acis_pm_entity_mgr* mgr, bool is_assembly, asm_model*& model);
// Adds a reference to sub into assembly; assembly takes ownership of sub.
outcome asmi_model_add_model_ref(asm_model* assembly, const SPAtransf& t, asm_model* sub,
                                 asm_model_ref*& ref);

// One leaf of an assembly, flattened: name, body, placement.
struct asm_leaf {
    std::wstring name;
    BODY* body = nullptr;
    SPAtransf transform;
};
std::vector<asm_leaf> asm_flatten(const asm_model* model);
