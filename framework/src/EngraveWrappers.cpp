// Text bodies for the three kinds of marking face. Each wrapper hands out an
// empty body when the text cannot be made, so the cut that follows removes
// nothing.
#include <algorithm>
#include <cmath>

#include "API_Support.h"
#include "Engraving.h"
#include "EntityRef.h"
#include "InstallPaths.h"
#include "kernel/pockets.hxx"

namespace {

// Width and character height of a text of n characters (spaces included) at
// width ratio h, limited to the maximum width.
struct TextSize {
    double width;
    double height;
};
TextSize SizeText(int n, double max_width, double g, double h) {
    TextSize size{g * h * n + 0.1 * g * h * (n - 1), g};
    if (size.width > max_width) {
        size.width = max_width;
        size.height = max_width / (n * h);
    }
    return size;
}

// Loads the installation's glyph font; throws when it is missing.
void LoadFont(CAPI_Support& support, ENTITY_LIST& font) {
    const std::string path = ResolveInstallPath(kGlyphFontPath);
    if (path.empty()) throw kernel_exception(outcome(KERR_FILE, "glyph font not found"));
    check_outcome(support.api_kvz_restore_sat(CString(path.c_str()), font));
}

void DropFont(ENTITY_LIST& font) {
    font.init();
    for (ENTITY* e = font.next(); e; e = font.next()) api_del_entity(e);
}

void Rotate(BODY* b, double angle, const SPAvector& axis) {
    check_outcome(api_transform_entity(AsEntity(b), rotate_transf(angle, axis)));
}
void Move(BODY* b, double x, double y, double z) {
    check_outcome(api_transform_entity(AsEntity(b), translate_transf(SPAvector(x, y, z))));
}

// Shift along x by the alignment: 0 centres the text on x = 0, 1 ends it
// there, anything else starts it there.
void Align(BODY* b, int align, double width) {
    if (align == 0) Move(b, -width / 2, 0, 0);
    else if (align == 1) Move(b, -width, 0, 0);
}

// The text prism only has to reach through the half of the shell it meets:
// from the marking side down to the shell's outer radius plus a margin (never
// more than the half-length of the long prism it replaces).
double PrismLength(double outer_radius) {
    return std::min(250.0, std::max(outer_radius + 1, 1.0));
}

// Result of a wrapper: the text body, or an empty body when anything failed.
outcome Finish(BODY*& body, BODY* text, const outcome& result) {
    if (result.ok() && text) {
        body = text;
    } else {
        BODY* empty = nullptr;
        api_body(empty);
        body = empty;
    }
    return result;
}

// The text as a prism of the given length, its characters' baseline along x
// from x0, turned to read correctly seen from -z.
BODY* MakeTextPrism(CAPI_Support& support, const CString& text, const TextSize& size,
                    double length, double x0) {
    ENTITY_LIST font;
    LoadFont(support, font);
    BODY* made = nullptr;
    const outcome made_ok =
        support.api_kvz_make_text(font, made, text, 0.1, length, size.width, size.height,
                                  SPAposition(size.width / 2 + x0, 0, 0), SPAunit_vector(1, 0, 0),
                                  SPAunit_vector(0, 1, 0), nullptr);
    DropFont(font);
    check_outcome(made_ok);
    Rotate(made, M_PI, SPAvector(1, 0, 0));
    return made;
}

// Keeps of the text what lies in the shell between radius inner and outer
// around the axis a-b (the whole cylinder when inner is not positive).
void ClipToShell(BODY* text, const SPAposition& a, const SPAposition& b, double outer,
                 double inner, CAPI_Support& support) {
    if (api_wrap_prism_directly(text, a, b, outer, inner)) return;
    BODY* shell = nullptr;
    BODY* bore = nullptr;
    check_outcome(support.api_kvz_solid_cylinder(shell, a, b, outer));
    if (support.api_kvz_solid_cylinder(bore, a, b, inner).ok()) check_outcome(api_subtract(bore, shell));
    check_outcome(api_intersect(shell, text));
}

}  // namespace

