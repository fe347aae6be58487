// Writing an assembly model to files a CAD system opens.
#pragma once

#include <string>

#include "kernel/assembly.hxx"

struct export_options {
    // Fixed header timestamp and names, so the same part gives the same bytes.
    bool deterministic = true;
    // Linear deflection of the tessellation (glTF, STL), millimetres.
    double deflection = 0.01;
};

// STEP AP214 with one product per sub-model, named after it, and its colours
// (body colour and face colours) written as given (0.2 stays 0.2). Each body
// is written where it lies, referenced without a placement; the top product
// takes the model's name, else the stem its sub-models share ("KV-100" of
// "KV-100_1", "KV-100_2"), else "assembly".
outcome api_export_step(const asm_model* model, const std::string& path,
                        const export_options& opts = {});
// Binary glTF (.glb) with one node per sub-model, named, coloured per face.
outcome api_export_gltf(const asm_model* model, const std::string& path,
                        const export_options& opts = {});
// Binary STL of all bodies.
outcome api_export_stl(const asm_model* model, const std::string& path,
                       const export_options& opts = {});
// By the extension: .step/.stp, .glb, .stl (any letter case).
outcome api_export_file(const asm_model* model, const std::string& path,
                        const export_options& opts = {});

// Reading a STEP file back for checks: each product with its name and the
// colours found (body colour, face colours).
struct step_product_info {
    std::wstring name;
    bool has_solid = false;
    double volume = 0;
    std::vector<rgb_color> colours;
};
outcome api_read_step_products(const std::string& path, std::vector<step_product_info>& out);
