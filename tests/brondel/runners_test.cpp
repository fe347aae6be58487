// Runner grooves in the tip face of a 40 x 40 block standing in for the
// bushing (tip face at z = 60): section areas worked out by hand, depth and
// wall angle by rays, and which runs each layout cuts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "feature_checks.h"

using namespace features;

namespace {

constexpr double hf = 10, L = 50, zt = hf + L;

BODY* TipBlock() { return Block(SPAposition(-20, -20, 0), SPAposition(20, 20, zt)); }
constexpr double kBlockVolume = 40.0 * 40.0 * zt;

// Layouts in the order H, I, X, T, J, L, P; a letter orders its layout.
struct Layouts {
    double v[7] = {-1, -1, -1, -1, -1, -1, -1};
    explicit Layouts(const char* letters) {
        const char* order = "HIXTJLP";
        for (const char* c = letters; *c; ++c)
            for (int i = 0; i < 7; ++i)
                if (order[i] == *c) v[i] = 1;
    }
};

enum class Section { W, R, Q };

// The block after cutting the layouts with one of the three sections:
// trapezoid W 6, t2 4, GC 10; round R2 2; U-shape Qh 1.
BODY* Cut(CSBALR_Model& model, Section s, const char* letters) {
    const Layouts l(letters);
    const double* v = l.v;
    BODY* b = TipBlock();
    BODY *xRun = nullptr, *yRun = nullptr;
    switch (s) {
    case Section::W:
        model.MakeRunnerProfileW(6, 4, 10, hf, L, xRun, yRun);
        model.CutRunnersW(v[0], v[1], v[2], v[3], v[4], v[5], v[6], L, hf, xRun, yRun, b);
        break;
    case Section::R:
        model.CutRunnersR(v[0], v[1], v[2], v[3], v[4], v[5], v[6], 2, L, hf, b);
        break;
    case Section::Q:
        model.MakeRunnerProfileQ(1, L, hf, yRun, xRun);
        model.CutRunnersQ(v[1], v[0], v[2], v[3], v[4], v[5], v[6], yRun, xRun, L, hf, b);
        break;
    }
    return b;
}

// Section areas: the trapezoid less its two bottom rounds (interior angle
// 100 degrees); the half circle; the U of two 5-degree walls on a 170-degree arc.
double AreaW() {
    const double bottom = 3 - std::tan(Rad(10)) * 4, theta = Rad(100), r = 0.5;
    const double spandrel = r * r * (1 / std::tan(theta / 2) - (kPi - theta) / 2);
    return (3 + bottom) * 4 - 2 * spandrel;
}
double AreaR() { return kPi * 4 / 2; }
double AreaQ() {
    const double a = Rad(5), chordDrop = std::sin(a), low = std::cos(a);
    const double high = low + std::tan(a) * (1 + chordDrop);
    const double arcSegment = 0.5 * (Rad(170) - std::sin(Rad(170)));
    return (low + high) * (1 + chordDrop) + arcSegment;
}

double DepthAt(BODY* b, double x, double y) {
    return FirstHit(b, SPAposition(x, y, zt + 10), SPAvector(0, 0, -1)) - 10;
}

}  // namespace

TEST(BrondelRunners, OneRunPerLayoutRemovesSectionTimesLength) {
    struct Case {
        Section s;
        double area, depth;
    };
    const Case sections[] = {{Section::W, AreaW(), 4}, {Section::R, AreaR(), 2}, {Section::Q, AreaQ(), 2}};
    struct Run {
        const char* layout;
        double length;           // inside the block
        double x, y;             // a point on the run
        double offX, offY;       // a point off it
    };
    const Run runs[] = {
        {"H", 40, 10, 0, 0, 10},
        {"I", 40, 0, -10, 10, 0},
        {"P", 20, 10, 0, -10, 0},
        {"L", 20, 0, 10, 0, -10},
    };
    for (const Case& c : sections)
        for (const Run& r : runs) {
            SCOPED_TRACE(std::string("section ") + std::to_string(static_cast<int>(c.s)) + " layout " + r.layout);
            kernel_scope scope;
            CSBALR_Model model;
            BODY* b = Cut(model, c.s, r.layout);
            ASSERT_TRUE(IsValidSolid(b));
            EXPECT_NEAR(kBlockVolume - VolumeOf(b), c.area * r.length, 1e-4);
            EXPECT_NEAR(DepthAt(b, r.x, r.y), c.depth, 1e-6);
            EXPECT_NEAR(DepthAt(b, r.offX, r.offY), 0, 1e-6);
            EXPECT_TRUE(model.m_strMessage.IsEmpty());
        }
}