outcome CAPI_Support::api_kvz_engrave_plate(BODY*& body, const CString& text, double max_width,
                                            double g, double depth, double h, int align) {
    const int n = text.GetLength();
    BODY* made = nullptr;
    API_BEGIN
        if (n == 0) throw kernel_exception(outcome(KERR_BAD_ARGUMENT, "empty text"));
        const TextSize size = SizeText(n, max_width, g, h);
        made = MakeTextPrism(*this, text, size, depth + 5, 0);
        // Fills z from -5 to depth.
        Move(made, 0, 0, depth / 2 - 2.5);
        Align(made, align, size.width);
    API_END
    return Finish(body, made, result);
}

outcome CAPI_Support::api_kvz_engrave_cylinder(BODY*& body, const CString& text, double d,
                                               double x0, double max_width, double g,
                                               double depth, double h, int align) {
    const int n = text.GetLength();
    BODY* made = nullptr;
    API_BEGIN
        if (n == 0) throw kernel_exception(outcome(KERR_BAD_ARGUMENT, "empty text"));
        const TextSize size = SizeText(n, max_width, g, h);
        const double outer = d / 2 + 1, inner = d / 2 - depth;
        const double length = PrismLength(outer);
        made = MakeTextPrism(*this, text, size, length, x0);
        Move(made, 0, 0, -length / 2);  // the prism now ends at z = 0, below the axis
        // The shell between radius d/2 - depth and d/2 + 1, just longer than the text.
        SPAposition low, high;
        check_outcome(api_get_entity_box(AsEntity(made), low, high));
        const SPAposition a(std::max(-5000.0, low.x() - 1), 0, 0), b(std::min(5000.0, high.x() + 1), 0, 0);
        ClipToShell(made, a, b, outer, inner, *this);
        // Letters on the -y side of the cylinder along x.
        Rotate(made, -M_PI / 2, SPAvector(1, 0, 0));
        Align(made, align, size.width);
    API_END
    return Finish(body, made, result);
}

outcome CAPI_Support::api_kvz_engrave_ring(BODY*& body, const CString& text, double d,
                                           double max_width, double g, double depth, double h) {
    const int n = text.GetLength();
    BODY* made = nullptr;
    API_BEGIN
        if (n == 0) throw kernel_exception(outcome(KERR_BAD_ARGUMENT, "empty text"));
        const TextSize size = SizeText(n, max_width, g, h);
        const double outer = d / 2 + 1, inner = d / 2 - depth;
        const double length = PrismLength(outer);
        made = MakeTextPrism(*this, text, size, length, 0);
        // Letters upright along +z, facing -y; the prism ends at y = 0.
        Rotate(made, -M_PI / 2, SPAvector(1, 0, 0));
        Move(made, -size.width / 2, -length / 2, 0);
        SPAposition low, high;
        check_outcome(api_get_entity_box(AsEntity(made), low, high));
        const SPAposition a(0, 0, std::max(-300.0, low.z() - 1)), b(0, 0, std::min(300.0, high.z() + 1));
        ClipToShell(made, a, b, outer, inner, *this);
    API_END
    return Finish(body, made, result);
}

outcome api_kvz_subtract_text(BODY* text, BODY* blank) {
    if (!text) return outcome();
    if (api_face_count(text) == 0) {
        api_del_entity(AsEntity(text));
        return outcome();
    }
    // Pockets cut directly have checked their own faces and edges; a Boolean's
    // result gets the full check, and only when that fails does it matter
    // whether the part was valid before.
    const long direct_cuts = api_direct_pocket_cuts();
    bool spoilt = false;
    API_BEGIN
        check_outcome(api_subtract(text, blank));
        std::string why;
        if (api_direct_pocket_cuts() == direct_cuts && !api_check_solid(blank, &why)) {
            spoilt = true;
            throw kernel_exception(outcome(KERR_BOOLEAN, "the engraved body is not a valid solid: " + why));
        }
    API_END
    // A part that was no valid solid before the cut keeps the cut as it comes.
    if (spoilt && !api_check_solid(blank)) return api_subtract(text, blank);
    return result;
}
