// What a user checks on a bushing feature: a valid closed solid, its volume,
// its box, and where a ray first meets it. Plus the plain blanks the
// features are cut into.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EntityRef.h"
#include "SBALR_Model.h"
#include "ShapeSteps.h"
#include "kernel/kernel.hxx"

namespace features {

using shape_steps::kPi;
inline double Rad(double degrees) { return degrees * kPi / 180.0; }

inline double VolumeOf(BODY* b) {
    double v = 0, a = 0;
    api_mass_props(b, v, a);
    return v;
}

struct Box {
    SPAposition low, high;
};
inline Box BoxOf(BODY* b) {
    Box box;
    api_get_entity_box(AsEntity(b), box.low, box.high);
    return box;
}

// Distance along the ray from p along v to the first face it meets;
// infinity when it meets none.
inline double FirstHit(BODY* b, const SPAposition& p, const SPAvector& v) {
    ENTITY_LIST hits;
    std::vector<double> params;
    api_ray_fire(AsEntity(b), p, SPAunit_vector(v), 1e-4, 1, hits, &params, ray_filter::faces);
    return params.empty() ? std::numeric_limits<double>::infinity() : params.front();
}

inline ::testing::AssertionResult IsValidSolid(BODY* b) {
    if (!b) return ::testing::AssertionFailure() << "no body";
    std::string why;
    if (!api_check_solid(b, &why)) return ::testing::AssertionFailure() << why;
    return ::testing::AssertionSuccess();
}

inline BODY* Cylinder(double r, double z0, double z1) {
    BODY* b = nullptr;
    api_solid_cylinder_cone(SPAposition(0, 0, z0), SPAposition(0, 0, z1), r, r, r, nullptr, b);
    return b;
}
inline BODY* Block(const SPAposition& a, const SPAposition& b) {
    BODY* body = nullptr;
    api_solid_block(a, b, body);
    return body;
}

// Flange 40 x 10 with a straight shank 16 x 50: the tip face at z = 60.
constexpr double kFlangeDia = 40, kFlangeHeight = 10, kShankDia = 16, kShankLength = 50;
inline BODY* PlainBushing() {
    BODY* b = Cylinder(kFlangeDia / 2, 0, kFlangeHeight);
    api_unite(Cylinder(kShankDia / 2, kFlangeHeight, kFlangeHeight + kShankLength), b);
    return b;
}
inline double PlainBushingVolume() {
    return kPi * 20 * 20 * kFlangeHeight + kPi * 8 * 8 * kShankLength;
}

// Frustum of height h between radii r1 and r2.
inline double Frustum(double h, double r1, double r2) {
    return kPi * h / 3 * (r1 * r1 + r1 * r2 + r2 * r2);
}

// Region a convex (or concave) round of radius r removes (adds) at a right
// angle edge at radius R from the axis, turned about it: area
// (1 - π/4)·r², its centroid 0.2234·r from the corner (side -1: towards the
// axis, +1: away from it).
inline double RoundRing(double r, double R, double side) {
    const double area = (1 - kPi / 4) * r * r;
    const double c = (10 - 3 * kPi) / (12 - 3 * kPi) * r;
    return area * 2 * kPi * (R + side * c);
}

}  // namespace features
