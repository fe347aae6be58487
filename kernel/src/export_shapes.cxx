// Placing and meshing bodies for the writers.
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <TCollection_ExtendedString.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Mat.hxx>

#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "export_shapes.hxx"

// The images of the three unit axes become the matrix columns and the image of the origin becomes
// the translation part.
gp_GTrsf to_gtrsf(const SPAtransf& t) {
    // Columns are the images of the axes, so the matrix storage order of
    // SPAtransf does not matter here.
    const SPAvector cx = t.apply(SPAvector(1, 0, 0));
    const SPAvector cy = t.apply(SPAvector(0, 1, 0));
    const SPAvector cz = t.apply(SPAvector(0, 0, 1));
    const SPAposition o = t.apply(SPAposition(0, 0, 0));
    gp_GTrsf g;
    g.SetVectorialPart(gp_Mat(cx.x(), cy.x(), cz.x(), cx.y(), cy.y(), cz.y(), cx.z(), cy.z(), cz.z()));
    g.SetTranslationPart(gp_XYZ(o.x(), o.y(), o.z()));
    return g;
}

// Accepts only similarities whose scale lies within 1e-9 of 1. A matrix that gp_Trsf refuses
// raises Standard_Failure, which becomes false, so the caller falls back to the general transform.
bool to_rigid_trsf(const SPAtransf& t, gp_Trsf& out) {
    double s = 0;
    if (!t.is_similarity(&s) || std::fabs(s - 1) > 1e-9) return false;
    const gp_GTrsf g = to_gtrsf(t);
    const gp_Mat& m = g.VectorialPart();
    const gp_XYZ& v = g.TranslationPart();
    try {
        out.SetValues(m(1, 1), m(1, 2), m(1, 3), v.X(), m(2, 1), m(2, 2), m(2, 3), v.Y(), m(3, 1),
                      m(3, 2), m(3, 3), v.Z());
    } catch (const Standard_Failure&) {
        return false;
    }
    return true;
}

// Gives the body's shape with its own location and any placement folded into the geometry, plus
// its face colours mapped onto the faces of the result. With no placement and no location, the
// body's shape is shared unless copy is set.
placed_body place_body(const BODY* body, const SPAtransf* place, bool copy) {
    placed_body p;
    p.has_colour = body->has_colour;
    p.colour = body->colour;
    if (body->shape.IsNull()) return p;

    // A body moved rigidly carries its placement as a location on its shape.
    // A file would write such a shape as a placed instance of a product of no
    // name, without its colour: the placement goes into the geometry instead,
    // so each body is one product in place.
    const TopLoc_Location own = body->shape.Location();
    // src is the shape at its definition; own holds the location that still has to be applied to
    // it.
    const TopoDS_Shape src = body->shape.Located(TopLoc_Location());
    gp_Trsf rigid = own.Transformation();
    gp_GTrsf general;
    bool is_rigid = true;
    const bool placed = place && !place->is_identity();
    if (placed) {
        gp_Trsf t;
        if (to_rigid_trsf(*place, t)) {
            // t * rigid applies the body's own location first and the placement after it.
            rigid = t * rigid;
        } else {
            // For a placement that is not rigid, the same order is kept in the general form: place
            // times own.
            general = to_gtrsf(*place);
            general.Multiply(gp_GTrsf(rigid));
            is_rigid = false;
        }
    }

    std::unique_ptr<BRepBuilderAPI_ModifyShape> op;
    // Non-rigid goes through GTransform; a rigid placement or a non-identity location goes through
    // Transform with copying; a bare copy uses Copy. Otherwise no operator is made.
    if (!is_rigid) {
        op = std::make_unique<BRepBuilderAPI_GTransform>(src, general, Standard_True);
    } else if (placed || !own.IsIdentity()) {
        op = std::make_unique<BRepBuilderAPI_Transform>(src, rigid, Standard_True);
    } else if (copy) {
        op = std::make_unique<BRepBuilderAPI_Copy>(src, Standard_True, Standard_False);
    }
    // Without an operator, src is the body's shape itself, because its location is the identity,
    // so the recorded faces still match it and are taken over unchanged.
    if (!op) {
        p.shape = src;
        for (const face_colour& fc : body->face_colours) p.face_colours.emplace_back(fc.face, fc.colour);
        return p;
    }
    // A failed operator raises, and the writers' catch blocks turn that into KERR_INTERNAL.
    if (!op->IsDone()) Standard_Failure::Raise("a body could not be placed for export");
    p.shape = op->Shape();
    // The face colours were recorded on the located shape. Moving each face by the inverse of own
    // gives that face as it lies in src, the form ModifiedShape knows.
    const TopLoc_Location undo = own.Inverted();
    for (const face_colour& fc : body->face_colours) {
        try {
            // ModifiedShape raises for a face that is not part of src; that colour is dropped.
            const TopoDS_Shape& image = op->ModifiedShape(fc.face.Moved(undo));
            if (!image.IsNull()) p.face_colours.emplace_back(image, fc.colour);
        } catch (const Standard_Failure&) {
            // a colour of a face the body no longer has
        }
    }
    return p;
}

