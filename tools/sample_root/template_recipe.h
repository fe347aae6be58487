// Recipes of the sample templates. Each template file of the sample
// installation is one recipe: a few lines of modelling code that add the
// file's bodies, in the order the file holds them, to `out`:
//
//   KELVARA_TEMPLATE(Tessaly, Cv_EXAMPLE) {
//       BODY* plate = nullptr;
//       must(api_solid_block(SPAposition(0, 0, 0), SPAposition(40, 20, 8), plate));
//       out.add(entity(plate));
//   }
//
// writes Preview_JAP/template/Tessaly/Cv_EXAMPLE.stp. Recipes live in
// tools/templates/<plug-in>.cpp, one file per plug-in.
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

#define KELVARA_TEMPLATE(folder, stem)                                                         \
    static void kelvara_template_##folder##_##stem(ENTITY_LIST& out);                          \
    static template_recipe_registration kelvara_template_reg_##folder##_##stem(                \
        #folder, #stem, &kelvara_template_##folder##_##stem);                                  \
    static void kelvara_template_##folder##_##stem(ENTITY_LIST& out)

// A failed modelling step stops the generator with its text.
inline void must(const outcome& o) {
    if (!o.ok()) throw std::runtime_error(o.text());
}
inline ENTITY* entity(BODY* b) { return reinterpret_cast<ENTITY*>(b); }
inline ENTITY* entity(EDGE* e) { return reinterpret_cast<ENTITY*>(e); }

// Writes every recipe's file below root/Preview_JAP/template/. Throws on failure.
void write_templates(const std::string& root);
