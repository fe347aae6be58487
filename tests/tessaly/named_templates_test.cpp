// The template stop GUVQ, one file per head size A and length L, and the
// parts FRASK read from the file named after their part number: the file each
// order loads (told by its bodies' boxes), the ordered length LC cut from the
// stop's free end, and part numbers that could leave the template folder.
#include <gtest/gtest.h>

#include "probes.h"

using namespace tessaly;

namespace {

double Disc(double d) { return kPi * d * d / 4; }

Request Guvq(double A, double L) {
    Request q;
    q.classType = 27;
    q.Set("Type", "GUVQ").Set("Order", "GUVQ-1").Set("A", A).Set("L", L).Set("D", A - 6).Set("E", L);
    return q;
}

Request Frask(const std::string& type, const std::string& order) {
    Request q;
    q.classType = 41;
    q.Set("Type", type).Set("Order", order);
    return q;
}

}  // namespace

// The sample stops are 2 L + 16 long to the head's top with a washer on it,
// A across the head: A 18 and L 20 load "Cv_GUVQ4", 56 long and 18 across.
TEST(TessalyNamedTemplates, GuvqLoadsTheFileOfItsHeadAndLength) {
    for (double A : {16.0, 18.0, 24.0, 27.0})
        for (double L : {13.0, 20.0}) {
            SCOPED_TRACE("A=" + std::to_string(A) + " L=" + std::to_string(L));
            const auto built = BuildWithoutEngraving(Guvq(A, L));
            const auto bodies = Bodies(*built);
            ASSERT_EQ(bodies.size(), 2u);
            EXPECT_TRUE(built->messages.empty());
            const double lo[3] = {0, -A / 2, -A / 2}, hi[3] = {2 * L + 16, A / 2, A / 2};
            ExpectBox(bodies[0], lo, hi);
            const double D = A - 6;
            const double stop = Disc(D) * (2 * L + 10) + Disc(A) * 6 - Disc(D / 2) * 8;
            EXPECT_NEAR(VolumeOf(bodies[0]), stop, 1e-6 * stop);
        }
    const auto none = BuildWithoutEngraving(Guvq(17, 20));
    EXPECT_EQ(none->model, nullptr);
    ASSERT_FALSE(none->messages.empty());
    EXPECT_EQ(none->messages.back(), L"Cannot build GUVQ: no template for A=17 L=20");
}

// An ordered LC shorter than the marked shank takes pi D^2/4 LC off its free
// end; LC replaces L first, so LC 13 on a stop 20 long loads the 13 long file.
TEST(TessalyNamedTemplates, GuvqLengthCutFromTheFreeEnd) {
    struct Case {
        double L, LC, fileL;
    };
    for (const Case& c : {Case{20, 20, 20}, Case{20, 13, 13}, Case{13, 13, 13}, Case{20, 6, -1}}) {
        SCOPED_TRACE("L=" + std::to_string(c.L) + " LC=" + std::to_string(c.LC));
        Request q = Guvq(18, c.L);
        q.Set("E", 20).Set("LC", c.LC);
        const auto cut = BuildWithoutEngraving(q);
        if (c.fileL < 0) {  // L 6 has no file
            EXPECT_EQ(cut->model, nullptr);
            continue;
        }
        const auto whole = BuildWithoutEngraving(Guvq(18, c.fileL));
        const auto bodies = Bodies(*cut);
        ASSERT_EQ(bodies.size(), 2u);
        EXPECT_TRUE(IsValidSolid(bodies[0]));
        EXPECT_NEAR(VolumeOf(Bodies(*whole)[0]) - VolumeOf(bodies[0]), Disc(12) * c.LC, 1e-6 * Disc(12) * c.LC);
        EXPECT_NEAR(BoxOf(bodies[0]).lo.x(), c.LC, 1e-6);
    }
}

// FRASK reads the file of its Order: ABC-12 loads ABC-12.stp (a block 20 by
// 10 by 5), unmarked for a Type that names no marking.
TEST(TessalyNamedTemplates, FraskLoadsTheFileNamedByTheOrder) {
    const auto built = Build(Frask("FRASK", "ABC-12"));
    ASSERT_NE(built->Body(), nullptr);
    EXPECT_TRUE(built->messages.empty());
    EXPECT_EQ(built->Leaves()[0].name, L"ABC-12_1");
    EXPECT_NEAR(VolumeOf(built->Body()), 1000, 1e-6);
    const double lo[3] = {0, 0, 0}, hi[3] = {20, 10, 5};
    ExpectBox(built->Body(), lo, hi);
}

// Part numbers that could reach a file outside the template folder find no
// file: no model, and the message says so.
TEST(TessalyNamedTemplates, FraskOrderThatIsNoPlainFileNameFindsNoFile) {
    for (const char* order : {"../Tessaly/ABC-12", "./ABC-12", "Tessaly/ABC-12", "Tessaly\\ABC-12", "C:ABC-12",
                              "..", ""}) {
        SCOPED_TRACE(order);
        const auto built = BuildWithoutEngraving(Frask("F-EV", order));
        EXPECT_EQ(built->model, nullptr);
        ASSERT_FALSE(built->messages.empty());
        const std::wstring says = *order ? L"Cannot build FRASK: the template " + Wide(order) + L" is not installed"
                                         : L"Cannot build FRASK: no template for an empty Order";
        EXPECT_EQ(built->messages.back(), says);
    }
}

// G-NOVA marks the second body; a file with one body is left unmarked.
TEST(TessalyNamedTemplates, FraskWithoutTheBodyToMarkBuildsUnmarked) {
    const auto built = Build(Frask("G-NOVA", "G-NOVA24-B"));
    ASSERT_NE(built->Body(), nullptr);
    EXPECT_TRUE(built->messages.empty());
    EXPECT_TRUE(IsValidSolid(built->Body()));
    EXPECT_NEAR(VolumeOf(built->Body()), 8000, 1e-6);
}