// The triangulation is stored on the shape's faces, so callers hand in a copy. The deflection is
// absolute, the angular deflection is 0.5 radians, and meshing is not parallel.
void mesh_shape(const TopoDS_Shape& shape, double deflection) {
    if (shape.IsNull()) return;
    // Zero, negative, NaN and infinite values fall back to 0.01. NaN fails deflection > 0, which
    // is why the test is negated.
    if (!(deflection > 0) || !std::isfinite(deflection)) deflection = 0.01;
    BRepMesh_IncrementalMesh mesh(shape, deflection, Standard_False, 0.5, Standard_False);
}

// Encodes the text as UTF-16: code points above 0xFFFF become surrogate pairs, while zero and
// values above 0x10FFFF are dropped. For example, 0x1F600 gives v = 0xF600, which gives 0xD83D and
// 0xDE00.
TCollection_ExtendedString to_ext_string(const std::wstring& s) {
    TCollection_ExtendedString out;
    for (wchar_t wc : s) {
        const unsigned long c = static_cast<unsigned long>(wc);
        if (c >= 0x10000 && c <= 0x10FFFF) {  // outside the basic plane: a surrogate pair
            const unsigned long v = c - 0x10000;
            out.AssignCat(static_cast<Standard_ExtCharacter>(0xD800 + (v >> 10)));
            out.AssignCat(static_cast<Standard_ExtCharacter>(0xDC00 + (v & 0x3FF)));
        } else if (c < 0x10000 && c != 0) {
            out.AssignCat(static_cast<Standard_ExtCharacter>(c));
        }
    }
    return out;
}

// Undoes to_ext_string. Indices run from 1, a high surrogate followed by a low one is joined into
// one code point, and an unpaired surrogate is copied unchanged.
std::wstring from_ext_string(const TCollection_ExtendedString& s) {
    std::wstring out;
    for (int i = 1; i <= s.Length(); ++i) {
        const unsigned c = s.Value(i);
        // i < Length() ensures that a next unit exists before it is read.
        if (c >= 0xD800 && c < 0xDC00 && i < s.Length()) {
            const unsigned lo = s.Value(i + 1);
            if (lo >= 0xDC00 && lo < 0xE000) {
                out.push_back(static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00)));
                ++i;
                continue;
            }
        }
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

// On success the temporary file is renamed over the target, and a failed rename takes its errno.
// Every failure removes the temporary file first.
outcome finish_replacing(const std::string& tmp, const std::string& path, bool written, int error) {
    if (written) {
        if (std::rename(tmp.c_str(), path.c_str()) == 0) return {};
        error = errno;
    }
    std::remove(tmp.c_str());
    // With error 0 the message ends at the path, with no system reason.
    const std::string reason = error ? ": " + std::string(std::strerror(error)) : "";
    return outcome(KERR_FILE, "cannot write " + path + reason);
}
