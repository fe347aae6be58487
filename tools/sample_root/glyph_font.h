// The glyph font of the sample installation: one flat glyph body per code, in
// the layer's own text format.
#pragma once

#include <string>

#include "glyph_outlines.h"

// The characters of codes 0 to 46: digits, capitals, / \ - > < + # % @ &, then the point.
extern const char kGlyphCharacters[47 + 1];

struct glyph_font_options {
    std::string font_file = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    double em_size = 10;          // millimetres
    double chord_error = 0.005;   // of the capital height
    outline_style style = outline_style::arcs;
};

// Writes the font file: each glyph a planar sheet in the xy plane, upright
// along +y, reading along +x, with holes where the letter has them. Throws
// std::runtime_error on any failure.
void write_glyph_font(const std::string& path, const glyph_font_options& options);
