// Writing the recipes' STEP files: one product per body, named stem_1, stem_2, ...
#include "template_recipe.h"

#include <filesystem>
#include <memory>
#include <set>

// A function-local static, so that recipes registered by static initializers in other files find
// the vector already constructed, whatever order those files initialize in.
std::vector<template_recipe>& template_recipes() {
    static std::vector<template_recipe> recipes;
    return recipes;
}

namespace {

// Each body goes into its own part and sub-model named stem_1, stem_2, … (for stem "A", bodies 0
// and 1 become A_1 and A_2). The top model stays owned by `owner` until it returns, so a failing
// must() frees it.
asm_model* assembly_of(const ENTITY_LIST& bodies, const std::string& stem) {
    PART* part = nullptr;
    must(api_part_create(0, part));
    asm_model* top = nullptr;
    auto top_mgr = std::make_unique<acis_pm_entity_mgr>(part);
    must(asmi_model_create(top_mgr.get(), true, top));
    top_mgr.release();
    std::unique_ptr<asm_model> owner(top);
    for (int i = 0; i < bodies.count(); ++i) {
        PART* p = nullptr;
        must(api_part_create(0, p));
        must(api_part_add_entity(bodies[i], p));
        auto mgr = std::make_unique<acis_pm_entity_mgr>(p);
        asm_model_info info;
        info.set_model_name(std::wstring(stem.begin(), stem.end()) + L"_" + std::to_wstring(i + 1));
        mgr->set_model_info(info);
        asm_model* sub = nullptr;
        must(asmi_model_create(mgr.get(), false, sub));
        mgr.release();
        asm_model_ref* ref = nullptr;
        // If adding the reference fails, the sub-model is released here before must() throws,
        // since the top model does not hold it.
        const outcome added = asmi_model_add_model_ref(top, SPAtransf(), sub, ref);
        if (!added.ok()) asm_model::release(sub);
        must(added);
    }
    return owner.release();
}

}  // namespace

void write_templates(const std::string& root) {
    namespace fs = std::filesystem;
    std::set<std::string> seen;
    for (const template_recipe& r : template_recipes()) {
        const std::string stem = r.stem ? r.stem : "";
        // A stem that is empty or holds "/", "\", ":" or ".." is rejected, so the file lands
        // directly in its folder.
        if (stem.empty() || stem.find_first_of("/\\:") != std::string::npos || stem.find("..") != std::string::npos)
            throw std::runtime_error("template stem \"" + stem + "\" is not a plain file name");
        const fs::path folder = fs::path(root) / "Preview_JAP" / "template" / r.folder;
        const fs::path file = folder / (std::string(r.stem) + ".stp");
        // Two recipes with the same folder and stem are caught before either one builds or writes.
        if (!seen.insert(file.string()).second) throw std::runtime_error("two recipes write " + file.string());
        fs::create_directories(folder);
        kernel_scope scope;
        ENTITY_LIST bodies;
        try {
            r.build(bodies);
            if (bodies.count() == 0) throw std::runtime_error("the recipe made no body");
            std::unique_ptr<asm_model> model(assembly_of(bodies, r.stem));
            must(api_export_step(model.get(), file.string()));
        } catch (const std::exception& e) {
            throw std::runtime_error(file.string() + ": " + e.what());
        }
    }
}
