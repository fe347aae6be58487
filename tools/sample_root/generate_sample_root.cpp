// Builds the sample install root the plug-ins read: the settings file that
// switches engraving on, the glyph font, and the template STEP files.
//
//   kelvara_sample_root <root>                     the whole install root
//   kelvara_sample_root --font <file> [--lines]    only a glyph font file
//
// The glyphs' curves are circular arcs: measured, engraving with them is
// faster than with straight-line outlines (fewer, analytic side faces), at
// the same chord error. --lines writes the straight-line form for comparison.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "glyph_font.h"
#include "kernel/kernel.hxx"
#include "template_recipe.h"

namespace fs = std::filesystem;

namespace {

void write_settings(const fs::path& root) {
    fs::create_directories(root / "HOOPS_Ctrl");
    std::ofstream out(root / "HOOPS_Ctrl" / "setting.ini", std::ios::binary | std::ios::trunc);
    out << "[Setting]\r\nPartNumber=1\r\n";
    if (!out) throw std::runtime_error("cannot write the settings file");
}

void write_font(const fs::path& file, outline_style style) {
    fs::create_directories(file.parent_path());
    glyph_font_options options;
    options.style = style;
    kernel_scope scope;
    write_glyph_font(file.string(), options);
}

int usage() {
    std::cerr << "usage: kelvara_sample_root <root>\n"
                 "       kelvara_sample_root --font <file> [--lines]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 3 && std::strcmp(argv[1], "--font") == 0) {
            if (argc > 4 || (argc == 4 && std::strcmp(argv[3], "--lines") != 0)) return usage();
            write_font(argv[2], argc == 4 ? outline_style::polygonal : outline_style::arcs);
            return 0;
        }
        if (argc != 2) return usage();
        const fs::path root = argv[1];
        write_settings(root);
        write_font(root / "Preview_JAP" / "font" / "font.sat", outline_style::arcs);
        write_templates(root.string());
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "kelvara_sample_root: " << e.what() << "\n";
        return 1;
    }
}
