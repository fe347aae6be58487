// Letter outlines of a TrueType/OpenType font, read with FreeType, as closed
// contours of straight and circular pieces in millimetres.
#pragma once

#include <string>
#include <vector>

struct outline_point {
    double x = 0, y = 0;
};

// One piece of a contour from the end of the previous piece (or the start):
// a straight line to `end`, or a circular arc through `mid` to `end`.
struct outline_piece {
    bool arc = false;
    outline_point mid, end;
};

struct outline_contour {
    outline_point start;
    std::vector<outline_piece> pieces;  // the last piece ends at start
    // The contour as a polygon (arcs flattened), for areas and containment.
    std::vector<outline_point> polygon() const;
};

// How curves of the font become pieces: straight lines only (polygonal), or
// circular arcs. Either way no point of a piece lies farther than `tolerance`
// from the font's own curve.
enum class outline_style { polygonal, arcs };

class outline_font {
public:
    // Glyphs are scaled so that the font's em is `em_size` millimetres.
    outline_font(const std::string& font_file, double em_size);
    ~outline_font();
    outline_font(const outline_font&) = delete;
    outline_font& operator=(const outline_font&) = delete;

    // The contours of a character; empty for a character without outline.
    // Throws std::runtime_error when the font cannot give the character.
    std::vector<outline_contour> contours(unsigned long character, double tolerance,
                                          outline_style style) const;
    // Height of the capital H, the size the tolerance is judged against.
    double cap_height() const;

private:
    struct impl;
    impl* impl_;
};

// Signed area (counter-clockwise positive) and containment of polygons.
double signed_area(const std::vector<outline_point>& polygon);
bool polygon_contains(const std::vector<outline_point>& polygon, const outline_point& p);
