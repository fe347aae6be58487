// Probes a user makes on a built body: whether a point lies in material, and
// what an engraving took away (tests/tessaly).
#pragma once

#include <string>
#include <vector>

#include "tessaly_build.h"

namespace tessaly {

using plugin_build::IsValidSolid;

// True when material surrounds p: a cube 0.02 across at p keeps volume
// inside the body.
inline bool SolidAt(BODY* b, const SPAposition& p) {
    kernel_scope scope;
    BODY* copy = nullptr;
    if (!b || !api_copy_body(b, copy).ok()) return false;
    BODY* cube = nullptr;
    const double h = 0.01;
    api_solid_block(SPAposition(p.x() - h, p.y() - h, p.z() - h), SPAposition(p.x() + h, p.y() + h, p.z() + h), cube);
    if (!api_intersect(cube, copy).ok()) return false;
    return VolumeOf(copy) > 1e-7;
}

// A point and whether it must lie in material.
struct Probe {
    double x, y, z;
    bool solid;
};

inline void ExpectProbes(BODY* b, const std::vector<Probe>& probes) {
    for (const Probe& p : probes)
        EXPECT_EQ(SolidAt(b, SPAposition(p.x, p.y, p.z)), p.solid)
            << "at (" << p.x << ", " << p.y << ", " << p.z << ")";
}

inline void ExpectBox(BODY* b, const double lo[3], const double hi[3]) {
    const Box box = BoxOf(b);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.lo.coordinate(i), lo[i], 1e-3) << "low end of axis " << i;
        EXPECT_NEAR(box.hi.coordinate(i), hi[i], 1e-3) << "high end of axis " << i;
    }
}

// The bodies of a build, in order.
inline std::vector<BODY*> Bodies(const Result& r) {
    std::vector<BODY*> out;
    for (const auto& leaf : r.Leaves()) out.push_back(leaf.body);
    return out;
}

}  // namespace tessaly
