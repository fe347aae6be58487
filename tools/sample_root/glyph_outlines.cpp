// Reading letter outlines with FreeType and flattening their curves.
#include "glyph_outlines.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Owns the FreeType library and face for the life of the outline_font. scale turns font units into
// millimetres as em_size / units_per_EM; for example, 10 mm over 2048 units gives about 0.00488 mm
// per unit.
struct outline_font::impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    double scale = 1;  // font units to millimetres
};

namespace {

outline_point lerp(const outline_point& a, const outline_point& b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}
double dist(const outline_point& a, const outline_point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A Bezier curve of degree 2 or 3 by its control points.
struct bezier {
    std::vector<outline_point> p;
    // Evaluates the curve by de Casteljau's method. Each pass replaces every point with the blend
    // of it and its neighbour at t, one point fewer each time, until q[0] holds the point on the
    // curve. The same loop serves degree 2 and degree 3.
    outline_point at(double t) const {
        std::vector<outline_point> q = p;
        for (size_t n = q.size(); n > 1; --n)
            for (size_t i = 0; i + 1 < n; ++i) q[i] = lerp(q[i], q[i + 1], t);
        return q[0];
    }
    // Largest second-difference of the control polygon: bounds the curvature.
    double bend() const {
        double m = 0;
        for (size_t i = 0; i + 2 < p.size(); ++i)
            m = std::max(m, std::hypot(p[i].x - 2 * p[i + 1].x + p[i + 2].x, p[i].y - 2 * p[i + 1].y + p[i + 2].y));
        return m;
    }
};

// Distance from p to the circle through a, b, c (or to the line a-c when the
// three are in a line).
double off_arc(const outline_point& a, const outline_point& b, const outline_point& c,
               const outline_point& p) {
    // d is zero exactly when the three points lie on one line. In that case no circle exists, so
    // distance to the line is measured instead.
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::fabs(d) < 1e-12) {
        const double len = dist(a, c);
        if (len < 1e-12) return dist(a, p);
        // The cross product of a-c with a-p, divided by the length of a-c, is the perpendicular
        // distance from p to the line.
        return std::fabs((c.x - a.x) * (a.y - p.y) - (a.x - p.x) * (c.y - a.y)) / len;
    }
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    const outline_point centre{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                               (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
    // The distance to the circle is the gap between p's distance from the centre and the radius,
    // taken through a.
    return std::fabs(dist(centre, p) - dist(centre, a));
}

// Gathers the contours of one glyph while FT_Outline_Decompose drives it through the static
// callbacks, with the walker passed as the user pointer. cursor is the pen position, and every
// piece is appended to the last contour.
struct walker {
    double scale;
    double tolerance;
    outline_style style;
    std::vector<outline_contour> contours;
    outline_point cursor;

    outline_point pt(const FT_Vector* v) const { return {v->x * scale, v->y * scale}; }

    void line(const outline_point& to) {
        if (dist(cursor, to) < 1e-5) return;  // the layer refuses coincident points
        contours.back().pieces.push_back({false, {}, to});
        cursor = to;
    }

    void curve(const bezier& b) {
        if (style == outline_style::polygonal) {
            // A chord of a piece of parameter length 1/n deviates at most
            // bend * (degree - 1) * degree / 8 / n^2 from the curve.
            const double degree = static_cast<double>(b.p.size() - 1);
            const double bound = b.bend() * degree * (degree - 1) / 8;
            // Worked example: a cubic with bend 0.4 gives bound 0.4 * 3 * 2 / 8 = 0.3. With
            // tolerance 0.03, sqrt(0.3 / 0.03) is about 3.16, so the curve becomes 4 chords.
            const int n = std::max(1, static_cast<int>(std::ceil(std::sqrt(bound / tolerance))));
            for (int i = 1; i <= n; ++i) line(b.at(static_cast<double>(i) / n));
            return;
        }
        // Arcs through the ends and the middle of ever smaller pieces, until
        // the curve stays within the tolerance of each arc.
        for (int n = 1; n <= 64; n *= 2) {
            bool close = true;
            for (int i = 0; i < n && close; ++i) {
                const double t0 = static_cast<double>(i) / n, t1 = static_cast<double>(i + 1) / n;
                const outline_point a = b.at(t0), m = b.at((t0 + t1) / 2), c = b.at(t1);
                for (double f : {0.25, 0.75})
                    if (off_arc(a, m, c, b.at(t0 + f * (t1 - t0))) > tolerance / 4) close = false;
            }
            // At 64 pieces the split is used even when it is not close enough, so the loop always
            // ends in the emitting pass.
            if (!close && n < 64) continue;
            for (int i = 0; i < n; ++i) {
                const double t0 = static_cast<double>(i) / n, t1 = static_cast<double>(i + 1) / n;
                const outline_point m = b.at((t0 + t1) / 2), c = b.at(t1);
                // Measures how far the chord's midpoint lies from the circle through cursor, m and
                // c. Near zero means the piece is practically straight, so it is written as a
                // line. That line is also skipped when c coincides with the cursor.
                if (off_arc(cursor, m, c, lerp(cursor, c, 0.5)) < 1e-4) line(c);  // straight enough
                else {
                    contours.back().pieces.push_back({true, m, c});
                    cursor = c;
                }
            }
            return;
        }
    }

    static int move_to(const FT_Vector* to, void* user) {
        walker* w = static_cast<walker*>(user);
        // FreeType reports no explicit close, so the previous contour is finished before a new one
        // begins.
        w->close();
        w->contours.emplace_back();
        w->cursor = w->contours.back().start = w->pt(to);
        return 0;
    }
    static int line_to(const FT_Vector* to, void* user) {
        walker* w = static_cast<walker*>(user);
        w->line(w->pt(to));
        return 0;
    }
    static int conic_to(const FT_Vector* c, const FT_Vector* to, void* user) {
        walker* w = static_cast<walker*>(user);
        w->curve({{w->cursor, w->pt(c), w->pt(to)}});
        return 0;
    }
    static int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        walker* w = static_cast<walker*>(user);
        w->curve({{w->cursor, w->pt(c1), w->pt(c2), w->pt(to)}});
        return 0;
    }

    // Closes the last contour back to its start, and drops it when it has no area.
    void close() {
        if (contours.empty()) return;
        outline_contour& c = contours.back();
        // When the pen already sits on the start, the last end is snapped exactly onto it.
        // polygon() relies on that when it drops the final point.
        if (dist(cursor, c.start) > 1e-5) line(c.start);
        else if (!c.pieces.empty()) c.pieces.back().end = c.start;
        // Contours with fewer than two pieces, or under 1e-9 square millimetres of area, are
        // discarded so degenerate loops never reach the sheet builder.
        if (c.pieces.size() < 2 || std::fabs(signed_area(c.polygon())) < 1e-9) contours.pop_back();
    }
};

}  // namespace

// For containment tests only, each arc is represented by its middle point between its ends.
std::vector<outline_point> outline_contour::polygon() const {
    std::vector<outline_point> poly{start};
    for (const outline_piece& p : pieces) {
        if (p.arc) poly.push_back(p.mid);  // two chords per arc: enough to judge containment
        poly.push_back(p.end);
    }
    poly.pop_back();  // the last piece ends at the start
    return poly;
}

// Shoelace formula: the result is positive for counter-clockwise order. The unit square (0,0),
// (1,0), (1,1), (0,1) sums to 2, giving 1.
double signed_area(const std::vector<outline_point>& polygon) {
    double a = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const outline_point& p = polygon[i];
        const outline_point& q = polygon[(i + 1) % polygon.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// Even-odd test by a ray from p towards +x. Each edge straddling p.y whose crossing lies right of
// p flips inside.
bool polygon_contains(const std::vector<outline_point>& polygon, const outline_point& p) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const outline_point& a = polygon[i];
        const outline_point& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

outline_font::outline_font(const std::string& font_file, double em_size) : impl_(new impl) {
    // A throwing constructor runs no destructor, so each failure path frees what was made before
    // it.
    if (FT_Init_FreeType(&impl_->library) != 0) {
        delete impl_;
        throw std::runtime_error("FreeType could not start");
    }
    if (FT_New_Face(impl_->library, font_file.c_str(), 0, &impl_->face) != 0) {
        FT_Done_FreeType(impl_->library);
        delete impl_;
        throw std::runtime_error("cannot open the font " + font_file);
    }
    impl_->scale = em_size / impl_->face->units_per_EM;
}

outline_font::~outline_font() {
    FT_Done_Face(impl_->face);
    FT_Done_FreeType(impl_->library);
    delete impl_;
}

std::vector<outline_contour> outline_font::contours(unsigned long character, double tolerance,
                                                    outline_style style) const {
    const FT_UInt index = FT_Get_Char_Index(impl_->face, character);
    if (index == 0) throw std::runtime_error("the font has no glyph for character " + std::to_string(character));
    // The outline is loaded in unhinted font units. The walker's scale alone converts it to
    // millimetres.
    if (FT_Load_Glyph(impl_->face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        impl_->face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        throw std::runtime_error("cannot load the outline of character " + std::to_string(character));
    walker w{impl_->scale, tolerance, style, {}, {}};
    FT_Outline_Funcs funcs{};
    funcs.move_to = &walker::move_to;
    funcs.line_to = &walker::line_to;
    funcs.conic_to = &walker::conic_to;
    funcs.cubic_to = &walker::cubic_to;
    if (FT_Outline_Decompose(&impl_->face->glyph->outline, &funcs, &w) != 0)
        throw std::runtime_error("cannot read the outline of character " + std::to_string(character));
    // Closes the glyph's last contour, which no later move_to would close.
    w.close();
    return w.contours;
}

double outline_font::cap_height() const {
    double top = 0;
    // With a tolerance of 1e9, polygonal mode gives any curve a single chord. The highest outline
    // point of 'H' then serves as the capital height.
    for (const outline_contour& c : contours('H', 1e9, outline_style::polygonal))
        for (const outline_point& p : c.polygon()) top = std::max(top, p.y);
    return top;
}
