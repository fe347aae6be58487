// Small helpers shared by the kernel tests.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "entity_impl.hxx"
#include "kernel/kernel.hxx"

inline BODY* make_block(double x0, double y0, double z0, double x1, double y1, double z1) {
    BODY* b = nullptr;
    EXPECT_TRUE(api_solid_block(SPAposition(x0, y0, z0), SPAposition(x1, y1, z1), b).ok());
    return b;
}

inline BODY* make_cylinder(const SPAposition& a, const SPAposition& b, double r) {
    BODY* c = nullptr;
    EXPECT_TRUE(api_solid_cylinder_cone(a, b, r, r, r, nullptr, c).ok());
    return c;
}

inline double volume_of(BODY* b) {
    double v = 0, a = 0;
    EXPECT_TRUE(api_mass_props(b, v, a).ok());
    return v;
}

struct box3 {
    SPAposition lo, hi;
};
inline box3 box_of(ENTITY* e) {
    box3 b;
    EXPECT_TRUE(api_get_entity_box(e, b.lo, b.hi).ok());
    return b;
}

// First edge (or face) hit by the ray from p along v, as a builder picks it.
inline EDGE* pick_edge(BODY* body, const SPAposition& p, const SPAvector& v) {
    ENTITY_LIST hits;
    if (!api_ray_fire(body, p, SPAunit_vector(v), 100 * SPAresabs, 0, hits, nullptr, ray_filter::edges).ok())
        return nullptr;
    return static_cast<EDGE*>(hits.first());
}
inline FACE* pick_face(BODY* body, const SPAposition& p, const SPAvector& v) {
    ENTITY_LIST hits;
    if (!api_ray_fire(body, p, SPAunit_vector(v), 100 * SPAresabs, 0, hits, nullptr, ray_filter::faces).ok())
        return nullptr;
    return static_cast<FACE*>(hits.first());
}

inline void expect_valid_solid(BODY* b) {
    std::string why;
    EXPECT_TRUE(api_check_solid(b, &why)) << why;
}

// Every test runs in its own entity store.
class KernelTest : public ::testing::Test {
protected:
    kernel_scope scope_;
    void TearDown() override { EXPECT_EQ(api_bb_depth(), 0); }
};
