// Washers, rings, tubes, sleeves and pillars checked as a user would: volumes
// worked out by hand from the dimensions, where a ray first meets the part,
// the dimensions a build sets, and the parts that cannot be made.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ELC_ModelSleeves.h"
#include "quorrin_build.h"

using namespace quorrin;

namespace {

// Material a chamfer c takes off the mouth of a bore of radius r, and off the
// rim of a face of radius R.
double MouthChamfer(double r, double c) { return kPi * c * c * (r + c / 3); }
double RimChamfer(double R, double c) { return kPi * c * c * (R - c / 3); }

}  // namespace

TEST(QuorrinSleeves, VolumesWorkedOutByHand) {
    struct Case {
        const char* what;
        Request q;
        double volume;
    };
    const double drillPoint = 5 * std::sqrt(3.0) / 3;  // 120-degree point of a 10 drill
    const Case cases[] = {
        // M8: bore 9 over 0..21, counterbore 14 over the last 9; D = 20 takes 0.8 chamfers.
        {"counterbored sleeve M8",
         Part(17, {{"M", 8}, {"D", 20}, {"L", 30}, {"H", 9}}),
         kPi * (100 * 30 - 4.5 * 4.5 * 21 - 49 * 9) - MouthChamfer(4.5, 0.8) -
             MouthChamfer(7, 0.8)},
        // "HN" ordered: the 9 bore runs through.
        {"counterbored sleeve M8 bored through",
         Part(17, {{"M", 8}, {"D", 20}, {"L", 30}, {"H", 9}, {"HN", 1}}),
         kPi * (100 * 30 - 4.5 * 4.5 * 30) - 2 * MouthChamfer(4.5, 0.8)},
        // M12 on D = 30: bore 14, counterbore 20 over 13; chamfers 0.8.
        {"counterbored sleeve M12",
         Part(17, {{"M", 12}, {"D", 30}, {"L", 50}, {"H", 13}}),
         kPi * (225 * 50 - 49 * 37 - 100 * 13) - MouthChamfer(7, 0.8) - MouthChamfer(10, 0.8)},
        // Pillar 30 x 80 drilled 10 for 20 from the end face with a 120-degree
        // point; 0.5 off the start face's rim and the bore's mouth.
        {"drilled pillar",
         Part(16, {{"D", 30}, {"d", 10}, {"E", 20}, {"L", 80}}),
         kPi * (225 * 80 - 25 * 20 - 25 * drillPoint / 3) - RimChamfer(15, 0.5) -
             MouthChamfer(5, 0.5)},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        ASSERT_NE(built->Body(), nullptr) << c.what;
        EXPECT_TRUE(built->messages.empty()) << c.what;
        std::string why;
        EXPECT_TRUE(api_check_solid(built->Body(), &why)) << c.what << ": " << why;
        EXPECT_NEAR(VolumeOf(built->Body()), c.volume, 1e-6 * c.volume) << c.what;
    }
}