TEST(BrondelRunners, TrapezoidWidthAndWalls) {
    kernel_scope scope;
    CSBALR_Model model;
    BODY* b = Cut(model, Section::W, "I");
    // 6 wide at the face, walls 10 degrees from the vertical.
    EXPECT_NEAR(DepthAt(b, 2.5, 10), 0.5 / std::tan(Rad(10)), 1e-6);
    EXPECT_NEAR(DepthAt(b, -2.5, 10), 0.5 / std::tan(Rad(10)), 1e-6);
    EXPECT_NEAR(DepthAt(b, 3.01, 10), 0, 1e-6);
    // Flat bottom between the rounds (from ±1.875 outwards).
    EXPECT_NEAR(DepthAt(b, 1.8, 10), 4, 1e-6);
}

TEST(BrondelRunners, CombinedLayoutsEqualTheirRuns) {
    // X is H and I; T is H and the +y half; J is I and the +x half; an x run
    // cut twice (X and P together) is the X layout.
    const std::pair<const char*, const char*> same[] = {
        {"X", "HI"}, {"XP", "X"}, {"T", "HL"}, {"J", "IP"}, {"XTJLP", "X"},
    };
    for (Section s : {Section::W, Section::R, Section::Q})
        for (const auto& p : same) {
            SCOPED_TRACE(std::string(p.first) + " = " + p.second);
            kernel_scope scope;
            CSBALR_Model model;
            BODY* a = Cut(model, s, p.first);
            BODY* b = Cut(model, s, p.second);
            ASSERT_TRUE(IsValidSolid(a));
            EXPECT_NEAR(VolumeOf(a), VolumeOf(b), 1e-4);
            EXPECT_GT(kBlockVolume - VolumeOf(a), 1);
        }
    // T leaves the -y half whole, J the -x half.
    kernel_scope scope;
    CSBALR_Model model;
    BODY* t = Cut(model, Section::R, "T");
    EXPECT_NEAR(DepthAt(t, 0, 10), 2, 1e-6);
    EXPECT_NEAR(DepthAt(t, 0, -10), 0, 1e-6);
    BODY* j = Cut(model, Section::R, "J");
    EXPECT_NEAR(DepthAt(j, 10, 0), 2, 1e-6);
    EXPECT_NEAR(DepthAt(j, -10, 0), 0, 1e-6);
}

TEST(BrondelRunners, NothingOrderedOrNoSectionCutsNothing) {
    kernel_scope scope;
    CSBALR_Model model;
    for (Section s : {Section::W, Section::R, Section::Q}) {
        BODY* b = Cut(model, s, "");
        EXPECT_NEAR(VolumeOf(b), kBlockVolume, 1e-6);
    }
    // Walls that meet above the bottom leave no section.
    BODY *xRun = nullptr, *yRun = nullptr;
    model.MakeRunnerProfileW(2, 8, 10, hf, L, xRun, yRun);
    EXPECT_EQ(xRun, nullptr);
    BODY* b = TipBlock();
    model.CutRunnersW(1, 1, 1, 1, 1, 1, 1, L, hf, xRun, yRun, b);
    EXPECT_NEAR(VolumeOf(b), kBlockVolume, 1e-6);
    EXPECT_TRUE(model.m_strMessage.IsEmpty());
}
