// The stretches along z: a body cut at a plane, its two parts moved apart or
// together, and the gap filled with a slab of the section repeated.
#include "StretchSteps.h"

#include <cmath>
#include <vector>

#include "EntityRef.h"

namespace shape_steps {

namespace {

constexpr double kFar = 10000;

// The bodies one stretch makes; those still alive when the stretch gives up
// are deleted, so a failed stretch leaves nothing behind.
class Scratch {
public:
    ~Scratch() {
        if (done_) return;
        for (BODY* b : made_)
            if (is_alive(AsEntity(b))) api_del_entity(AsEntity(b));
    }
    BODY* Keep(BODY* b) {
        if (b) made_.push_back(b);
        return b;
    }
    BODY* Copy(BODY* body) {
        BODY* copy = nullptr;
        if (!api_copy_body(body, copy).ok()) return nullptr;
        return Keep(copy);
    }
    // A cylinder of radius r about the z axis from z1 to z2 (z1 < z2).
    BODY* Core(double z1, double z2, double r) {
        BODY* cyl = nullptr;
        if (!api_solid_cylinder_cone(SPAposition(0, 0, z1), SPAposition(0, 0, z2), r, r, r, nullptr, cyl)
                 .ok())
            return nullptr;
        return Keep(cyl);
    }
    // The ring between the radii inner and outer from z1 to z2.
    BODY* Ring(double z1, double z2, double inner, double outer) {
        BODY* ring = Core(z1, z2, outer);
        BODY* hole = Core(z1, z2, inner);
        if (!ring || !hole || !api_subtract(hole, ring).ok()) return nullptr;
        return ring;
    }
    void Done() { done_ = true; }

private:
    std::vector<BODY*> made_;
    bool done_ = false;
};

bool Subtract(BODY* tool, BODY* blank) { return tool && blank && api_subtract(tool, blank).ok(); }
bool Intersect(BODY* tool, BODY* blank) { return tool && blank && api_intersect(tool, blank).ok(); }
bool Unite(BODY* tool, BODY* blank) { return tool && blank && api_unite(tool, blank).ok(); }
bool MoveZ(BODY* body, double dz) {
    return body && api_transform_entity(AsEntity(body), translate_transf(SPAvector(0, 0, dz))).ok();
}

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// slab (thickness c, its bottom at z0 - c) doubled at least `doublings`
// times and on until it reaches z0 + b, then cut at z0 + b.
bool GrowSlab(Scratch& scratch, BODY* slab, double z0, double b, double c, int doublings) {
    double length = c;
    for (int i = 0; i < doublings || length < b + c; ++i) {
        BODY* next = scratch.Copy(slab);
        if (!MoveZ(next, length) || !Unite(next, slab)) return false;
        length *= 2;
    }
    return length <= b + c || Subtract(scratch.Core(z0 + b, kFar, kFar), slab);
}

// The faces of slab on its top plane z0 swept up by b: the prism of the
// section just below z0, z0 to z0 + b. What the doubled slab makes on a
// section that stays the same through the slab, in two Booleans however long
// b is, where the doubling would split every curved face of the section at
// each copy (thousands of faces for a bore crossing the plane). Null when the
// slab has no such face or a sweep is refused.
BODY* SectionPrism(Scratch& scratch, BODY* slab, double z0, double b) {
    ENTITY_LIST faces;
    if (!api_get_faces(AsEntity(slab), faces).ok()) return nullptr;
    BODY* prism = nullptr;
    for (int i = 0; i < faces.count(); ++i) {
        ENTITY* e = faces[i];
        FACE* face = AsFace(e);
        SPAvector normal;
        SPAposition low, high;
        if (!face || !api_face_normal(face, normal).ok() || normal.z() < 1 - 1e-9) continue;
        if (!api_get_entity_box(e, low, high).ok() || std::fabs(low.z() - z0) > 1e-6 ||
            std::fabs(high.z() - z0) > 1e-6)
            continue;
        sweep_options opts;
        BODY* piece = nullptr;
        if (!api_sweep_with_options(e, SPAvector(0, 0, b), &opts, piece).ok() || !scratch.Keep(piece)) return nullptr;
        if (!prism)
            prism = piece;
        else if (!Unite(piece, prism))
            return nullptr;
    }
    return prism;
}

// The slab's section lengthened to z0 + b: its prism, or where none can be
// made the slab doubled up to it. The filler, or null on failure.
BODY* Filler(Scratch& scratch, BODY* slab, double z0, double b, double c, int doublings) {
    if (BODY* prism = SectionPrism(scratch, slab, z0, b)) {
        api_del_entity(AsEntity(slab));
        return prism;
    }
    return GrowSlab(scratch, slab, z0, b, c, doublings) ? slab : nullptr;
}

void Replace(BODY*& body, BODY* result, Scratch& scratch) {
    scratch.Done();
    api_del_entity(AsEntity(body));
    body = result;
}

}  // namespace

bool StretchAlongZ(BODY*& body, double z0, double b, double c, int doublings) {
    if (!body || !Finite({z0, b, c}) || !(c > 0)) return false;
    if (std::fabs(b) <= SPAresabs) return true;
    Scratch scratch;
    BODY* lower = scratch.Copy(body);
    BODY* upper = scratch.Copy(body);
    if (!Subtract(scratch.Core(z0, kFar, kFar), lower) || !Subtract(scratch.Core(-kFar, z0, kFar), upper))
        return false;
    if (b > 0) {
        BODY* slab = scratch.Copy(lower);
        if (!Subtract(scratch.Core(-kFar, z0 - c, kFar), slab)) return false;
        BODY* filler = Filler(scratch, slab, z0, b, c, doublings);
        if (!filler || !Unite(filler, lower)) return false;
    }
    if (!MoveZ(upper, b) || !Unite(upper, lower)) return false;
    Replace(body, lower, scratch);
    return true;
}

bool StretchCoreAlongZ(BODY*& body, double z0, double b, double c, double d, int doublings) {
    if (!body || !Finite({z0, b, c, d}) || !(c > 0) || !(d > 0) || b < 0) return false;
    if (b <= SPAresabs) return true;
    const double r = d / 2;
    Scratch scratch;
    BODY* lower = scratch.Copy(body);
    BODY* upper = scratch.Copy(body);
    BODY* slab = scratch.Copy(body);
    if (!Subtract(scratch.Core(z0, kFar, r), lower) || !Intersect(scratch.Core(z0, kFar, r), upper) ||
        !Intersect(scratch.Core(z0 - c, z0, r), slab))
        return false;
    BODY* filler = Filler(scratch, slab, z0, b, c, doublings);
    if (!filler || !Unite(filler, lower) || !MoveZ(upper, b) || !Unite(upper, lower)) return false;
    Replace(body, lower, scratch);
    return true;
}

bool ShiftCoreAlongZ(BODY*& body, double z0, double b, int flag, double c, double d) {
    if (!body || !Finite({z0, b, c, d}) || !(c > 0) || !(d > 0) || b < 0) return false;
    if (b <= SPAresabs) return true;
    Scratch scratch;
    BODY* first = scratch.Copy(body);
    BODY* second = scratch.Copy(body);
    if (!first || !second) return false;
    if (flag == 1) {
        if (!Subtract(scratch.Core(z0 - b, kFar, c), first)) return false;
        if (d < c && !Subtract(scratch.Ring(-kFar, z0, d, c), first)) return false;
        if (!Subtract(scratch.Core(-kFar, z0, d), second) || !MoveZ(first, b)) return false;
    } else {
        if (!Subtract(scratch.Core(-kFar, z0 + b, d), first)) return false;
        if (d > c && !Subtract(scratch.Ring(z0, kFar, c, d), first)) return false;
        if (!Subtract(scratch.Core(z0, kFar, c), second) || !MoveZ(first, -b)) return false;
    }
    if (!Unite(second, first)) return false;
    Replace(body, first, scratch);
    return true;
}

}  // namespace shape_steps