TEST(QuorrinSleeves, FeaturesWhereWorkedOut) {
    struct Case {
        const char* what;
        Request q;
        SPAposition from;
        SPAvector along;
        double at;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // Open washer: cut off below y = -6, a wall left below the 10.5 bore;
        // with K = 5 inside the 13 bore the washer is open.
        {"washer cut at -K", Part(24, {{"D", 20}, {"d", 10.5}, {"K", 6}}), {2, -20, 0}, {0, 1, 0}, 14},
        {"washer open into its bore", Part(24, {{"D", 25}, {"d", 13}, {"K", 5}}), {2, -20, 0}, {0, 1, 0},
         26.5},
        {"washer without the cut", Part(22, {{"D", 25}, {"d", 13}}), {2, -20, 0}, {0, 1, 0}, 7.5},
        // Slotted ring: the slot opens the wall on -z into the bore, as well
        // where the wall is thicker than the bore's radius.
        {"slot through the wall", Part(12, {{"D", 30}, {"d", 20}, {"t", 6}}), {3, 0, -20}, {0, 0, 1}, 30},
        {"slot through a thick wall", Part(12, {{"D", 40}, {"d", 12}, {"t", 6}}), {3, 0, -30}, {0, 0, 1},
         36},
        {"ring beside the slot", Part(12, {{"D", 30}, {"d", 20}, {"t", 6}}), {3, 2, -20}, {0, 0, 1},
         20 - std::sqrt(225 - 4)},
        // Seat ring: the 45-degree seat from r = 4 at x = 2 to r = 6 at the start face.
        {"seat at r = 5", Part(25, {{"D", 20}, {"d", 8}, {"t", 2}}), {-5, 0, 5}, {1, 0, 0}, 6},
        {"bore 8", Part(25, {{"D", 20}, {"d", 8}, {"t", 2}}), {-5, 0, 3.9}, {1, 0, 0}, inf},
        // Stop disc: always 20 across with a 6 hole.
        {"stop disc rim", Part(26, {{"T", 5}, {"D", 40}, {"d", 12}}), {2.5, 0, 30}, {0, 0, -1}, 20},
        {"stop disc hole", Part(26, {{"T", 5}, {"D", 40}, {"d", 12}}), {2.5, 0, 0}, {0, 0, 1}, 3},
        // Flanged pillar: bore 17 over the first 15, 11 beyond.
        {"flanged pillar bore d2",
         Part(19, {{"F", 40}, {"T", 10}, {"D", 25}, {"L", 60}, {"H", 15}, {"d2", 17}, {"d1", 11}}),
         {5, 0, 0}, {0, 0, 1}, 8.5},
        {"flanged pillar bore d1",
         Part(19, {{"F", 40}, {"T", 10}, {"D", 25}, {"L", 60}, {"H", 15}, {"d2", 17}, {"d1", 11}}),
         {40, 0, 0}, {0, 0, 1}, 5.5},
        {"flanged pillar flange",
         Part(19, {{"F", 40}, {"T", 10}, {"D", 25}, {"L", 60}, {"H", 15}, {"d2", 17}, {"d1", 11}}),
         {5, 0, 30}, {0, 0, -1}, 10},
        // Stepped bush: d1 = 10 up to L - t1 = 20 whatever t2 says, then d2 = 13.
        {"bush bore d1", Part(29, {{"D", 20}, {"d1", 10}, {"d2", 13}, {"t1", 10}, {"t2", 25}, {"L", 30}}),
         {19, 0, 0}, {0, 0, 1}, 5},
        {"bush bore d2", Part(29, {{"D", 20}, {"d1", 10}, {"d2", 13}, {"t1", 10}, {"t2", 25}, {"L", 30}}),
         {21, 0, 0}, {0, 0, 1}, 6.5},
        // Counterbored sleeve: bore 10 to x = 30, counterbore 14 over the last 10.
        {"sleeve bore", Part(4, {{"D", 20}, {"d", 10}, {"D1", 14}, {"H", 10}, {"L", 40}}), {29, 0, 0},
         {0, 0, 1}, 5},
        {"sleeve counterbore", Part(4, {{"D", 20}, {"d", 10}, {"D1", 14}, {"H", 10}, {"L", 40}}),
         {31, 0, 0}, {0, 0, 1}, 7},
        // Tube chamfered 1 on the bore's mouth: at x = 0.5 the mouth is 0.5 wider.
        {"tube mouth chamfer", Part(5, {{"D", 16}, {"d", 10}, {"L", 30}}), {0.5, 0, 0}, {0, 0, 1}, 5.5},
        {"tube bore", Part(5, {{"D", 16}, {"d", 10}, {"L", 30}}), {15, 0, 0}, {0, 0, 1}, 5},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        ASSERT_NE(built->Body(), nullptr) << c.what;
        std::string why;
        EXPECT_TRUE(api_check_solid(built->Body(), &why)) << c.what << ": " << why;
        const double hit = FirstHit(built->Body(), c.from, c.along);
        if (std::isinf(c.at))
            EXPECT_TRUE(std::isinf(hit)) << c.what << ": met at " << hit;
        else
            EXPECT_NEAR(hit, c.at, 1e-6) << c.what;
    }
}

TEST(QuorrinSleeves, DimensionsTheBuildSetsComeBack) {
    struct Case {
        const char* what;
        Request q;
        double ModelParam::*field;
        double expected;
    };
    const Case cases[] = {
        {"step of the bush", Part(29, {{"D", 20}, {"d1", 10}, {"d2", 13}, {"t1", 10}, {"t2", 25}, {"L", 30}}),
         &ModelParam::t2, 20},
        {"counterbore of M8", Part(17, {{"M", 8}, {"D", 20}, {"L", 30}, {"H", 9}, {"D1", 30}}),
         &ModelParam::D1, 14},
        {"bore of M8", Part(17, {{"M", 8}, {"D", 20}, {"L", 30}, {"H", 9}, {"d", 3}}), &ModelParam::d, 9},
        {"bore of M20", Part(17, {{"M", 20}, {"D", 40}, {"L", 60}, {"H", 21}}), &ModelParam::d, 22},
        {"bore as sent for M7", Part(17, {{"M", 7}, {"D", 20}, {"L", 30}, {"H", 9}, {"d", 8}, {"D1", 12}}),
         &ModelParam::d, 8},
        {"stop disc diameter", Part(26, {{"T", 5}, {"D", 40}}), &ModelParam::D, 20},
        {"stop pin diameter", Part(27, {}), &ModelParam::D, 20},
    };
    for (const Case& c : cases) {
        const ModelParam rec = BuildRecord(c.q);
        EXPECT_EQ(rec.Message, CString(L"")) << c.what << ": " << rec.Message.utf8();
        EXPECT_DOUBLE_EQ(rec.*c.field, c.expected) << c.what;
    }
}

