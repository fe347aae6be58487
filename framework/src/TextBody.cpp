// The text body: glyphs laid out along x, extruded, fitted into a box and placed.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "API_Support.h"
#include "Engraving.h"
#include "EntityRef.h"

namespace {

[[noreturn]] void Fail(int err, const std::string& text) { throw kernel_exception(outcome(err, text)); }

}  // namespace

outcome CAPI_Support::api_kvz_make_text(ENTITY_LIST& font, BODY*& body, const CString& text,
                                        double gap, double depth, double W, double H,
                                        const SPAposition& origin, const SPAunit_vector& x_axis,
                                        const SPAunit_vector& y_axis, SPAposition box[2]) {
    const std::string chars = text.ansi();
    BODY* made = nullptr;
    SPAposition box_low, box_high;
    API_BEGIN
        // 1. A copy of each character's glyph, in text order.
        std::vector<BODY*> glyphs;
        for (unsigned char c : chars) {
            const int code = GlyphCode(c);
            if (code < 0) continue;
            ENTITY* copy = nullptr;
            check_outcome(api_copy_entity(font[code], copy));
            glyphs.push_back(AsBody(copy));
        }
        if (glyphs.empty()) Fail(KERR_BAD_ARGUMENT, "the text has no glyphs");

        // 2. Layout: each glyph starts where the previous one ended plus the
        // gap; a space advances by twice the gap of the last glyph's width.
        double x = 0, w = 0;
        size_t next = 0;
        for (unsigned char c : chars) {
            if (GlyphCode(c) < 0) {
                x += 2 * gap * w;
                continue;
            }
            BODY* glyph = glyphs[next++];
            check_outcome(api_transform_entity(AsEntity(glyph), translate_transf(SPAvector(x, 0, 0))));
            SPAposition low, high;
            check_outcome(api_get_entity_box(AsEntity(glyph), low, high));
            w = high.x() - low.x();
            x += w * (1 + gap);
        }

        // 3. One body of all glyphs.
        check_outcome(api_body(made));
        for (BODY* glyph : glyphs) check_outcome(api_combine_body(glyph, made));

        // 6. Fit into W by H; the depth is never scaled. The glyphs lie flat in
        // z = 0, so scaling them before the extrusion is the same as scaling
        // the extruded text by (s, s, 1), and a uniform scale keeps planes
        // planes and circles circles (a non-uniform one would turn every face
        // into a spline surface and make the cuts many times slower).
        SPAposition low, high;
        check_outcome(api_get_entity_box(AsEntity(made), low, high));
        const double sx = high.x() - low.x(), sy = high.y() - low.y();
        double s = 1;
        if (sx > SPAresnor && sy > SPAresnor) s = std::fmin(W / sx, H / sy);
        if (!(s > 0) || !std::isfinite(s)) Fail(KERR_BAD_ARGUMENT, "text box of zero or negative size");
        const SPAvector to_plane(0, 0, low.z());  // the glyph plane keeps its height
        check_outcome(api_transform_entity(
            AsEntity(made), translate_transf(-to_plane) * scale_transf(s) * translate_transf(to_plane)));

        // 4.-5. Extruded |depth|, below the glyph plane for a negative depth.
        const outcome extruded = api_extrude_planar_faces(made, std::fabs(depth));
        if (!extruded.ok()) {
            std::printf("%s\n", extruded.text().c_str());
            check_outcome(extruded);
        }
        if (depth < 0)
            check_outcome(api_transform_entity(AsEntity(made), translate_transf(SPAvector(0, 0, depth))));

        // 7. Centre the box on the origin.
        check_outcome(api_get_entity_box(AsEntity(made), low, high));
        const SPAvector to_centre = SPAposition(0, 0, 0) - interpolate(0.5, low, high);
        check_outcome(api_transform_entity(AsEntity(made), translate_transf(to_centre)));

        // 8.-9. Place by the coordinate system; hand out the placed box.
        const SPAtransf place = coordinate_transf(origin, x_axis, y_axis);
        check_outcome(api_transform_entity(AsEntity(made), place));
        box_low = (low + to_centre) * place;
        box_high = (high + to_centre) * place;
        check_outcome(api_change_body_trans(made));
    API_END
    if (result.ok()) {
        body = made;
        if (box) {
            box[0] = box_low;
            box[1] = box_high;
        }
    }
    return result;
}
