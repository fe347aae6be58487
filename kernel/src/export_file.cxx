// Export by the file's extension.
#include <algorithm>
#include <cctype>

#include "export_shapes.hxx"

// Picks the writer from the text after the path's last dot, compared without case, so "Part.STP"
// goes to the STEP writer and "part.glb" to the glTF one.
outcome api_export_file(const asm_model* model, const std::string& path, const export_options& opts) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    // A dot that lies before the last slash belongs to a directory name: "/out.d/model" gives an
    // empty extension, as does "model.", and both end in the unknown-type error.
    std::string ext = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                          ? std::string()
                          : path.substr(dot + 1);
    // Each char goes through unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "step" || ext == "stp") return api_export_step(model, path, opts);
    if (ext == "glb") return api_export_gltf(model, path, opts);
    if (ext == "stl") return api_export_stl(model, path, opts);
    return outcome(KERR_BAD_ARGUMENT, "api_export_file: unknown file type \"" + ext +
                                          "\" (expected .step, .stp, .glb or .stl)");
}
