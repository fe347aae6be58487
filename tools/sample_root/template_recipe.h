// Recipes of the sample templates. Each template file of the sample
// installation is one recipe: a few lines of modelling code that add the
// file's bodies, in the order the file holds them, to `out`:
//
//   KELVARA_TEMPLATE("Tessaly", "Cv_EXAMPLE-1") {
//       BODY* plate = nullptr;
//       must(api_solid_block(SPAposition(0, 0, 0), SPAposition(40, 20, 8), plate));
//       out.add(entity(plate));
//   }
//
// writes Preview_JAP/template/Tessaly/Cv_EXAMPLE-1.stp, one product per body
// named Cv_EXAMPLE-1_1, Cv_EXAMPLE-1_2, ... Recipes live in
// tools/templates/<plug-in>.cpp, one file per plug-in; families of similar
// files share a helper function there and call it from each recipe.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/kernel.hxx"

struct template_recipe {
    const char* folder;  // the plug-in's folder below Preview_JAP/template/
    const char* stem;    // the file name without ".stp"
    void (*build)(ENTITY_LIST& out);
};

std::vector<template_recipe>& template_recipes();

struct template_recipe_registration {
    template_recipe_registration(const char* folder, const char* stem, void (*build)(ENTITY_LIST&)) {
        template_recipes().push_back({folder, stem, build});
    }
};

#define KELVARA_TEMPLATE(folder, stem) KELVARA_TEMPLATE_NUMBERED(folder, stem, __COUNTER__)
#define KELVARA_TEMPLATE_NUMBERED(folder, stem, n) KELVARA_TEMPLATE_DEFINE(folder, stem, n)
#define KELVARA_TEMPLATE_DEFINE(folder, stem, n)                                               \
    static void kelvara_template_##n(ENTITY_LIST& out);                                        \
    static template_recipe_registration kelvara_template_reg_##n(folder, stem,                 \
                                                                 &kelvara_template_##n);       \
    static void kelvara_template_##n(ENTITY_LIST& out)

// A failed modelling step stops the generator with its text.
inline void must(const outcome& o) {
    if (!o.ok()) throw std::runtime_error(o.text());
}
inline ENTITY* entity(BODY* b) { return reinterpret_cast<ENTITY*>(b); }
inline ENTITY* entity(EDGE* e) { return reinterpret_cast<ENTITY*>(e); }

// Writes every recipe's file below root/Preview_JAP/template/. Throws on failure.
void write_templates(const std::string& root);
