// Turned bodies from an outline of lines and arcs: the round drawn into the
// outline is there, with the volume Pappus gives.
#include <gtest/gtest.h>

#include <cmath>

#include "RevolvedOutline.h"
#include "geometry_test_support.h"

namespace {

class RevolvedOutlineTest : public GeometryTest {};

// The corner spandrel of a round of radius rho (square corner less the
// quarter disc): its area, and its centroid's distance from the corner's sides.
double SpandrelArea(double rho) { return rho * rho * (1 - M_PI / 4); }
double SpandrelOffset(double rho) { return rho * (10 - 3 * M_PI) / (3 * (4 - M_PI)); }

TEST_F(RevolvedOutlineTest, DiscWithARoundedRimAboutZ) {
    // Disc of radius 10, 4 high, its top rim rounded 1: outline in x = 0,
    // y >= 0, turned about z.
    auto at = [](double y, double z) { return SPAposition(0, y, z); };
    BODY* disc = nullptr;
    ASSERT_TRUE(RevolveOutline({LineTo(at(0, 0)), LineTo(at(10, 0)), LineTo(at(10, 3)),
                                ArcTo(at(9, 4), at(9, 3)), LineTo(at(0, 4))},
                               SPAposition(0, 0, 0), SPAvector(0, 0, 1), disc)
                    .ok());
    ASSERT_NE(disc, nullptr);
    EXPECT_TRUE(api_check_solid(disc));
    const double lost = 2 * M_PI * (10 - SpandrelOffset(1)) * SpandrelArea(1);
    EXPECT_NEAR(Volume(disc), M_PI * 100 * 4 - lost, 1e-6);
    ExpectBox(disc, SPAposition(-10, -10, 0), SPAposition(10, 10, 4));
}

TEST_F(RevolvedOutlineTest, RepeatedCornersAreLeftOutAlongX) {
    // A stepped shaft along x whose step has no height: the repeated corner
    // adds no piece and the shaft is one cylinder 20 long, radius 3.
    auto at = [](double x, double r) { return SPAposition(x, 0, r); };
    BODY* shaft = nullptr;
    ASSERT_TRUE(RevolveOutline({LineTo(at(0, 0)), LineTo(at(0, 3)), LineTo(at(10, 3)),
                                LineTo(at(10, 3)), LineTo(at(20, 3)), LineTo(at(20, 0)),
                                LineTo(at(0, 0))},
                               SPAposition(0, 0, 0), SPAvector(1, 0, 0), shaft)
                    .ok());
    EXPECT_TRUE(api_check_solid(shaft));
    EXPECT_NEAR(Volume(shaft), M_PI * 9 * 20, 1e-6);
}

TEST_F(RevolvedOutlineTest, AnOutlineThatCannotBeMadeMakesNothing) {
    BODY* none = nullptr;
    EXPECT_FALSE(RevolveOutline({LineTo(SPAposition(0, 1, 0)), LineTo(SPAposition(0, 2, 0))},
                                SPAposition(0, 0, 0), SPAvector(0, 0, 1), none)
                     .ok());
    EXPECT_EQ(none, nullptr);
    // An arc whose ends lie at different distances from its centre.
    EXPECT_FALSE(RevolveOutline({LineTo(SPAposition(0, 1, 0)), LineTo(SPAposition(0, 4, 0)),
                                 ArcTo(SPAposition(0, 1, 5), SPAposition(0, 1, 1))},
                                SPAposition(0, 0, 0), SPAvector(0, 0, 1), none)
                     .ok());
    EXPECT_EQ(none, nullptr);
}

}  // namespace
