// Letter outlines into flat glyph bodies of the layer.
#include "glyph_font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "kernel/kernel.hxx"

// Codes 0 to 45 are the marking characters; a character without one of
// those codes uses its own character code, so the point of a part number such
// as "RGIE6.5-18" (code 46) follows them.
const char kGlyphCharacters[47 + 1] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ/\\-><+#%@&.";

namespace {

void must(const outcome& o, const std::string& what) {
    if (!o.ok()) throw std::runtime_error(what + ": " + o.text());
}

ENTITY* as_entity(BODY* b) { return reinterpret_cast<ENTITY*>(b); }

// The circle through three points: centre and radius.
bool circle_through(const outline_point& a, const outline_point& b, const outline_point& c,
                    outline_point& centre, double& radius) {
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::fabs(d) < 1e-12) return false;
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    centre = {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
              (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
    radius = std::hypot(a.x - centre.x, a.y - centre.y);
    return true;
}

// The contour's area, arcs followed closely (for checking the sheets made).
double contour_area(const outline_contour& c) {
    std::vector<outline_point> dense{c.start};
    outline_point from = c.start;
    for (const outline_piece& p : c.pieces) {
        outline_point centre;
        double r;
        if (p.arc && circle_through(from, p.mid, p.end, centre, r)) {
            const double a0 = std::atan2(from.y - centre.y, from.x - centre.x);
            double am = std::atan2(p.mid.y - centre.y, p.mid.x - centre.x);
            double a1 = std::atan2(p.end.y - centre.y, p.end.x - centre.x);
            // Unwrap so that the sweep from a0 to a1 passes am.
            auto norm = [](double a) { return std::fmod(std::fmod(a, 2 * M_PI) + 2 * M_PI, 2 * M_PI); };
            const double to_mid = norm(am - a0), to_end = norm(a1 - a0);
            const double sweep = to_mid <= to_end ? to_end : to_end - 2 * M_PI;
            for (int i = 1; i < 32; ++i) {
                const double a = a0 + sweep * i / 32;
                dense.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
            }
        }
        dense.push_back(p.end);
        from = p.end;
    }
    dense.pop_back();
    return std::fabs(signed_area(dense));
}

// A closed planar sheet of one face bounded by the contour.
BODY* contour_sheet(const outline_contour& c) {
    BODY* wire = nullptr;
    const bool polygonal = std::none_of(c.pieces.begin(), c.pieces.end(),
                                        [](const outline_piece& p) { return p.arc; });
    if (polygonal) {
        std::vector<SPAposition> points{SPAposition(c.start.x, c.start.y, 0)};
        for (const outline_piece& p : c.pieces) points.emplace_back(p.end.x, p.end.y, 0);
        must(api_make_wire(static_cast<int>(points.size()), points.data(), wire), "outline wire");
    } else {
        std::vector<EDGE*> edges;
        outline_point from = c.start;
        for (const outline_piece& p : c.pieces) {
            EDGE* e = nullptr;
            const SPAposition a(from.x, from.y, 0), b(p.end.x, p.end.y, 0);
            if (p.arc) must(api_curve_arc_3pt(a, SPAposition(p.mid.x, p.mid.y, 0), b, false, e), "outline arc");
            else must(api_curve_line(a, b, e), "outline line");
            edges.push_back(e);
            from = p.end;
        }
        must(api_make_ewire(static_cast<int>(edges.size()), edges.data(), wire), "outline wire");
    }
    ENTITY_LIST faces;
    must(api_cover_wires(wire, faces), "outline cover");
    return wire;
}

double sheet_area(BODY* sheet) {
    ENTITY_LIST faces;
    must(api_get_faces(as_entity(sheet), faces), "glyph faces");
    double total = 0;
    faces.init();
    for (ENTITY* f = faces.next(); f; f = faces.next()) {
        double a = 0;
        must(api_face_area(reinterpret_cast<FACE*>(f), a), "glyph face area");
        total += a;
    }
    return total;
}

// One glyph: every filled region a face, holes cut out of it.
BODY* glyph_body(const std::vector<outline_contour>& contours, char character) {
    const size_t n = contours.size();
    std::vector<std::vector<outline_point>> polygons(n);
    std::vector<double> areas(n);
    for (size_t i = 0; i < n; ++i) {
        polygons[i] = contours[i].polygon();
        areas[i] = contour_area(contours[i]);
    }
    // Nesting depth: how many other contours hold this one. Even depth fills,
    // odd depth is a hole in the smallest contour holding it.
    std::vector<int> depth(n, 0), parent(n, -1);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            if (i == j || !polygon_contains(polygons[j], polygons[i][0])) continue;
            ++depth[i];
            if (parent[i] < 0 || areas[j] < areas[parent[i]]) parent[i] = static_cast<int>(j);
        }
    BODY* glyph = nullptr;
    must(api_body(glyph), "glyph body");
    double expected = 0;
    for (size_t i = 0; i < n; ++i) {
        if (depth[i] % 2) continue;
        BODY* region = contour_sheet(contours[i]);
        expected += areas[i];
        for (size_t j = 0; j < n; ++j) {
            if (depth[j] % 2 == 0 || parent[j] != static_cast<int>(i)) continue;
            must(api_subtract(contour_sheet(contours[j]), region), std::string("hole of ") + character);
            expected -= areas[j];
        }
        must(api_combine_body(region, glyph), "glyph regions");
    }
    const double made = sheet_area(glyph);
    if (std::fabs(made - expected) > 1e-3 * expected)
        throw std::runtime_error(std::string("glyph ") + character + " has area " + std::to_string(made) +
                                 " instead of " + std::to_string(expected));
    return glyph;
}

}  // namespace

void write_glyph_font(const std::string& path, const glyph_font_options& options) {
    outline_font font(options.font_file, options.em_size);
    const double tolerance = options.chord_error * font.cap_height();
    ENTITY_LIST glyphs;
    for (const char* c = kGlyphCharacters; *c; ++c) {
        BODY* glyph = glyph_body(font.contours(static_cast<unsigned char>(*c), tolerance, options.style), *c);
        glyphs.add(as_entity(glyph));
    }
    if (glyphs.count() != 47) throw std::runtime_error("the font needs 47 glyphs");
    must(api_save_entity_list(path, glyphs), "font file " + path);
}