TEST(QuorrinSleeves, ChamferOfTheCounterboredSleeveFollowsItsDiameter) {
    struct Case {
        double D, c;
    };
    // Between the listed ranges the chamfer of the range below.
    for (const Case& c : {Case{10, 0.5}, Case{18, 0.5}, Case{19, 0.5}, Case{20, 0.8}, Case{50, 0.8},
                          Case{52, 0.8}, Case{55, 1}, Case{80, 1}, Case{90, 1}, Case{100, 1.5},
                          Case{120, 1.5}, Case{150, 1.5}})
        EXPECT_EQ(ScrewSleeveChamfer(c.D), c.c) << c.D;
}

// A part whose dimensions cannot make it: no model, and one message naming
// the class and the dimensions at fault.
TEST(QuorrinSleeves, PartsThatCannotBeMadeAreRefused) {
    struct Case {
        Request q;
        const wchar_t* className;
    };
    const Case cases[] = {
        {Part(22, {{"D", 10}, {"d", 12}}), L"ELC_ModelWAWEN"},
        {Part(23, {{"D", 20}}), L"ELC_ModelWAWEND"},
        {Part(24, {{"D", 20}, {"d", 10}, {"K", 10}}), L"ELC_ModelWAWENG"},
        {Part(24, {{"D", 20}, {"d", 10}}), L"ELC_ModelWAWENG"},
        {Part(11, {{"D", 30}, {"d", 16}}), L"ELC_ModelWOLSE"},
        {Part(12, {{"D", 30}, {"d", 30}, {"t", 5}}), L"ELC_ModelWOLVE"},
        {Part(25, {{"D", 20}, {"d", 8}, {"t", 6}}), L"ELC_ModelXTORI"},
        {Part(25, {{"D", 12}, {"d", 8}, {"t", 3}}), L"ELC_ModelXTORI"},
        {Part(26, {}), L"ELC_ModelXTOBA"},
        {Part(20, {{"D", 20}, {"d", 10.5}}), L"ELC_ModelWOPLIC"},
        {Part(30, {{"D", 20}, {"d1", 10}, {"L", 40}}), L"ELC_ModelWUMBA"},
        {Part(5, {{"D", 16}, {"d", 16}, {"L", 30}}), L"ELC_ModelWIRAN"},
        {Part(4, {{"D", 20}, {"d", 10}, {"D1", 22}, {"H", 10}, {"L", 40}}), L"ELC_ModelWIZET"},
        {Part(4, {{"D", 20}, {"d", 10}, {"D1", 14}, {"H", 50}, {"L", 40}}), L"ELC_ModelWIZET"},
        {Part(29, {{"D", 20}, {"d1", 10}, {"d2", 13}, {"t1", 40}, {"L", 30}}), L"ELC_ModelWUSTRO"},
        {Part(17, {{"M", 16}, {"D", 20}, {"L", 30}, {"H", 9}}), L"ELC_ModelWAFIN"},
        {Part(16, {{"D", 30}, {"d", 10}, {"E", 80}, {"L", 80}}), L"ELC_ModelWOPLIG"},
        {Part(19, {{"F", 20}, {"T", 10}, {"D", 25}, {"L", 60}, {"H", 15}, {"d2", 17}, {"d1", 11}}),
         L"ELC_ModelWOPLIF"},
        {Part(19, {{"F", 40}, {"T", 10}, {"D", 25}, {"L", 60}, {"H", 15}, {"d2", 27}, {"d1", 11}}),
         L"ELC_ModelWOPLIF"},
    };
    for (const Case& c : cases) {
        const auto built = BuildWithoutEngraving(c.q);
        const std::string what = CString(c.className).utf8();
        EXPECT_EQ(built->model, nullptr) << what;
        ASSERT_EQ(built->messages.size(), 1u) << what;
        EXPECT_EQ(built->messages[0].rfind(std::wstring(c.className) + L": ", 0), 0u)
            << CString(built->messages[0]).utf8();
    }
}
