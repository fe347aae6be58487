// The stretch and the checked shape steps of the stroke-template units
// (MOC_StrokeSteps.h).
#include "MOC_StrokeSteps.h"

#include <algorithm>
#include <string>

#include "EntityRef.h"
#include "StretchSteps.h"

namespace stroke_steps {

namespace {

// Passed to shape_steps::StretchAlongZ as its doubling count for every template stretch in this
// file.
constexpr int kDoublings = 11;  // the slab reaches 2048 of its thickness

// Every refusal in this file goes out as one kernel_exception with the KERR_GEOMETRY code and why
// as its text, so the caller's transaction treats it as a failed modelling step.
[[noreturn]] void Fail(const std::string& why) { throw kernel_exception(outcome(KERR_GEOMETRY, why.c_str())); }

}  // namespace

void StretchTemplateAlongZ(BODY*& body, double z0, double b, double c) {
    // body is passed by reference, so the stretch may replace it. A false return is reported with
    // std::to_string, which writes six decimals: b = 12.5 at z0 = 40 reads "12.500000 at z =
    // 40.000000".
    if (!shape_steps::StretchAlongZ(body, z0, b, c, kDoublings))
        Fail("the template could not be lengthened by " + std::to_string(b) + " at z = " + std::to_string(z0));
}

BODY* Cone(const SPAposition& a, const SPAposition& b, double ra, double rb) {
    BODY* body = nullptr;
    // Both base radii are ra, so the base is a circle, and rb is the radius at b.
    check_outcome(api_solid_cylinder_cone(a, b, ra, ra, rb, nullptr, body));
    return body;
}
BODY* Cylinder(const SPAposition& a, const SPAposition& b, double r) { return Cone(a, b, r, r); }
BODY* Box(const SPAposition& a, const SPAposition& b) {
    BODY* body = nullptr;
    check_outcome(api_solid_block(a, b, body));
    return body;
}
BODY* Copy(BODY* body) {
    BODY* copy = nullptr;
    check_outcome(api_copy_body(body, copy));
    return copy;
}
void Unite(BODY* tool, BODY* blank) { check_outcome(api_unite(tool, blank)); }
void Subtract(BODY* tool, BODY* blank) { check_outcome(api_subtract(tool, blank)); }
void Move(BODY* body, const SPAvector& v) {
    check_outcome(api_transform_entity(AsEntity(body), translate_transf(v)));
}
void Turn(BODY* body, const SPAvector& axis, double angle) {
    check_outcome(api_transform_entity(AsEntity(body), rotate_transf(angle, axis)));
}

bool IsOneOf(const CString& text, std::initializer_list<const wchar_t*> codes) {
    for (const wchar_t* c : codes)
        if (text == CString(c)) return true;
    return false;
}

// std::max keeps the count at or above 0: "ABCDE" with n = 7 gives Left(0), an empty text.
CString WithoutLast(const CString& text, int n) { return text.Left(std::max(0, text.GetLength() - n)); }

CString BeforeStroke(const CString& text) {
    const int at = text.Find(L"ST");
    // Find gives -1 when there is no "ST": "PT50ST100" gives "PT50", and a text starting with "ST"
    // gives an empty text as well.
    return at < 0 ? CString() : text.Left(at);
}

}  // namespace stroke_steps
